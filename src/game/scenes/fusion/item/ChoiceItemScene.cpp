/*
 * Builds a two-column grid of item stacks and carries a push on one of them through to its use.
 * initialize fetches the stacks from the subclass, puts the usable ones first and gives each to
 * addEntry, which records its widgets in _entries for the push handler. Pickers for a creature
 * then run a confirmation task and leave when it answers true. The exchange of books for seeds
 * stays open instead and updates the pushed entry.
 */
#include "game/scenes/fusion/item/ChoiceItemScene.h"

#include "game/model/record/UserData.h"
#include "game/scenes/fusion/item/ConfirmUseItemTasks.h"
#include "game/scenes/fusion/show/GattaiShowScene.h"
#include "game/task/skill/ShowConfirmBookToSeedWinTask.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemGridWindow.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/SceneReturnButton.h"
#include "game/view/ui/ScrollList.h"

namespace game {

void ChoiceItemScene::initialize() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const auto list = addChild(
        make<ScrollList>(Rectangle::fromEdges(area.x, area.y + HintHeaderView::HEIGHT, area.right(), area.bottom())));
    // The members are initialized in order, so the buttons lie below the texts and the icons.
    // Those two layers are untouchable, which lets a touch reach the button underneath.
    const Layers layers{.buttons = list->addChild(make<Sprite>()),
                        .texts = $(make<Sprite>()).untouchable().addTo(list),
                        .icons = $(make<Sprite>()).untouchable().addTo(list)};

    ItemList items = getItems();
    // A stable partition, so that within the usable and the unusable group the stacks keep the
    // order getItems gave them.
    std::ranges::stable_partition(items, [this](const ItemPtr& item) { return checkEnable(*item); });
    for (int i = 0; i < std::ssize(items); ++i) {
        const int row = i / 2;
        const Point place{18.0 + 154 * (i % 2), 10.0 + 45 * row};
        addEntry(items[i], place, layers);
        // Set anew for each entry, so the last one decides. With three items the third is on row 1
        // at y = 55, and the content ends at 155. With no items nextY is left as it was.
        list->nextY = place.y + 100;
    }
    addChild(make<HintHeaderView>(title()));
    addReturnButton(this, SlideTransition::leftToRight(0.3));
}

void ChoiceItemScene::addEntry(const ItemPtr& stack, Point at, const Layers& layers) {
    // The builder keeps to whole units, so the layout's own boxes are set on the fields.
    const auto place = [](TextField* field, Rectangle box) {
        field->setPosition(box.x, box.y);
        field->setWidth(box.width);
        field->setHeight(box.height);
        return field;
    };
    const auto button = $(make<ItemButton>()).point(at).addTo(layers.buttons);
    const auto count = $label(fmt::format("{}個", stack->num), 81, 22, 9).right().addTo(layers.texts);
    place(count, {at.x + 41.8, at.y + 16, 81.725, 22});
    button->disableColorMultiplyValue = 0.35;
    // The name makes room for the icon, which stands at its corner.
    const auto name = $label(stack->name(), 104, 28, 11).autoScale().addTo(layers.texts);
    // The name starts 13 further right for the icon and is 13 narrower, so its right edge stays at
    // at.x + 124.025. Name, count and icon sit in the shared layers, so the button has to be told
    // that they belong to it.
    button->addIllegitimateChild(place(name, {at.x + 6.5 + 13, at.y + 2, 117.525 - 13, 28}));
    button->addIllegitimateChild(count);
    button->addIllegitimateChild(
        $(ItemIconCreator::createImage(stack->itemInfo(), 13)).point(at + Point{6.5, 4}).addTo(layers.icons));
    // The handler keeps an index, not a reference, because _entries may reallocate as it grows.
    // The index is the size before the push_back below, so the two statements must stay together
    // and in this order.
    button->sigPush.add(this, [this, index = _entries.size()] { onPushItemButton(_entries[index]); });
    _entries.push_back({stack, button, count});

    if (checkEnable(*stack)) return;
    button->setIsEnable(false);
    $label(getDisableText(), 130, 30, 9).color(0xEEEEEE).center().pos(at.x, at.y + 10).addTo(layers.texts);
}

Future<> ChoiceItemForMemberScene::onPushItemButton(Entry entry) {
    // On a refusal the picker stays open, and another item can be chosen.
    if (!co_await createConfirmation(entry.stack->itemInfo())->start()) co_return;
    sigUse.dispatch();
    $o()->container()->popScene(nullptr, 2);
}

Future<> ChoiceSkillBookScene::load() {
    // The confirmation task gets this scene's assets and passes them on to the show, so the show's
    // sounds are loaded here, before an item can be pushed.
    return loadSounds(assets(), {"se_base_chara_in", "se_material_chara_in", "se_material_chara_out",
                                 "se_success_strengthen", "se_learn_skill"});
}

ItemList ChoiceSkillBookScene::getItems() const {
    return UserData::current().getItems<ItemInfoBook>();
}

bool ChoiceSkillBookScene::checkEnable(const Item& item) const {
    // The cast to a reference throws on another kind of item, so getItems must return nothing but
    // books.
    const auto& book = dynamic_cast<const ItemInfoBook&>(*item.itemInfo());
    const LearnedSkill* learned = currentMember->getLearnedSkill(book.skill());
    // A skill not yet learned can always be taught. A learned one counts only for an individuality
    // book of a higher level: with level 2 learned, a level 3 book is enabled and a level 2 book
    // is not.
    return !learned || (book.isIndividuality() && book.level() > learned->level());
}

Ref<ModalTask<bool>> ChoiceSkillBookScene::createConfirmation(const ItemInfo* item) {
    return make<ConfirmUseSkillBookTask>(currentMember, dynamic_cast<const ItemInfoBook*>(item), assets());
}

Future<> ChoiceSkillSeedScene::load() {
    return loadSounds(assets(), {"se_base_chara_in", "se_material_chara_in", "se_material_chara_out",
                                 "se_success_strengthen", "se_countup_exp", "se_skill_levelup"});
}

ItemList ChoiceSkillSeedScene::getItems() const {
    return UserData::current().getItems<ItemInfoSeed>();
}

bool ChoiceSkillSeedScene::checkEnable(const Item& item) const {
    // The reverse of the book's rule: a seed needs a skill that the creature already has.
    return currentMember->hasSkill(dynamic_cast<const ItemInfoSeed&>(*item.itemInfo()).skill());
}

Ref<ModalTask<bool>> ChoiceSkillSeedScene::createConfirmation(const ItemInfo* item) {
    return make<ConfirmUseSkillSeedTask>(currentMember, dynamic_cast<const ItemInfoSeed*>(item), assets());
}

ItemList ChoiceSkillBookToSeedScene::getItems() const {
    return UserData::current().getSkillBookItemsWithoutIndividualiy();
}

Future<> ChoiceSkillBookToSeedScene::onPushItemButton(Entry entry) {
    co_await make<ShowConfirmBookToSeedWinTask>(entry.stack->itemInfoId(), this)->start();
    // The scene is not rebuilt, so the count is read again after the exchange. A stack that falls
    // to 0 keeps its place in the grid and is only disabled.
    entry.count->setText(fmt::format("{}個", entry.stack->num));
    if (entry.stack->num <= 0) entry.button->setIsEnable(false);
}

}  // namespace game
