#pragma once

#include "game/display/text/SequentialShowTextHelper.h"
#include "game/scenes/home/RuzavuRoomSceneView.h"
#include "game/scenes/home/input/InputButtons.h"
#include "game/scenes/home/input/NameField.h"
#include "game/scenes/home/show/VelquinScene.h"
#include "game/scenes/opening/OpeningFog.h"

namespace game {

/// The first scene of a new game: a prologue, and the player's name becomes the hero. It saves only at its very end.
class OpeningNameInputScene : public VelquinScene {
public:
    static MemberPtr createHero(const std::string& name);

    Future<> load() override;
    void initialize() override;
    void active() override;
    void finalize() override;

    bool globalTabVisible() const override { return false; }
    Image* shingBallImage() const override { return _view->shining_ball; }
    Image* normalBallImage() const override { return _view->ball; }
    Future<> waitTouch() override;

private:
    Future<> tellPrologue();
    /// Types on after what is there, and pauses.
    Future<> type(std::string text, double pause = 0);
    /// As the page scrolls.
    OTween& slideUp(DisplayObject* object, double distance) const;
    void showAndSlideInputView();
    void checkAndStartVelquin();
    Future<> startSlot(std::string inputedName);
    void showBall();
    Future<> showLastText();
    Future<> fadeOut();

    Ref<OpeningFog> _behindFog;
    Ref<OpeningFog> _frontFog;
    Ref<TextField> _textField;
    Ref<SequentialShowTextHelper> _textHelper;
    Ref<Sprite> _inputView;
    Ref<NameField> _stName;
    Ref<ButtonOk> _buttonOk;
    Ref<CrystalBallView> _view;
};

}  // namespace game
