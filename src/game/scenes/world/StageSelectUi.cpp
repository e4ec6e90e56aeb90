/*
 * Builds and keeps up the buttons over the world map: the arrows to neighbouring areas, the
 * companion button and the doors to sub-stages and hints with their badges. An arrow only reports
 * its direction through a signal, and the scene does the moving. Whether an arrow is enabled,
 * touchable and visible are three separate states, set by refresh, setButtonTouchable and
 * setArrowVisible.
 */
#include "game/scenes/world/StageSelectUi.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/hint/HintHolder.h"
#include "game/hint/window/HintButtonWindow.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/hud/RouteRules.h"
#include "game/scenes/substage/SubStageButton.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"

namespace game {

namespace {

void showBadgeCount(Badge* badge, std::size_t count) {
    // The badge vanishes at a count of 0 instead of showing the number.
    badge->setVisible(count > 0);
    badge->tfNum->setText(std::to_string(count));
}

}  // namespace

StageSelectUi::StageSelectUi(const Room& room, const Rectangle& mapRect) {
    addArrow(Direction::UP, {128, mapRect.top() + 32});
    addArrow(Direction::DOWN, {192, mapRect.bottom() - 32});
    pirukeButton = $(make<PirukeButton>())
                       .pos(288, GlobalHeader::HEIGHT + 4 - ScreenResolutionUtil::offsetY())
                       .visible(UserData::current().existsPiruke())
                       .addTo(this);

    const double buttonsY = ScreenResolutionUtil::bottomY() - GlobalTab::HEIGHT - 30;
    const bool isEnding = Progress::isOn(FlagId::SHOWING_ENDING);
    subStageButotn = $(make<SubStageButton>())
                         .pos(214, buttonsY)
                         .visible(SituationUtil::unlockSubStage() && !isEnding)
                         .onPush(this, &StageSelectUi::onPushSubStageButton)
                         .addTo(this);
    hintButton = $(make<HintButton>())
                     .pos(8, buttonsY)
                     .visible(SituationUtil::unlockHint() && !isEnding)
                     .onPush(this, [this] { openList(Scenes::hintList()); })
                     .addTo(this);
    // Each badge hangs on its button's sprite, so it hides along with the button. Both must exist
    // before refreshBadge writes to them.
    _subStageBadge = $(make<Badge>()).pos(84, -8).addTo(subStageButotn->upSprite());
    _hintBadge = $(make<Badge>()).pos(50, -8).addTo(hintButton->upSprite());
    refreshBadge();
    refresh(room);
}

void StageSelectUi::addArrow(int direction, Point place) {
    const auto onTouch = [this](SdButton* pushed) {
        auto* arrow = as<MapCuror>(pushed);
        // The arrow goes out at once, so a second push cannot start another move. It stays out
        // until refresh is called.
        arrow->setEnabledFalse();
        sigPushDirectionButton.dispatch(arrow->direction);
    };
    _arrows.push_back($(make<MapCuror>(direction)).point(place).onRButtonTouch(this, onTouch).addTo(this));
}

void StageSelectUi::refresh(const Room& room) {
    for (const auto& arrow : _arrows) {
        // While the sub-stage tutorial is needed all arrows are out, whatever the routes say.
        if (isRouteOpen(*room.getRoute(arrow->direction), Direction::NONE) && !TutorialHelper::needSubStageTutorial())
            arrow->setEnabledTrue(true);
        else
            arrow->setEnabledFalse();
    }
}

MapCuror* StageSelectUi::arrow(int direction) const {
    // Only the directions added in the constructor can be found, so callers must be ready for
    // null.
    const auto found = std::ranges::find(_arrows, direction, [](const auto& arrow) { return arrow->direction; });
    return found == _arrows.end() ? nullptr : found->get();
}

void StageSelectUi::refreshBadge() {
    showBadgeCount(_hintBadge, HintHolder::getLockedHints().size());
    showBadgeCount(_subStageBadge, SubStageUtil::unlockedAndNoClearStages().size());
}

void StageSelectUi::setButtonTouchable(bool touchable) {
    // Giving touch back does not revive an arrow that refresh has put out: it must be enabled as
    // well.
    for (const auto& arrow : _arrows) arrow->setTouchable(touchable && arrow->enabled());
}

void StageSelectUi::setArrowVisible(bool visible) {
    for (const auto& arrow : _arrows) arrow->setVisible(visible);
}

void StageSelectUi::onPushSubStageButton() {
    // While that help is needed the door stays visible but answers with an alert and opens no
    // list.
    if (SituationUtil::needYurubeHelp())
        VelquinUi::showAlert("今は異世界に行くことはできません");
    else
        openList(Scenes::stageTypeList());
}

Future<> StageSelectUi::openList(Ref<SceneProvider> list) {
    // The tab bar takes no touches during the transition, so that it cannot start another change
    // of scene meanwhile.
    GlobalTab::instance()->setTouchable(false);
    co_await FutureUtil::settled($o()->container()->pushScene(list, make<DravoniFadeTransition>(0.3, 0.1, 0.2)));
    GlobalTab::instance()->setTouchable(true);
}

}  // namespace game
