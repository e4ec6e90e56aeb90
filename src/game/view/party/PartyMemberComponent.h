#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/Pieces.h"

namespace game {

/// A small card of one slot of the party or of the supporters.
class PartyMemberComponent : public Sprite {
public:
    /// What stands under the level: the figures that a list of cards is sorted by.
    enum class Stats { HP_AND_MP, BATTLE_POWER, MAX_LEVEL, JOB_RANK };

    /// How far the name stands higher on a card with a ghost, so that it passes over the ghost's head. The host
    /// leaves that room above the card.
    static constexpr double NAME_LIFT_OVER_GHOST = 12;

    /// With `withGhost`, the slot's hero floats over it once the story has opened it.
    PartyMemberComponent(MemberPtr creature, Stats stats, int slot, bool withGhost = false);

    /// Null empties the card.
    void refresh(MemberPtr creature, Stats stats = Stats::HP_AND_MP);

    MemberPtr member;
    const int index;
    const bool showGhost;
    Ref<Image> chara_bg;
    Ref<TextField> labelHp, tfHp;
    Ref<TextField> labelSp, tfSp;
    Ref<TextField> labelLevel, tfLevel;
    Ref<TextField> tfName;

protected:
    /// Null on an empty card.
    Ref<Image> charaImage;

private:
    void addGhost();
    void floatGhost();
    void showFigure();
    void showStats(Stats stats);

    Ref<Image> _ghostImage;
    /// The figure, the lock and the rank's badge, which each `refresh` replaces.
    Ref<Sprite> _pictures;
};

}  // namespace game
