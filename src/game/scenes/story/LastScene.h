#pragma once

#include "game/scenes/home/show/VelquinScene.h"
#include "game/view/ui/Buttons.h"

namespace game {

class ReturnTitleButton : public TextButton {
public:
    ReturnTitleButton();

    const Ref<Scale9Image> action_button_bg_blue = face;
    Ref<Quad> quad_touchable_area;
};

class LastSceneView : public Sprite {
public:
    LastSceneView();

    Ref<Quad> quad_レイヤー2;
    Ref<ReturnTitleButton> ReturnTitleButton_;
};

/// The last screen of the story. It tells the player's place among those who have finished, and records the clear.
class LastScene : public VelquinScene {
public:
    bool globalTabVisible() const override { return false; }
    /// The map below has no stage in play any more.
    bool enableBackKey() const override { return false; }

    Future<> load() override;
    void initialize() override;
    void finalize() override;

private:
    Future<> startLoad();
    void showResult(int rank);
    void displayError();
    void showMessage(const std::string& text);
    void saveData();
    void onPushReturnToTitleButton();

    Ref<LastSceneView> _view;
    Ref<TextField> _messageField;
};

}  // namespace game
