#pragma once

#include <vector>

#include "game/scenes/home/input/NameBalloon.h"

namespace game {

/// Keeps six name balloons drifting over a scene until one is tapped.
class NameBalloonManager : public Object {
public:
    explicit NameBalloonManager(DisplayObjectContainer* scene) : _scene(scene) {}

    /// Completes with the tapped name; never, if none is tapped.
    Future<std::string> start();
    void fadeOutAndRemove();

private:
    /// With its name, speed and height, but not on the display yet. Null when there are no names.
    Ref<NameBalloonActorSprite> createBalloon();
    void onPush(NameBalloonActorSprite* balloon, const std::string& name);
    void onScreenOut(NameBalloonActorSprite* balloon);

    WeakRef<DisplayObjectContainer> _scene;
    std::vector<Ref<NameBalloonActorSprite>> _balloons;
    Completer<std::string> _completer;
    bool _hasEnded = false;
};

}  // namespace game
