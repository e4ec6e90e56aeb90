#pragma once

#include "game/scenes/home/RuzavuRoomScene.h"

namespace game {

/// The god explains knowledge, over the result of the first creature that has some.
class KnowledgeTutorialTask : public FutureTask<> {
public:
    explicit KnowledgeTutorialTask(RuzavuRoomScene* scene) : _scene(scene) {}

    Future<> start() override;

private:
    Future<> showRuzavu();
    Future<> talk1();
    Future<> showFinger();
    Future<> talk2();
    Future<> showHelp();
    /// Between the god in a darkened room and the finger at the result.
    Future<> crossFade(bool toFinger, double seconds);

    WeakRef<RuzavuRoomScene> _scene;
    Ref<Quad> _dark;
    Ref<Image> _finger;
};

}  // namespace game
