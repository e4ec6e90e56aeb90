#pragma once

#include "game/scenes/home/show/ResultViews.h"
#include "game/scenes/home/show/VelquinScene.h"
#include "orvel/async/FutureTask.h"

namespace game {

class RuzavuRoomScene;

/// Reveals the creature on which the slot has stopped. What it shows stays on the scene.
class ShowResultTask : public FutureTask<> {
public:
    explicit ShowResultTask(VelquinScene* scene) : _scene(scene), _member(scene->result) {}

    /// Completes when the buttons have arrived or, where the story goes on, at the player's tap.
    Future<> start() override;

private:
    /// On the scene's clock, easing out.
    OTween& glide(DisplayObject* object, double seconds) const;

    Future<> moveText();
    void addKnowledgeImage();
    Future<> showWindowAndJobRankLabel();
    Future<> moveBallAndChara();
    Future<> showLevel();
    Future<> countUpBattlePower();
    void shine();
    void showNextText();
    void showFukidashi();
    Future<> showRareAbilityIfNeed();
    Future<> showTutorialIfNeed();
    Future<> finishInRoom(RuzavuRoomScene* room);
    Future<> showNavigationButton();
    Future<> finishInOpening();

    WeakRef<VelquinScene> _scene;
    MemberPtr _member;
    /// With the rank's badge and the battle power.
    Ref<ResultWindow> _window;
    Ref<TextField> _tfBattlePower;
    Ref<ResultLevel> _level;
    Ref<KnowledgeRow> _knowledge;
    Ref<Image> _shine;
    /// Null for a creature without a line.
    Ref<DisplayObject> _fukidashi;
};

}  // namespace game
