#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "drive/Prelude.h"

namespace drive {

/// The names that a newcomer types as they come to mind: given names, pets, food, words of games, things in view.
/// - The run's seed draws them, so a seed types the same names on every machine.
/// - A name that it has typed before comes back with a number after it, as a player makes a name new.
class EverydayNames {
public:
    std::string next(Random& random);

    static std::span<const std::string_view> words();

private:
    std::map<std::string_view, int> _typed;
};

}  // namespace drive
