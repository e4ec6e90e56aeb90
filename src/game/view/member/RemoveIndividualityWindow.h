/*
 * Declares the dialog that removes an individuality for crystals, together with the buttons used
 * for it.
 */
#pragma once

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

class RemoveIndividualButton : public TextButton {
public:
    RemoveIndividualButton();
};

class CrystalRemoveIndiButton : public TextButton {
public:
    explicit CrystalRemoveIndiButton(int price);

    // A second name for the inherited label, which exists by now because the base is constructed
    // first.
    const Ref<TextField> tfCrystal = tfLabel;
};

/// Asks whether an individuality is to be removed for crystals, and removes it.
class RemoveIndividualityWindow : public FramedWindow {
public:
    RemoveIndividualityWindow(MemberPtr member, const LearnedAbility& individuality);

    Ref<TextField> tfIndividuality;
    Ref<TextField> tfRemoveCount;
    Ref<MiniButtonCancel2> MiniButtonCancel2_;
    Ref<CrystalRemoveIndiButton> CrystalRemoveIndiButton_;
    // Sent once the removal is done and saved.
    Signal<const LearnedAbility&> sigRemoved;
    Signal<> sigCancel;

private:
    void onRemove();

    MemberPtr _member;
    // A copy, as it is still needed for the signal and the history after the member has lost the
    // original.
    LearnedAbility _individuality;
};

}  // namespace game
