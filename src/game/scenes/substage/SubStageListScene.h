#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/view/ui/ScrollList.h"
#include "kestrun/display/button/SpriteButton.h"

namespace game {

/// What the two lists behind the door share: rows that scroll between the header and the tab bar, a return button, the
/// music and the tutorial's finger.
class SubStageListScene : public RpgVelquinBaseScene {
public:
    /// A subclass calls this first.
    void initialize() override;
    void onTransition(Scene* from) override;
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

protected:
    static constexpr double ROW_X = 15;

    virtual void onReturnPushed() = 0;
    /// The player is coming back, and the finger has been taken away.
    virtual void onTutorialOver() {}
    void showFinger(Point place);

    Ref<ScrollList> list;
    /// Null unless the tutorial is pointing.
    Ref<Image> finger;
};

/// Gives a scene of the preparations its music, and its return button above the tab bar.
Ref<SpriteButton> setUpPreparationScene(Scene* scene);

}  // namespace game
