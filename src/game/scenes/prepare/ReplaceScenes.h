#pragma once

#include "game/scenes/picker/ChoiceMemberScene.h"

namespace game {

/// Picks the new occupant of a slot. If the slot is taken, the two are first shown side by side.
class ReplaceSlotScene : public ChoiceMemberScene {
public:
    /// Pushes the picker through a fade, with favourites allowed. At a choice it is popped, and the future completes
    /// with the creature, or with null for the remove tile. After the back button it never completes.
    Future<MemberPtr> choose();

protected:
    ReplaceSlotScene(MemberList candidates, std::string heading, bool withRemoveButton, bool lockedJobsToo,
                     bool withBackButton);

    /// Null for an empty slot.
    virtual MemberPtr occupant() const = 0;
    Future<bool> processAfterChoice(MemberPtr member) override;
};

class ReplaceMemberScene : public ReplaceSlotScene {
public:
    ReplaceMemberScene(MemberList candidates, std::string heading, int slot, bool withRemoveButton = false,
                       bool lockedJobsToo = false, bool withBackButton = true);

    const int memberIndex;

protected:
    MemberPtr occupant() const override;
};

class ReplaceSupporterScene : public ReplaceSlotScene {
public:
    ReplaceSupporterScene(MemberList candidates, std::string heading, int slot, bool withRemoveButton = false,
                          bool lockedJobsToo = false, bool withBackButton = true);

    const int supporterIndex;

protected:
    MemberPtr occupant() const override;
};

}  // namespace game
