#pragma once

#include "game/ui/Ui.h"
#include "game/view/item/ItemUseUi.h"

namespace game {

/// A window that rises over the action bar, with a caption and a back button.
class BattlePanel : public FramedWindow {
public:
    Ref<ReturnButton> ReturnButton_;
    Signal<> sigClose;

protected:
    explicit BattlePanel(const std::string& caption);
};

/// The party's tactics, the supporters and the log.
class BattleMenuPanel : public BattlePanel {
public:
    BattleMenuPanel();

    void refresh();

    Ref<TextButton> BattleTacticsButton_;
    Ref<TextButton> BattleSupporterButton_;
    Ref<TextButton> BattleLogButton_;

private:
    Future<> watchSupporters();
    Future<> chooseTactics();
};

/// The four healing items. It closes by itself after a use.
class SelectItemPanel : public BattlePanel {
public:
    /// The item's target is picked in `pickerContainer`.
    explicit SelectItemPanel(DisplayObjectContainer* pickerContainer);

    Ref<ItemUseUi> itemUseUi;
};

}  // namespace game
