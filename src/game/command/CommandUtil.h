#pragma once

#include <vector>

namespace game {

class Character;
class MapEventScene;

struct CommandUtil {
    static constexpr int TARGET_1 = 0;
    static constexpr int TARGET_2 = 1;
    static constexpr int TARGET_3 = 2;
    static constexpr int TARGET_PIRUKE = 3;
    static constexpr int TARGET_ALL = 4;

    CommandUtil() = delete;

    /// The characters of the party that a command acts on; none when there is nobody in that place.
    static std::vector<Character*> getTarget(const MapEventScene& scene, int target);
};

}  // namespace game
