#pragma once

#include "game/scenes/picker/ChoiceMemberScene.h"

namespace game {

/// The partner of ReturnButtonShortFix2.
class ShortOkButton3 : public TextButton {
public:
    ShortOkButton3();

    const Ref<Scale9Image> action_button_bg_yellow = face;
    Ref<Quad> quad_touch_area;
};

/// A picker in which creatures are checked, up to a limit, and handed over together by an OK button.
class ChoiceMultiMembersScene : public ChoiceMemberScene {
public:
    /// An empty label leaves "OK".
    ChoiceMultiMembersScene(MemberList candidates, std::string heading, MemberList initialChoice = {},
                            std::string okLabel = {});

    /// To be set before the push.
    int choiceLimit = 0;
    std::string buttonLabel;
    /// During the strengthen tutorial a finger then leads through the materials to the OK button.
    bool fromStrengthenMaterialChoiceScene = false;

    /// Takes the place of the single picker's signal. The list may be empty.
    Signal<const MemberList&> sigChoiced;
    /// With the new state.
    Signal<bool, ChoiceMemberButton*> sigUpdateChecked;

protected:
    Ref<ChoiceMemberButton> createButton(const MemberPtr& member) override;
    void addNaviButton() override;
    void onReturnPushed() override;
    void onChoice(ChoiceMemberButton* button) override;
    void refreshFinger() override;

    /// After every change of the choice.
    virtual void refreshHeader();
    virtual bool showBonusTime() const { return false; }

    /// In the order in which they were chosen.
    MemberList choicedMembers;
    Ref<ShortOkButton3> btnOk;

private:
    void onOkPushed();
    void showLimitToast() const;
};

}  // namespace game
