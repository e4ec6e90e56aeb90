#pragma once

#include <string>

namespace game {

class MapEventScene;

struct BattleBgHelper {
    static constexpr const char* DECK = "battle_bg_kanpan";

    BattleBgHelper() = delete;

    /// The picture of img/ in front of which that map's battles are fought, without ".png".
    static std::string getName(const MapEventScene& scene);
};

}  // namespace game
