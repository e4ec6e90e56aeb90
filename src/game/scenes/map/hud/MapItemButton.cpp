/*
 * Builds the cards for the footer's two tabs: the row of quick items, and a card with picture and
 * name for a party member. The pictures go into a button's up sprite, whereas the item texts start
 * as empty labels in the row's parent.
 */
#include "game/scenes/map/hud/MapItemButton.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/ui/NameImageHolder.h"

namespace game {
namespace {

constexpr std::pair<const char*, Point> QUICK_ITEM_ICONS[MapItemButton::COUNT] = {
    {"icon_item_yakuso0000", {20, 7.5}},
    {"icon_item_hiyaku0000", {20, 7.5}},
    {"icon_item_magic_water0000", {21, 7.5}},
    {"icon_item_magic_wine0000", {20.75, 6}},
};

void addCardFace(Sprite* face) {
    $t(Atlas_component_new::card_ui0000()).size(MapItemButton::WIDTH, MapItemButton::HEIGHT).addTo(face);
}

}  // namespace

MapItemButton::MapItemButton(int index) {
    // The index picks the icon straight from the table, so it must be from 0 to COUNT - 1.
    const auto& [frame, position] = QUICK_ITEM_ICONS[index];
    addCardFace(upSprite());
    $icon(Atlas_component_new::frame(frame), 28).point(position).addTo(upSprite());
}

std::vector<Ref<SpriteButton>> MapItemButton::addRow(Sprite* parent, double left, double top) {
    std::vector<Ref<SpriteButton>> cards;
    for (int index = 0; index < COUNT; ++index)
        cards.push_back($(make<MapItemButton>(index)).pos(left + PITCH * index, top).addTo(parent));
    // The texts lie above all the cards, so that the row is drawn in two batches.
    for (const auto& card : cards) {
        // The labels belong to the parent, so they are placed from the card's x: the second card
        // of a row starting at 10.525 is at 86.925, and its lower label at 87.425.
        const double x = card->x();
        card->addIllegitimateChild($label("", WIDTH, 16, 11).center().middle().pos(x + 0.5, top + 35).addTo(parent));
        card->addIllegitimateChild($label("", 34, 14, 10).right().autoScale().pos(x + 34, top + 4).addTo(parent));
    }
    return cards;
}

SelectMemberButton::SelectMemberButton(MemberPtr caster) : member(std::move(caster)) {
    constexpr double NAME_SCALE = 0.68;
    constexpr double WIDEST_NAME = 62;
    addCardFace(upSprite());
    $(CharaImageHelper::createCharacterImage(member->job->imageIndex)).scale(3).pos(18, 6).addTo(upSprite());
    const Ref<Image> name = NameImageHolder::getImage(member);
    // Without a name image the card shows only the character.
    if (!name) return;

    name->setScale(NAME_SCALE);
    // Taken before a wide name is shrunk, so that the name stays centred on the same line. A name
    // 77.5 wide and 20 high is scaled to 0.68 * 62 / 77.5 = 0.544, becomes 16 high and moves down
    // by 2 to y 40.
    const double fullHeight = name->height();
    if (name->width() > WIDEST_NAME) name->setScale(NAME_SCALE * WIDEST_NAME / name->width());
    $(name).centerX(MapItemButton::WIDTH).y(38 + (fullHeight - name->height()) / 2).addTo(upSprite());
}

}  // namespace game
