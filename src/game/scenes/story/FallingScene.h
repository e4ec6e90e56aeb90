#pragma once

#include <array>

#include "game/display/anim/AnimHelper.h"
#include "game/model/event/Direction.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "platform/display/Image.h"

namespace game {

/// The party's leader falls through the screen, spinning.
class SpinningFallScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }

    /// In degrees. It decides which way the figure faces.
    double angle() const { return _angle; }
    void setAngle(double degrees);
    int direction() const { return _direction; }

protected:
    /// Puts the figure above the screen; it falls once the scene is active.
    void addFallingLeader();
    virtual void next() = 0;

private:
    Future<> fall();

    Ref<Image> _chara;
    std::array<TexturePtr, 4> _textures;
    double _angle = 0;
    int _direction = Direction::DOWN;
};

/// The fall between two maps, on black. It never leaves by itself: the field map takes it away.
class FallingScene : public SpinningFallScene {
public:
    void initialize() override;

    Signal<> sigComplete;

private:
    void next() override { sigComplete.dispatch(); }
};

/// From heaven down to the first stage.
class FallingToLandScene : public SpinningFallScene {
public:
    Future<> load() override;
    void initialize() override;
    void finalize() override;

private:
    void next() override;

    Ref<AnimHelper> _anim;
};

}  // namespace game
