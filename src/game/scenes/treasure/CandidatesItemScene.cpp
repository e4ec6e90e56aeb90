/*
 * Shows what a treasure box can give, as one captioned grid of tiles for each group of candidates.
 * TreasureBoxHelper supplies the groups for the box and stage, and the list's `nextY` carries the
 * height from one group to the next. Pushing a tile opens the details of its item.
 */
#include "game/scenes/treasure/CandidatesItemScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/item/Item.h"
#include "game/model/item/ItemInfoHitogata.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/scenes/treasure/TreasureTile.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemInfoDisplay.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {
namespace {

void showCandidateDetail(const ItemInfo* item) {
    // The cast gives null for other kinds of item. Those are shown through an Item made just for
    // the display.
    if (const auto* creature = dynamic_cast<const ItemInfoHitogata*>(item)) {
        VelquinUi::showJobDetail(creature->job());
    } else {
        ItemInfoDisplay::show(Item::create(item->id, 1));
    }
}

void addCandidateGroup(ScrollList& list, const CandidateItems& group, char letter) {
    const auto caption = list.addRow(make<CaptionBar>(fmt::format("候補アイテム{}", letter)), 28, 0);
    $label(fmt::format("×{}個", group.num), 70, 18, 10).middle().x(104).addTo(caption);

    // `nextY` stays at the top of the grid while the tiles are placed, because positionOf()
    // measures each place from it.
    for (int place = 0; const TreasureBoxWeight& candidate : group.weightedItems) {
        const ItemInfo* item = candidate.itemInfo();
        const auto tile = $(make<TreasureTile>(item))
                              .point(TreasureTile::positionOf(place++, list.nextY))
                              .onPush([item] { showCandidateDetail(item); })
                              .addTo(&list);
        tile->addNote(group.chanceText(candidate));
    }
    // Still measured from the grid's top: four tiles take places 0 to 3, and the next group starts
    // 10 below the y of place 5.
    list.nextY = TreasureTile::positionOf(group.weightedItems.size() + 1, list.nextY).y + 10;
}

}  // namespace

KohoItemButton::KohoItemButton() : TextButtonES(ButtonFace::SMALL_GRAY, "候補アイテム", {10.75, 8.5, 70, 18}, 9) {
    $area(91.525, 35).addTo(upSprite());
}

void CandidatesItemScene::open(const ItemInfoTreasureBox& box, int stageId) {
    // The scene keeps only the address, so the box has to outlive it.
    $o()->container()->pushScene<CandidatesItemScene>(make<DravoniFadeTransition>(0.3, 0.01, 0.2), &box, stageId);
}

void CandidatesItemScene::initialize() {
    const auto list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
    list->nextY = 15;
    for (char letter = 'A'; const CandidateItems& group : TreasureBoxHelper::getCandidates(_stageId, *_box))
        addCandidateGroup(*list, group, letter++);
    list->nextY += 70;
    addReturnButton(this, make<DravoniFadeTransition>(0.3, 0.01, 0.2));
}

}  // namespace game
