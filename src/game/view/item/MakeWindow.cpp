/*
 * Lays out the preview of a crafting from a dry-run result: product or purpose on top, materials
 * with needed and held counts in the middle, money at the bottom. Held counts and the player's
 * money are read from the current user data once, during construction, so an open window does not
 * follow later changes. Pushing the button only dispatches sigMake, and the listener does the
 * crafting.
 */
#include "game/view/item/MakeWindow.h"

#include "game/model/item/ItemInfo.h"
#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Labels.h"

namespace game {

namespace {

constexpr double NEED_COLUMN = 186;
constexpr double HELD_COLUMN = 232;
constexpr double COUNT_WIDTH = 46;
constexpr double MATERIAL_PITCH = 20;

}  // namespace

MakeWindow::MakeWindow(const MakeResult& dryRun, const std::string& makeText, const std::string& buttonLabel)
    : FramedWindow(290, 310) {
    header_item = addBand(dryRun.addItem ? "つくるアイテム" : "目的", 6);
    if (dryRun.addItem) {
        const auto product = make<ItemTextField>(Item::create(dryRun.addItem->rawId, dryRun.addNum), true, true);
        $(product).pos(16, 38).addTo(this)->tfName->setWidth(244);
    } else {
        $label(makeText, 258, 40, 12).middle().autoScale().pos(16, 25).addTo(this);
    }

    // A button label from the caller also changes this heading, so the two texts switch together.
    header_materials = addBand(buttonLabel.empty() ? "材料" : "必要アイテム", 66);
    $label("必要数", COUNT_WIDTH, 18, 10).center().middle().pos(NEED_COLUMN, 66).addTo(this);
    $label("所持数", COUNT_WIDTH, 18, 10).center().middle().pos(HELD_COLUMN, 66).addTo(this);
    double y = 96;
    // std::exchange passes the old y and stores the next, so rows stand at 96, 116, 136 and so on.
    // The money band is fixed at 250; a seventh row, at 216, still ends above it.
    for (const Item& material : dryRun.materials) addMaterial(material, std::exchange(y, y + MATERIAL_PITCH));

    header_money = addBand("必要なお金", 250);
    addMoneyLine(dryRun.consumeMoney, 276);

    if (!buttonLabel.empty()) MakeButton_->tfLabel->setText(buttonLabel);
    addButtonRow({MakeButton_}, height() + 8);
    MakeButton_->sigPush.add(this, [this] { sigMake.dispatch(); });
}

Ref<TextField> MakeWindow::addBand(const char* caption, double y) {
    $quad(284, 18, UiColors::BAND).pos(3, y).addTo(this);
    return $label(caption, 160, 18, 11).color(UiColors::CAPTION).middle().pos(PADDING, y).addTo(this);
}

void MakeWindow::addMaterial(const Item& material, double y) {
    const int held = UserData::current().getItemNum(material.getRawItemInfoId());
    // The field gets its own copy of the material, so it does not depend on dryRun after
    // construction.
    $(make<ItemTextField>(std::make_shared<Item>(material), false, true)).pos(16, y).addTo(this)->tfName->setWidth(154);
    $label(material.num, COUNT_WIDTH, 20, 12).center().middle().pos(NEED_COLUMN, y - 3).addTo(this);
    $label(held, COUNT_WIDTH, 20, 12).center().middle().pos(HELD_COLUMN, y - 3).addTo(this);
}

void MakeWindow::addMoneyLine(int price, double y) {
    $icon(Atlas_component_new::icon_gold0000(), 14).pos(16, y + 3).addTo(this);
    tfMoney = $label(price, 100, 20, 12).middle().pos(32, y).addTo(this);
    tfHasMoney = $label(UserData::current().money(), 0, 20, 12)
                     .middle()
                     .autoSize(TextFieldAutoSize::HORIZONTAL)
                     .y(y)
                     .addTo(this);
    // The field starts at width 0 and grows with its number, so it can be right-aligned only once
    // the text is set. In a width of 290, a number 40 wide stands at 236, its icon at 220 and the
    // caption at 194.
    tfHasMoney->setX(width() - 14 - tfHasMoney->width());
    $icon(Atlas_component_new::icon_gold0000(), 14).pos(tfHasMoney->x() - 16, y + 3).addTo(this);
    $label("所持", 28, 20, 10).color(UiColors::LIGHT_YELLOW).middle().pos(tfHasMoney->x() - 42, y).addTo(this);
}

}  // namespace game
