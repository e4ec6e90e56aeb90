/*
 * Builds the row for one blacksmith recipe and the header strip with the player's gold. A row is
 * laid out once, and refresh() then rewrites just the count and the face, so whoever changes the
 * inventory must call it again. The header needs no such call, because it listens to the record's
 * money signal.
 */
#include "game/view/item/BlacksmithViews.h"

#include "game/model/item/ItemInfoRecipe.h"
#include "game/model/item/ItemUtil.h"
#include "game/model/record/UserData.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"

namespace game {

RecipeButton::RecipeButton(const ItemInfoRecipe* recipe) : _recipe(recipe) {
    constexpr double WIDTH = 260;
    const ItemInfo* product = recipe->makeItemInfo();
    // The count is appended when one crafting yields several: makeNum 3 gives "name 3個", makeNum 1
    // the bare name.
    const std::string name =
        recipe->makeNum > 1 ? fmt::format("{} {}個", product->name, recipe->makeNum) : product->name;
    data = recipe;
    action_button_bg_gray = $face(ButtonFace::GRAY, WIDTH, 45).addTo(upSprite());
    $(ItemIconCreator::createImage(product, 14)).pos(8, 7).addTo(upSprite());
    tfName = $label(name, 162, 19, 12).middle().autoScale().pos(22, 4).addTo(upSprite());
    tfNum = $label("", 66, 15, 9).right().middle().autoScale().pos(186, 23).addTo(upSprite());
    tfExplain = $label(product->explain, 176, 15, 9).middle().autoScale().pos(8, 23).addTo(upSprite());
    tfGold = $label(recipe->price, 0, 19, 10).middle().autoSize(TextFieldAutoSize::HORIZONTAL).y(4).addTo(upSprite());
    // Autosized, so it can be placed once its text is set: a price 30 wide starts at 260 - 8 - 30
    // = 222, and the coin at 206.
    tfGold->setX(WIDTH - 8 - tfGold->width());
    icon_gold = $icon(Atlas_component_new::icon_gold0000(), 14).pos(tfGold->x() - 16, 7).addTo(upSprite());
    refresh();
}

void RecipeButton::refresh() {
    tfNum->setText(fmt::format("所持数: {}個", UserData::current().getItemNum(_recipe->makeItemId)));
    action_button_bg_gray->setTexture(
        textureOf(ItemUtil::checkHasItems(_recipe->needItems) ? ButtonFace::YELLOW : ButtonFace::GRAY));
}

BlackSmithHeaderView::BlackSmithHeaderView() {
    HeaderBg_ = $(make<HeaderBg>()).y(-12).addTo(this);
    // The strip is light by itself, and these texts are white.
    HeaderBg_->quad_fill->setColor(UiColors::BAND);
    HeaderBg_->quad_hilight->setColor(0xEEC155);
    tfMessage = $label("作りたいアイテムを選択", 160, 22, 11).middle().x(8).addTo(this);
    label_has = $label("所持", 24, 22, 10).middle().addTo(this);
    icon_gold = $icon(Atlas_component_new::icon_gold0000(), 12).y(5).addTo(this);
    tfHasMoney = $label("", 0, 22, 11).middle().autoSize(TextFieldAutoSize::HORIZONTAL).addTo(this);
    refreshMoney();
    UserData::current().sigChangeMoney.add(this, &BlackSmithHeaderView::refreshMoney);
}

void BlackSmithHeaderView::refreshMoney() {
    // Runs from right to left, each x taken from the element placed before it, so the text must
    // come first. A sum 40 wide starts 46 before the right edge, the coin 60 and the label 83
    // before it.
    tfHasMoney->setText(std::to_string(UserData::current().money()));
    tfHasMoney->setX(ScreenResolutionUtil::VIEWPORT_WIDTH - 6 - tfHasMoney->width());
    icon_gold->setX(tfHasMoney->x() - 14);
    label_has->setX(icon_gold->x() - 23);
}

}  // namespace game
