#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// The base of every scene of ordinary play. The frame round the scenes asks it anew at each change of scene.
class RpgVelquinBaseScene : public Scene {
public:
    virtual bool globalTabVisible() const { return true; }
    virtual bool globalHeaderVisible() const { return false; }
    /// The menu background, which lies on the bottom layer.
    virtual bool globalBgVisible() const { return false; }
    /// Windows that open over a battle show and offer other things.
    virtual bool isBattle() const { return false; }
};

}  // namespace game
