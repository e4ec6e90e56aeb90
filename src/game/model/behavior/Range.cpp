/*
 * Turns a range's name into its value, giving nothing for unknown text such as "RANDOM_17".
 */
#include "game/model/behavior/Range.h"

#include <string>

namespace game {

std::optional<Range> rangeFromName(std::string_view name) {
    if (name == "SINGLE") return Range::SINGLE;
    if (name == "ALL") return Range::ALL;
    if (name == "SELF") return Range::SELF;
    if (name == "NONE") return Range::NONE;
    for (int picks = 1; picks <= countOf(Range::RANDOM_16); ++picks) {
        // Counting up from SINGLE at -3 puts NONE at 0 and RANDOM_1 at 1, so the cast needs no
        // offset.
        if (name == "RANDOM_" + std::to_string(picks)) return static_cast<Range>(picks);
    }
    return std::nullopt;
}

}  // namespace game
