/*
 * Builds the HUD over a field map and keeps its header, arrows and goal signs in step with the
 * party's room. A push on an arrow locks all the arrows and goes out through
 * sigPushDirectionButton; finishRoomMove later wakes the pushed arrow and refreshes them all for
 * the new room. The touch areas over the party's status are objects apart from the header, so
 * whatever shows or hides the header has to switch them as well.
 */
#include "game/scenes/map/hud/MapEventSceneUi.h"

#include "game/display/anim/AnimLocator.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/battle/ui/PirukeAnime.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/RouteRules.h"
#include "game/scenes/map/hud/SelectSkillUi.h"
#include "game/task/companion/PirukeWindowTasks.h"
#include "game/task/member/ShowStatusDetailWindowTask.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemUseUi.h"

namespace game {
namespace {

constexpr double CLOSED_ARROW_ALPHA = 0.3;

/// The last fade that is asked for wins.
Future<> fadeMark(DisplayObject* mark, double alpha, Easing easing = Easing::LINEAR) {
    $o()->juggler()->removeTweens(mark);
    return $o()->juggler()->otween(mark, 0.3, easing).alpha(alpha).play();
}

}  // namespace

MapEventSceneUi::MapEventSceneUi(const Room* room, const Rectangle& mapRect, bool isFooterFixed, MapEventScene* scene)
    : statusSet(make<StatusHeaderView>(), UserData::current().partyMembers()),
      MapFooter_(make<MapFooter>(isFooterFixed)),
      _scene(scene) {
    // The touch areas come last because they read the header's position and must lie on top. The
    // arrows have to exist before refresh uses them.
    addHeader();
    addArrows(mapRect);
    setUpFooter(isFooterFixed);
    if (room) MapEventSceneUi::refresh(*room);
    for (int slot = 0; slot < std::ssize(UserData::current().partyMembers()); ++slot) addMemberStatusTouchQuad(slot);
}

void MapEventSceneUi::finalize() {
    // Undoes the subscription made in setUpFooter before the object is disposed of, so that an
    // item gained later does not reach it.
    UserData::current().sigAddItem.remove(_itemUseUi);
    _itemUseUi->dispose();
    pirukeAnime->finalize();
}

// ---- The header

void MapEventSceneUi::addHeader() {
    const double top = -ScreenResolutionUtil::offsetY();
    $(statusSet.view).y(top).addTo(this);

    // The scene lays it beside the HUD.
    pirukeAnime = make<PirukeAnime>(AnimLocator::pirukeAnim(), _scene->battleBgTexture(), false);
    const auto showCompanionStatus = [this] { make<ShowPirukeStatusWindowTask>(_scene)->start(); };
    $(pirukeAnime).pos(240, top).visible(false).onPush(this, showCompanionStatus);
}

void MapEventSceneUi::addMemberStatusTouchQuad(int slot) {
    const auto showStatus = [this, slot] {
        // The party is read again at each push, so the window shows whoever holds the slot by
        // then, and a slot beyond the party does nothing.
        const MemberList party = UserData::current().partyMembers();
        if (slot < std::ssize(party)) make<ShowStatusDetailWindowTask>(_scene, party[slot])->start();
    };
    // On top of the HUD, over the slot's column, and only while the header shows.
    const StatusHeaderView& header = *statusSet.view;
    _statusTouchQuads.push_back($(make<TransparentTouchQuad>(60, MapEventScene::HEADER_HEIGHT))
                                    .pos(header.x() + header.column(slot).hpGuageBg->x(), header.y())
                                    .visible(header.visible())
                                    .onPush(this, showStatus)
                                    .addTo(this));
}

void MapEventSceneUi::addMemberStatus(const MemberPtr& member, int slot) {
    statusSet.addMember(member, slot);
    addMemberStatusTouchQuad(slot);
    // The footer's cards are rebuilt from the current party, so the new member must have joined it
    // before this call.
    MapFooter_->showMembers(UserData::current().partyMembers());
}

bool MapEventSceneUi::companionVisible() const {
    return pirukeAnime->visible();
}

void MapEventSceneUi::setCompanionVisible(bool visible) {
    pirukeAnime->setVisible(visible);
}

void MapEventSceneUi::playCompanionWait() {
    pirukeAnime->playWait();
}

void MapEventSceneUi::setHeaderAside(bool aside) {
    // A repeated call must stop here. A second call with true would record the hidden header as
    // its former state, and the header would not come back.
    if (std::exchange(_isHeaderAside, aside) == aside) return;
    if (aside) {
        _wasHeaderShown = statusSet.view->visible();
        _wasCompanionShown = pirukeAnime->visible();
    }
    statusSet.view->setVisible(!aside && _wasHeaderShown);
    for (const auto& quad : _statusTouchQuads) quad->setVisible(!aside && _wasHeaderShown);
    pirukeAnime->setVisible(!aside && _wasCompanionShown);
}

// The menu button and the arrows are hidden too, but showHeaderAndFooter does not bring them back.
void MapEventSceneUi::hideHeaderAndFooter() {
    setHeaderAndFooterVisible(false);
    if (openMenuButton) openMenuButton->setVisible(false);
    for (const auto& arrow : buttons) arrow->setVisible(false);
}

void MapEventSceneUi::showHeaderAndFooter() {
    setHeaderAndFooterVisible(true);
}

void MapEventSceneUi::setHeaderAndFooterVisible(bool visible) {
    statusSet.view->setVisible(visible);
    for (const auto& quad : _statusTouchQuads) quad->setVisible(visible);
    // A covered footer stays hidden even when the rest is shown; coverFooter(false) shows it
    // later, provided the header is visible then.
    MapFooter_->setVisible(visible && !_isFooterCovered);
    pirukeAnime->setVisible(visible);
    // Only a fixed footer has this black cover, which fills the footer's place while the HUD is
    // hidden.
    if (_footerCover) _footerCover->setVisible(!visible);
}

// ---- Arrows and goal signs

void MapEventSceneUi::addArrows(const Rectangle& mapRect) {
    constexpr double HALF = MapCuror::LENGTH / 2;
    const double middle = mapRect.center().y;
    // Indexed by direction. An arrow turns about its corner, so half its length is added or taken
    // away, depending on the turn, to centre it on its edge. With a middle of 200, the unturned
    // right arrow has its corner at y 168, and the left one, turned halfway round, at 232.
    const Point corners[] = {
        {30, middle + HALF}, {160 - HALF, mapRect.y + 32}, {290, middle - HALF}, {160 + HALF, mapRect.bottom() - 32}};
    for (const int direction : Direction::ALL) {
        buttons[direction] = $(make<MapCuror>(direction))
                                 .point(corners[direction])
                                 .alpha(0)
                                 .onRButtonTouch(this, [this, direction] { onPushArrow(direction); })
                                 .addTo(this);
    }
}

bool MapEventSceneUi::checkRouteEnable(const RoomRoute& route) const {
    // Reads the scene's mapEvent, which must therefore be set before a room is passed to the
    // constructor.
    return isRouteOpen(route, _scene->mapEvent->fromDirection);
}

void MapEventSceneUi::refresh(const Room& room) {
    for (const int direction : Direction::ALL) {
        showArrow(direction, checkRouteEnable(*room.getRoute(direction)));
        refreshGoalSign(direction, *room.getRoute(direction));
    }
}

void MapEventSceneUi::showArrow(int direction, bool enabled) {
    // A closed arrow stays in sight at an alpha of 0.3. Its touchable flag also records that it is
    // closed: setArrowVisible reads the flag to choose the alpha to return to.
    buttons[direction]->setTouchable(enabled);
    fadeMark(buttons[direction], enabled ? 1 : CLOSED_ARROW_ALPHA);
}

void MapEventSceneUi::setArrowVisible(bool visible) {
    for (const auto& arrow : buttons) {
        if (visible) {
            fadeMark(arrow, arrow->touchable() ? 1 : CLOSED_ARROW_ALPHA);
        } else {
            fadeMark(arrow, 0, Easing::EASE_IN);
        }
    }
    // The tabs stand above the message window's top edge, beside the speaker's name, so they go with the arrows.
    fadeMark(MapFooter_->tabs, visible ? 1 : 0, visible ? Easing::LINEAR : Easing::EASE_IN);
}

void MapEventSceneUi::onPushArrow(int direction) {
    // All the arrows are locked before the signal goes out, so that no second move can be started
    // from them until finishRoomMove. The folding of the menu is not awaited, so it does not delay
    // the move.
    buttons[direction]->setEnabledFalse();
    for (const int other : Direction::ALL)
        if (other != direction) showArrow(other, false);
    closeMenu();
    if (_skillUi) _skillUi->hide();
    sigPushDirectionButton.dispatch(direction);
}

void MapEventSceneUi::finishRoomMove(const Room& room, int direction) {
    // The direction must be that of the pushed arrow. Only setEnabledTrue undoes its
    // setEnabledFalse; refresh changes no more than touch and alpha.
    buttons[direction]->setEnabledTrue(checkRouteEnable(*room.getRoute(direction)));
    refresh(room);
}

void MapEventSceneUi::refreshGoalSign(int direction, const RoomRoute& route) {
    const auto& state = UserData::current().currentStageState;
    if (!state || state->isTown()) return;
    Ref<Image>& sign = goalImages[direction];
    if (route.type != RoomRoute::TYPE_EXIT) return hideGoalSign(sign);

    if (!sign) sign = addGoalSignImage(direction);
    // An earlier hideGoalSign may have left the sign invisible, and raising its alpha alone would
    // not show it.
    sign->setVisible(true);
    fadeMark(sign, 1);
}

Ref<Image> MapEventSceneUi::addGoalSignImage(int direction) {
    // By direction, the way from the arrow's corner to the sign. The third entry takes a corner at
    // 290, 168 to 276, 173.
    constexpr Point FROM_ARROW[] = {{3, 5 - MapCuror::LENGTH}, {9, 1}, {-14, 5}, {8 - MapCuror::LENGTH, -16}};
    const bool isAtSide = direction == Direction::LEFT || direction == Direction::RIGHT;
    return $t(isAtSide ? Atlas_component_new::sign_goal_vertical0000()
                       : Atlas_component_new::sign_goal_horizontal0000())
        .point(buttons[direction]->position() + FROM_ARROW[direction])
        .untouchable()
        .addTo(this);
}

void MapEventSceneUi::hideGoalSign(Image* sign) {
    // A sign that was never made or is already hidden is left alone. Otherwise it turns invisible
    // only when its fade has ended.
    if (sign && sign->visible()) fadeMark(sign, 0).then(sign, [sign] { sign->setVisible(false); });
}

void MapEventSceneUi::hideAllGoalImage() {
    for (const auto& sign : goalImages) hideGoalSign(sign);
}

}  // namespace game
