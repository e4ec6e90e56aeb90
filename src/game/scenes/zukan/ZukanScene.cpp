/*
 * Lays out the jobs as a scrolling grid of tiles, three to a row, with a caption bar above each
 * group of the same ball rank. initialize builds the list and its layers first, since
 * refreshMainSprite puts captions and tiles into them. The tiles are also kept in _tiles, through
 * which onScroll hides those out of view. A push on a tile opens the job's page and then brings
 * the tile's mark up to date.
 */
#include "game/scenes/zukan/ZukanScene.h"

#include <fmt/format.h>

#include "game/display/DravoniFadeTransition.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/record/UserData.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

void ZukanScene::initialize() {
    _list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
    _list->signals().scroll.add(this, &ZukanScene::onScroll);
    _layers = _list->addChild(make<JobButtonLayers>());
    refreshMainSprite();

    addReturnButton(this, make<DravoniFadeTransition>(0.3, 0.1, 0.2));
}

void ZukanScene::refreshMainSprite() {
    constexpr int COLUMNS = 3;
    double y = 10;
    int column = 0;
    const auto startRow = [&] {
        y += COMPONENT_HEIGHT;
        column = 0;
    };

    for (const auto& group : JobHelper::getJobVectorWithinBallRank(UserData::current().unlockCrystalBall)) {
        if (group.empty()) continue;
        // A group that ends in a part-full row has not moved y past it yet. With four jobs the
        // fourth leaves column at 1, so a row is started here; with three the loop below has
        // already done so.
        if (column != 0) startRow();
        addCaption(group, y);
        y += CaptionBar::HEIGHT;
        for (const Job* job : group) {
            const auto tile = make<JobButton>(job, /*forceShow=*/false);
            // The columns start at x = 9, 113 and 217.
            $(tile).pos(9 + (COMPONENT_WIDTH + COMPONENT_WIDTH_GAP) * column, y).onPush(this, &ZukanScene::onPush);
            tile->initialize(_layers);
            _tiles.push_back(tile);
            if (++column == COLUMNS) startRow();
        }
    }
    // After a part-full last row y is still the top of that row, so the 200 also has to cover its
    // 86.
    _list->nextY = y + 200;  // The last row can be scrolled clear of the return button.
}

// The group must not be empty, for its first job gives the rank of them all. A negative rank gets
// a bar with a title alone, and a rank above the unlocked one gets its icon but no count.
void ZukanScene::addCaption(const std::vector<const Job*>& group, double y) {
    constexpr double ICON_SIZE = 14;
    const int rank = group.front()->ballRank;
    const auto bar =
        $(make<CaptionBar>(rank < 0 ? "その他" : CrystalBall::getItemInfo(rank)->name)).y(y).addTo(_layers->buttons);
    if (rank < 0) return;

    $icon(ItemIconCreator::getIconTextureByBallId(rank), ICON_SIZE).pos(bar->tfText->x() - 2, 1).addTo(bar);
    // The text moves right by the width of the icon, which has taken its place.
    bar->tfText->setX(bar->tfText->x() + ICON_SIZE);
    if (rank > UserData::current().unlockCrystalBall) return;
    const auto got = std::ranges::count_if(group, &ZukanHelper::isGot);
    $label(fmt::format("{} / {}", got, group.size()), 100, 16, 9).right().middle().x(72).addTo(bar);
}

void ZukanScene::onScroll() {
    const double top = _list->verticalScrollPosition();
    const double bottom = top + ScreenResolutionUtil::drawableArea().height;
    // A tile that only touches the edge still counts as in view: with top at 100, one at y = 14
    // reaches down to 100 and stays visible.
    for (const auto& tile : _tiles) tile->setVisible(top <= tile->y() + COMPONENT_HEIGHT && tile->y() <= bottom);
}

// A job that has not been got does not react. The tile is held by a Ref because it is used again
// after the wait, when the page may have been marked as read.
Future<> ZukanScene::onPush(SpriteButton* pushed) {
    const Ref<JobButton> tile = as<JobButton>(pushed);
    if (!ZukanHelper::isGot(tile->job)) co_return;
    co_await VelquinUi::showJobDetail(tile->job);
    tile->refreshNew();
}

}  // namespace game
