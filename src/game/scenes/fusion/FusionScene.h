#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

/// A screen behind the fusion menu: under the header, without the tab bar.
class FusionScene : public RpgVelquinBaseScene {
public:
    /// Of the texts that say what stands in the way.
    static constexpr std::uint32_t WARNING_COLOR = 0xFF6666;

    bool globalTabVisible() const override { return false; }
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
};

}  // namespace game
