/*
 * Turns a find into an icon, a name and an amount, then shows it either as one row among several
 * choices or alone for confirmation. Both windows take their texts from lookOf, so a find reads
 * alike in each. A push only dispatches a signal, and acting on it is left to the listener.
 */
#include "game/view/item/PickItemWindows.h"

#include "game/model/item/ItemInfo.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/item/IconPlate.h"

namespace game {

namespace {

struct FindLook {
    TexturePtr icon;  ///< null for an item that the master data lack
    std::string name;
    std::string amount;
    bool isCurrency = false;
};

// Null info gives an empty look, whose null icon makes ConfirmItemWindow close the gap.
FindLook lookOfItem(const ItemInfo* info, int count) {
    if (!info) return {};
    return {ItemIconCreator::createTexture(info), info->name, fmt::format("{}個", count)};
}

// Money and crystals are tested first; what remains of a treasure is shown as one piece of its
// item.
FindLook lookOf(const FoundThing& find) {
    if (const auto* item = std::get_if<ItemPtr>(&find)) return lookOfItem((*item)->itemInfo(), (*item)->num);
    const auto& treasure = std::get<Treasure>(find);
    if (treasure.isMoney())
        return {Atlas_component_new::icon_gold0000(), "ゴールド", std::to_string(treasure.money), true};
    if (treasure.isCrystal())
        return {Atlas_component_new::icon_crystal0000(), "クリスタル", std::to_string(treasure.crystal), true};
    return lookOfItem(treasure.getItem(), 1);
}

}  // namespace

PickItemWindow::PickItemWindow(const std::vector<FoundThing>& choices, const std::optional<std::string>& title)
    : ItemGridWindow(title.value_or("見つけたアイテム")) {
    for (const FoundThing& choice : choices) {
        const FindLook look = lookOf(choice);
        // The handler captures the choice by value, because the loop variable refers into the
        // caller's vector, which may be gone by the time of the push.
        const auto row = $(make<SimpleItemButton>())
                             .data(choice)
                             .onPush(this, [this, choice] { sigChoiced.dispatch(choice); })
                             .get();
        addRow(row);
        // A currency row shows its amount instead of its name, since the icon already tells gold
        // from crystals.
        addName(row, look.isCurrency ? look.amount : look.name, look.icon, 5);
    }
}

ConfirmItemWindow::ConfirmItemWindow(const FoundThing& choice, const std::optional<std::string>& title)
    : FramedWindow(WIDTH, HEIGHT, title.value_or("確認"), 11) {
    const FindLook look = lookOf(choice);
    // Without an icon, all below it moves up by 52 and the frame shrinks as much: the frame from
    // 175 to 123, the name from 84 to 32, the buttons from 129 to 77. height() still answers 175.
    const double lift = look.icon ? 0 : 52;
    if (look.icon) $(make<IconPlate>(look.icon)).centerX(WIDTH).y(35).addTo(this);
    setFrameHeight(HEIGHT - lift);
    tfName = $label(look.name, 231, 20, 13).center().middle().autoScale().pos(PADDING, 84 - lift).addTo(this);
    tfNum = $label(look.amount, 231, 20, 12)
                .color(UiColors::LIGHT_YELLOW)
                .center()
                .middle()
                .pos(PADDING, 102 - lift)
                .addTo(this);

    addButtonRow({MiniButtonCancel2_, ShortOkButton2_}, 129 - lift);
    MiniButtonCancel2_->pushSound = SoundHolder::buttonCancel();
    MiniButtonCancel2_->sigPush.add(this, [this] { sigCancel.dispatch(); });
    ShortOkButton2_->sigPush.add(this, [this] { sigOk.dispatch(); });
}

}  // namespace game
