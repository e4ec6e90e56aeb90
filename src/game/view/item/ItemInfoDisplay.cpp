/*
 * Shows the details of one item in a panel, either embedded and refilled through refresh(), or on
 * a dark sheet over the whole screen. show() and showPlain() both open such a sheet and put a
 * panel on it; show() also adds the window of a taught skill and the signboard of a ball's hint.
 * Panels and skill windows are untouchable, so that a tap on them falls through to the backdrop,
 * which closes the sheet.
 */
#include "game/view/item/ItemInfoDisplay.h"

#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/explain/ParameterTextUtil.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/task/ModalFrame.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/item/HintKanbanButton.h"
#include "game/view/skill/AbilityInfoWindow.h"
#include "game/view/skill/ActionInfoWindow.h"

namespace game {

namespace {

constexpr double DETAIL_TOP = 170;

template <class Kind>
bool isOfKind(const ItemInfo* info) {
    return dynamic_cast<const Kind*>(info) != nullptr;
}

/// A dark sheet on the top layer, which a tap removes with all that has been put on it. It stands in place of the
/// popup that it was opened from, and closes with the scene below it, since the top layer outlives every scene.
Ref<Sprite> openDetailSheet() {
    const auto sheet = $o()->topLayer()->addChild(make<Sprite>());
    // A bare pointer, because the sheet's own children hold this callback and a Ref would tie the
    // sheet to itself.
    const auto close = [self = sheet.get()] { self->removeFromParent(); };
    // Added first, so that whatever the caller puts on the sheet is drawn above the backdrop.
    $(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad(0x000000, 0.6))
        .onPush(sheet.get(), close)
        .addTo(sheet);
    if (Scene* scene = $o()->container()->currentScene()) scene->sigInactive.addOnce(sheet.get(), close);
    // Completed by the removal itself, so the modal frame learns of the end whether a tap or the
    // scene's change closed the sheet.
    const Completer<void> gone;
    sheet->signals().removedFromStage.add(sheet.get(), [gone] { gone.complete(); });
    ModalFrame::giveWayTo(gone.future());
    return sheet;
}

/// Null unless the item teaches an active skill or an ability.
Ref<Sprite> createTaughtSkillWindow(const ItemInfo* info) {
    const Skill* skill = nullptr;
    if (const auto* book = dynamic_cast<const ItemInfoBook*>(info)) skill = book->skill();
    if (const auto* seed = dynamic_cast<const ItemInfoSeed*>(info)) skill = seed->skill();
    // An item that is neither a book nor a seed leaves skill null. A dynamic_cast of null gives
    // null, so both tests fail and no window is made.
    if (const auto* active = dynamic_cast<const SkillUse*>(skill))
        return make<ActionInfoWindow>(Action(nullptr, active));
    if (const auto* ability = dynamic_cast<const SkillAbility*>(skill)) return make<AbilityInfoWindow2>(ability);
    return nullptr;
}

}  // namespace

ItemInfoDisplay::ItemInfoDisplay(const ItemPtr& item, bool showsType) : showItemType(showsType) {
    window_bg = $window(312, HEIGHT).x(4).addTo(this);
    tfName = $label("", 176, 20, 12).middle().autoScale().pos(33, 8).addTo(this);
    labelNum = $label("所持数", 42, 20, 12).color(UiColors::LIGHT_YELLOW).middle().pos(222, 8).addTo(this);
    tfNum = $label("", 80, 20, 12).right().middle().pos(224, 8).addTo(this);
    $t(Atlas_component_new::split_line0000()).width(288).pos(16, 29).addTo(this);
    tfExplain = $label("", 288, 40, 12).middle().autoScale().pos(16, 32).addTo(this);
    tfParameters =
        $label("", 288, 20, 12).color(UiColors::STRONG_TEXT_COLOR).middle().autoScale().pos(16, 52).addTo(this);
    // The kind takes the place of the count, and also the colour of the caption, which refresh()
    // hides in that mode.
    if (showItemType) tfNum->setColor(labelNum->color());
    refresh(item);
}

void ItemInfoDisplay::refresh(const ItemPtr& item) {
    // The image belongs to the previous item and is made anew, unlike the text fields, which are
    // reused. Clearing the field as well leaves nothing to remove twice when the next item is
    // null.
    if (icon) std::exchange(icon, nullptr)->removeFromParent();
    const ItemInfo* info = item ? item->itemInfo() : nullptr;
    labelNum->setVisible(info && !showItemType);
    if (!info) {
        for (TextField* field : {tfName, tfNum, tfExplain, tfParameters}) field->setText("");
        return;
    }

    icon = $(ItemIconCreator::createImage(info, 14)).pos(17, 11).addTo(this);
    tfName->setText(info->name);

    // The record counts stacks, and a box is none.
    const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(info);
    const int held = box ? item->num : UserData::current().getItemNum(info->rawId);
    tfNum->setText(showItemType ? getItemTypeName(info) : fmt::format("{}個", held));
    tfExplain->setText(box ? fmt::format("{}個のアイテムが入っている宝箱。", box->totalItemNums()) : info->explain);

    const auto* piece = dynamic_cast<const ItemInfoEquip*>(info);
    // The description starts at 32. At its full height of 40 it would run to 72, across the
    // parameters at 52, so equipment gets 20, which ends just where they begin. Both branches are
    // set on each refresh, since the panel may have shown another kind before.
    tfExplain->setHeight(piece ? 20 : 40);
    tfParameters->setVisible(piece != nullptr);
    if (piece)
        tfParameters->setText(ParameterTextUtil::createAddOrDecParameterText(piece->addParameters, true) + " " +
                              ParameterTextUtil::createAddOrDecParameterText(piece->addParameters, false));
}

// The first matching class decides. Two classes need a second look: a book is asked whether it
// holds an individuality, and a usable item counts as a ball by its id, with "その他" for the rest.
// Null matches no class and gives the empty string.
std::string ItemInfoDisplay::getItemTypeName(const ItemInfo* info) {
    if (isOfKind<ItemInfoWeapon>(info)) return "武器";
    if (isOfKind<ItemInfoArmor>(info)) return "鎧";
    if (isOfKind<ItemInfoShield>(info)) return "盾";
    if (isOfKind<ItemInfoAccessary>(info)) return "アクセサリ";
    if (const auto* book = dynamic_cast<const ItemInfoBook*>(info))
        return book->isIndividuality() ? "個性の書" : "スキルの書";
    if (isOfKind<ItemInfoSeed>(info)) return "スキルの種";
    if (isOfKind<ItemInfoMaterial>(info)) return "素材";
    if (isOfKind<ItemInfoUse>(info)) return CrystalBall::checkCrystallBall(info->id) ? "命の玉" : "その他";
    return "";
}

// Unlike the constructor and refresh(), this needs an item, because its info is read without a
// check.
void ItemInfoDisplay::show(const ItemPtr& item, bool showItemType) {
    const Ref<Sprite> sheet = openDetailSheet();
    const auto panel = $(make<ItemInfoDisplay>(item, showItemType)).y(DETAIL_TOP).untouchable().addTo(sheet);

    const ItemInfo* info = item->itemInfo();
    // Books and seeds move up to make room for the skill window: the panel goes to 160, and the
    // window to 160 + 80 + 4 = 244. The window takes its height from the panel, so the panel must
    // be moved first.
    if (isOfKind<ItemInfoBook>(info) || isOfKind<ItemInfoSeed>(info)) panel->setY(DETAIL_TOP - 10);
    if (const Ref<Sprite> window = createTaughtSkillWindow(info))
        $(window).centerX().y(panel->y() + HEIGHT + 4).untouchable().addTo(sheet);

    const int itemId = item->itemInfoId();
    // The signboard keeps its touch, unlike the panel and the skill window, so it can be pushed
    // while the sheet is open. It sets its own position and starts to rise inside raise().
    if (const Hint* hint = HintHolder::getBallHint(itemId))
        sheet->addChild(
            HintKanbanButton::raise(hint->unlockFlag, [hint] { showHintPage(hint->contentCreateFunction); }));
}

// The kind is not asked for, so the panel shows the number held.
void ItemInfoDisplay::showPlain(const ItemPtr& item) {
    $(make<ItemInfoDisplay>(item)).y(DETAIL_TOP).untouchable().addTo(openDetailSheet());
}

// Lets views such as IconPlate open the sheet without including this class's header.
void VelquinUi::showItemInfo(ItemPtr item, bool showItemType) {
    ItemInfoDisplay::show(item, showItemType);
}

}  // namespace game
