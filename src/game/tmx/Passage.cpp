/*
 * Converts a passage from its one-digit text and into readable arrows.
 */
#include "game/tmx/Passage.h"

#include <charconv>

namespace game {

Passage Passage::fromString(std::string_view text) {
    int value = PASSABLE.value();
    // from_chars leaves the value untouched on a failure, so "g" stays PASSABLE.
    if (text.size() == 1) std::from_chars(text.data(), text.data() + 1, value, 16);
    return fromValue(value);
}

std::string Passage::toString() const {
    std::string arrows;
    if (up()) arrows += "↑";
    if (left()) arrows += "←";
    if (down()) arrows += "↓";
    if (right()) arrows += "→";
    return arrows;
}

}  // namespace game
