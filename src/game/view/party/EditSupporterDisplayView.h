#pragma once

#include <array>

#include "game/view/party/PartyMemberComponentAtReadyScene.h"
#include "game/view/ui/Buttons.h"
#include "orvel/async/Future.h"

namespace game {

struct Tactics;

class ReturnButton2 : public BlueBackButton {
public:
    ReturnButton2() : BlueBackButton("戻る", {67.725, 0, 157.55, 28}) {}

    const Ref<Quad> quad_touchable_area = $area(190, 40).pos(51.5, -6).addTo(upSprite());
};

/// A small grey button in the middle of a larger touch area.
class EditTacticsAllSuporterButton : public TextButton {
public:
    EditTacticsAllSuporterButton();
};

/// Opens the supporter editor. Its owner attaches the label.
class EditSupporterButton : public ExSpriteButton {
public:
    EditSupporterButton();
};

/// The five supporter slots of the player record, in which the player looks at the supporters and sets their tactics.
/// The editor adds the replacing of supporters, and the viewer of the menus a mark on the next one.
class EditSupporterDisplayView : public Sprite {
public:
    struct Slot {
        Ref<Scale9Image> win;
        Ref<PartyMemberComponentAtReadyScene> card;
        /// On the card's replace button.
        Ref<TextField> labelEditParty;
        Ref<EditMemberButton> btnTactics;
        Ref<TextField> labelEditTactics;
    };

    EditSupporterDisplayView();

    /// Shows the slot's supporter as the record has it now.
    void refreshSlot(int index);

    std::array<Slot, 5> slots;
    Ref<EditTacticsAllSuporterButton> EditTacticsAllSuporterButton_;
    Ref<ReturnButton2> ReturnButton2_;
    /// Tactics are written to the record at once, but not saved.
    bool isTacticsChanged = false;
    Signal<> sigChangeTactics;
    /// The player has closed it, and it is about to remove itself.
    Signal<> sigRemoved;

private:
    void addSlot(int index);
    Future<> chooseTactics(int index);
    Future<> chooseTacticsOfAll();
    void setTactics(int index, const Tactics* tactics);
    void close();
};

}  // namespace game
