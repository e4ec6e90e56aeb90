/*
 * Runs the world map from loading to departure: it fills the shared event file with rooms, places
 * the party and answers touches on spots and arrows with walks, panels, alerts or a change of
 * area. The signals wired in initialize bring touches, arrivals and event starts here, and start
 * then opens the routes, runs the opening events and may send the party on. One flag ties an arrow
 * press to the arrival that follows it, and a weak reference keeps the spot panel single. Most
 * methods pass their result on to the controls in sui, which are refreshed whenever the current
 * room may have changed.
 */
#include "game/scenes/world/StageSelectScene.h"

#include "game/command/scripts/ScriptUtil.h"
#include "game/command/scripts/ShortOfStaminaScript.h"
#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/stage/SubStageUnlockChecker.h"
#include "game/model/world/SpotClearUtil.h"
#include "game/model/world/StageSelectRoom.h"
#include "game/model/world/StageSelectUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/task/companion/PirukeWindowTasks.h"
#include "game/tmx/TmxMap.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/util/FutureUtil.h"
#include "game/view/stage/AreaWin.h"
#include "game/view/stage/ShortOfStaminaWindow.h"

namespace game {

namespace {

Ref<Image> createDownwardFinger(Point place) {
    return $(make<BobbingFinger>(place.x, place.y)).rotation(180).get();
}

}  // namespace

Scenes::Provider Scenes::worldMap(MapSceneData data) {
    return SceneProvider::fromClass<StageSelectScene>(std::move(data));
}

// ---- Building

Future<> StageSelectScene::load() {
    // The music's loading begins before the map's and is awaited after it, so the two can overlap.
    const Future<> music = _music->load();
    co_await MapEventScene::load();
    co_await music;
}

Rectangle StageSelectScene::getMapRect() {
    constexpr double TAB_BAR_OVERLAP = 4;
    Rectangle rect = ScreenResolutionUtil::drawableArea();
    rect.y += GlobalHeader::HEIGHT;
    // The map begins below the header and reaches 4 units under the top edge of the tab bar: its
    // bottom is the screen's bottom less the tab's height plus 4.
    rect.height += TAB_BAR_OVERLAP - GlobalHeader::HEIGHT - GlobalTab::HEIGHT;
    return rect;
}

Ref<Map> StageSelectScene::newMapInstance(const Rectangle& mapRect) {
    // Kept under its own type as well, because newMapController builds the controller from
    // _worldMap and so has to come after this.
    return _worldMap = make<StageSelectMap>(mapRect.width, mapRect.height);
}

Ref<MapController> StageSelectScene::newMapController() {
    return _controller = make<StageSelectMapController>(_worldMap);
}

void StageSelectScene::onLoadMap() {
    // The world's event file is shared by every visit, and keeps its rooms.
    if (!mapEvent->getRoom(0, 0)) {
        // A missing room at (0, 0) is the sign that the rooms have not been built yet. They are
        // made anew, one for each WORLD_HEIGHT rows of tiles, and each has its row number before
        // init runs.
        mapEvent->rooms.clear();
        for (int row = 0; row < map->tmxMap()->height / Room::WORLD_HEIGHT; ++row)
            mapEvent->rooms.emplace_back(std::make_shared<StageSelectRoom>())->y = row;
        mapEvent->init(*map->tmxMap());
    }
    // Done on each load, also when the rooms were kept. A repeat only writes the exits again from
    // the event file's routes.
    wireRoomExits();
    MapEventScene::onLoadMap();
}

// The list can be shorter than the party: a slot whose id is not negative but has no member adds
// no figure.
MapEventScene::Characters StageSelectScene::createPartyCharactes() {
    constexpr int FIRST_GHOST_IMAGE = 106;
    const UserData& record = UserData::current();
    Characters characters;
    for (int slot = 0; slot < UserData::MEMBER_PER_PARTY; ++slot) {
        const int memberId = record.partyMemberIds.at(slot);
        if (const MemberPtr member = record.getMember(memberId)) {
            characters.push_back(createCharacterFromJob(member->job));
        } else if (memberId < 0) {
            // A hero whom the player has taken out of the body.
            const int image = FIRST_GHOST_IMAGE + slot / 2;
            // Two slots share one ghost figure, and the odd slot takes the next column. Slots 2
            // and 3 both give image 106 + 1 = 107, and slot 3 stands one cell to the right of slot
            // 2. A figure spans two columns and four rows of the sheet.
            const auto cell = SheetCell::onCharacterSheet(image % SheetCell::FIGURES_PER_ROW * 2 + slot % 2,
                                                          image / SheetCell::FIGURES_PER_ROW * 4);
            characters.emplace_back(make<Character>(cell))->startGhost(juggler());
        }
    }
    return characters;
}

void StageSelectScene::initialize() {
    // Under the two bars, for when they slide away.
    const Rectangle screen = ScreenResolutionUtil::drawableArea();
    // Both quads are added before the base class initializes, so they precede in the child order
    // whatever it adds.
    $quad(screen.width, GlobalHeader::HEIGHT, 0x000000).y(screen.top()).addTo(this);
    $quad(screen.width, GlobalTab::HEIGHT, 0x000000).y(screen.bottom() - GlobalTab::HEIGHT).addTo(this);
    // Set ahead of the base call, since this scene starts its own music in onActive and after a
    // move by arrow.
    data.ignore_start_bgm = true;
    MapEventScene::initialize();

    // _controller is null until newMapController has run, so its signals cannot be wired any
    // earlier.
    _controller->sigTouchSpot.add(this, &StageSelectScene::onTouchSpot);
    _controller->sigMovedToSpot.add(this, &StageSelectScene::onMovedToSpot);
    eventController->sigEventStart.add(this, [this] { setEventRunning(true); });
    eventController->sigEventEnd.add(this, [this] { setEventRunning(false); });
    sigActive.add(this, [this] { onActive(); });
    sigInactive.add([] { AreaWin::hide(); });
    // The finger belongs to the stretch in which the flag is already on but hasCleared(2) is still
    // false.
    if (Progress::isOn(FlagId::DONE_SECOND_RUZAVU_TALK) && !Progress::hasCleared(2)) showTutorialFinger();
}

void StageSelectScene::start(OJuggler* clock) {
    startControllers(clock, Direction::NONE);
    // With 0 seconds the view is to be in place at once, not glide there as it does after a walk.
    leanViewTowardsParty(0);
    // Not awaited: start returns while the routes may still be appearing.
    arrive();
}

Future<> StageSelectScene::arrive() {
    // Routes come before events, and the walk comes last. If even one opening event has run, the
    // party stays where that event left it.
    const std::vector<RoutePtr> newRoutes = co_await openRoutes(SECONDS_PER_TILE);
    const CheckAndRunEventResult events = co_await runOpeningEvents();
    if (events.runEventNum == 0) walkAlongNewRoute(newRoutes);
}

// ---- The controls

void StageSelectScene::addUi(const Rectangle& mapRect) {
    sui = uiContainer->addChild(make<StageSelectUi>(*eventController->curRoom, mapRect));
    sui->sigPushDirectionButton.add(this, &StageSelectScene::onPushDirectionButton);
    sui->pirukeButton->sigPush.add(this, [this] { make<ShowPirukeStatusWindowTask>(this)->start(); });
    // The controls begin paused, untouchable and without arrows, and stay so until resumeUi.
    pauseUi();
}

void StageSelectScene::resumeUi() {
    sui->setTouchable(true);
    sui->refresh(*eventController->curRoom);
    sui->setArrowVisible(true);
}

void StageSelectScene::pauseUi() {
    sui->setTouchable(false);
    sui->setArrowVisible(false);
}

void StageSelectScene::setEventRunning(bool running) {
    GlobalTab* tabBar = GlobalTab::instance();
    // The bar is barred from showing before it is hidden, and released before it is shown again.
    // When the scene is away at the end of an event, the bar is left as it is.
    tabBar->preventShowAtOnce = running;
    GlobalHeader::instance()->setTouchable(!running);
    if (running)
        tabBar->hide();
    else if (!isAway())
        tabBar->show();
}

Future<> StageSelectScene::onPushDirectionButton(int direction) {
    // Touches stay off during the move. They come back in onMovedToSpot if the party arrives at an
    // open spot, otherwise at the end of this method.
    setTouchable(false);
    _preventShowSpotDisplay = true;
    const Future<RoomMoveResult> move = eventController->moveRoom(direction);
    // A move that fails counts as not entered, and its value is read only after success.
    const bool hasEntered = co_await FutureUtil::succeeds(move) && move.value() == RoomMoveResult::ENTERED;
    // Usually the arrival has already cleared this. Without an arrival it would otherwise linger
    // and swallow the panel of the next walk.
    _preventShowSpotDisplay = false;
    // The pushed arrow switched itself off when touched, and this refresh lights it again if its
    // route still allows.
    sui->refresh(*eventController->curRoom);
    if (!hasEntered && !isAway()) co_await sayWhyTheWayIsShut(direction);
    setTouchable(true);
    if (!hasEntered || isAway()) co_return;
    _music->play();
    AreaWin::showWin();
}

/// An arrow is lit wherever a road crosses into the next area, open or not: one that leads nowhere yet says so. The
/// way north opens with the clear of the area's last stage.
Future<> StageSelectScene::sayWhyTheWayIsShut(int direction) {
    // Only the way up is tied to a stage. For another direction the area is NO_AREA and the id 0.
    const int area = direction == Direction::UP ? StageSelectUtil::getAreaIndexOfRow(mapController->player()->posY)
                                                : StageSelectUtil::NO_AREA;
    const int lastStageId = area == StageSelectUtil::NO_AREA ? 0 : StageSelectUtil::getAreaLastStageId(area);
    const Stage* lastStage = $master().getStageById(lastStageId);
    // If no stage is found, or the stage has been cleared already, the general message below is
    // shown instead.
    if (lastStage && !UserData::current().isClearedStage(lastStageId))
        co_return co_await VelquinUi::showAlert("「" + lastStage->name +
                                                "」をクリアすると\nこの先へ進めるようになります。");
    co_await VelquinUi::showAlert("この先へは、まだ進めません。");
}

// ---- Spots

void StageSelectScene::onTouchSpot(const SpotPtr& spot, bool isUnderfoot) {
    // For a spot elsewhere only the arrows lose their touch here, so that no arrow is pushed
    // during the walk. onMovedToSpot gives it back.
    if (spot->isLocked())
        sayWhySpotIsShut(*spot);
    else if (isUnderfoot)
        showSpotUi(spot);
    else
        sui->setButtonTouchable(false);
}

/// A locked spot is drawn grey and opens nothing: a tap on it names what opens the way there, or else says that the
/// story has not come so far:
/// - the open stage beside it on a road, whose clear opens the road;
/// - the open town beside it on a road that opens once the town has been visited and left.
void StageSelectScene::sayWhySpotIsShut(const Spot& spot) {
    const UserData& record = UserData::current();
    // The first route that yields a reason ends the search, so the order of the routes decides
    // when several would do.
    for (const auto& route : mapEvent->routes) {
        const auto& ends = route->spots;
        if (ends[0].get() != &spot && ends[1].get() != &spot) continue;
        const Spot& other = ends[0].get() == &spot ? *ends[1] : *ends[0];
        // A neighbour that is itself locked is no useful advice, so its route is passed over.
        if (other.isLocked()) continue;
        const bool isOpenRoad = record.gflags.get(route->gflag);
        if (isOpenRoad && other.isStage() && !other.isCleared() && other.stage()) {
            VelquinUi::showAlert("「" + other.stage()->name + "」をクリアすると\nここへ行けるようになります。");
            return;
        }
        // The road's own flag must be the one set by leaving this town. A closed road that waits
        // for another flag falls through to the general message.
        if (!isOpenRoad && other.town && route->gflag == SpotClearUtil::flagOfLeaving(other.town->event)) {
            VelquinUi::showAlert("「" + other.name() + "」に立ち寄ると\nここへ行けるようになります。");
            return;
        }
    }
    VelquinUi::showAlert("ここへは、まだ行けません。");
}

void StageSelectScene::onMovedToSpot(const SpotPtr& spot, bool showPanel) {
    // Comes before the check for a lock, so that the arrows regain their touch wherever the walk
    // ends.
    sui->setButtonTouchable(true);
    if (spot->isLocked()) return;
    savePosition(*spot);
    leanViewTowardsParty(0.3);
    // An area's events may talk as soon as the arrow has led the party there.
    if (std::exchange(_preventShowSpotDisplay, false))
        setTouchable(true);
    else if (showPanel)
        showSpotUi(spot);
}

/// On a short screen the outermost spots of an area would lie under the buttons. The tallest one never moves.
void StageSelectScene::leanViewTowardsParty(double seconds) {
    const int missingHeight = ScreenResolutionUtil::TALLEST_VIEWPORT - ScreenResolutionUtil::viewportHeight();
    // Half of the missing height, in tiles, is how far the centre may leave the middle row. With 3
    // tiles missing the reach is 1.5: in an area from row 10 with a height of 20 the middle is 20,
    // and a party at posY 12 gives 12.5, which is clamped to 18.5. On the tallest screen the reach
    // is 0.
    const double reach = std::max(missingHeight, 0) / 2.0 / Map::TILE_SIZE;
    const TileRect area = eventController->curRoom->tiles();
    const double middleRow = area.y + area.height / 2.0;
    const double row = std::clamp(mapController->player()->posY + 0.5, middleRow - reach, middleRow + reach);
    mapController->setCenter(true, area.x + area.width / 2.0, row, seconds);
}

void StageSelectScene::savePosition(const Spot& spot) {
    // During the ending the record keeps its former place, and nothing is written.
    if (Progress::isOn(FlagId::SHOWING_ENDING)) return;
    UserData& record = UserData::current();
    record.isTown = spot.isTown();
    record.mapX = mapController->player()->posX;
    record.mapY = mapController->player()->posY;
    Runtime::current().guarded([] { $userData().save(); });
}

void StageSelectScene::showSpotUi(const SpotPtr& spot) {
    // One panel at a time: the reference is cleared by sigRemoved, which also brings back the
    // controls and the fog hidden below.
    if (_spotInfoDisplay) return;
    const auto panel = addChild(make<SpotInfoDisplay>(spot));
    _spotInfoDisplay = panel;
    AreaWin::hide();
    sui->setVisible(false);
    map->hideFogLayer(0);
    panel->sigRemoved.add(this, [this] {
        _spotInfoDisplay = nullptr;
        sui->setVisible(true);
        map->showFogLayer(0.7);
    });
    panel->sigStartStage.add([] { SubStageUnlockChecker::instance().refreshLastSubStage(); });
    panel->sigChangePartyMembers.add(this, [this] { refreshMembers(); });
    panel->sigStartYurubeHelp.add(this, [this] {
        // The events are brought up to date first, so that the check works on the new state.
        eventController->updateEvents();
        eventController->checkAndRunEvent();
    });
}

// ---- What the player is told

Future<> StageSelectScene::onActive() {
    _music->play();
    sui->refreshBadge();
    // A sub-stage has ended meanwhile, and its run with it.
    if (StageStatePtr& state = UserData::current().currentStageState; !state) {
        // The name is a reference, so the new run is stored in the user data itself.
        state = std::make_shared<StageState>();
        state->changeCurrentEvent(mapEvent->fileName);
    }
    sui->refresh(*eventController->curRoom);
    // The tutorial ends this method early: no hint, notice or area window comes up on top of it.
    if (TutorialHelper::needSubStageTutorial()) co_return setUpSubStageTutorial();

    // The hint is taken out of its holder, so a later activation does not show it again.
    if (const Hint* hint = std::exchange(HintHolder::hintWhenSceneActive(), nullptr)) {
        showHintPage(hint->contentCreateFunction);
        data.notShowAreaWin = true;
    }
    if (SubStageUnlockChecker::instance().check()) data.notShowAreaWin = true;
    co_await NoticeManager::startNotice();
    // The exchange leaves the flag set, so later activations do not bring the area window up again
    // by themselves. The notices may have taken a while, hence the second look at whether the
    // scene is still active.
    if (!std::exchange(data.notShowAreaWin, true) && isActive()) AreaWin::showWin();
}

void StageSelectScene::showTutorialFinger() {
    // The finger is a child of the spot layer, so it keeps its place beside the spot when the map
    // scrolls.
    if (const SpotImage* secondStage = _worldMap->getSpotImage(mapEvent->getSpotByPoint(4, 413)))
        map->spotLayer->addChild(createDownwardFinger(secondStage->position() + Point{26, 0}));
}

void StageSelectScene::setUpSubStageTutorial() {
    // Called again on each activation while the tutorial lasts, so an existing finger is kept. The
    // refresh below puts out all arrows as long as the tutorial is needed.
    if (!_finger) _finger = addChild(createDownwardFinger(subStageButtonPosition() + Point{66, 6}));
    map->setTouchable(false);
    sui->refresh(*eventController->curRoom);
}

void StageSelectScene::onTransition(Scene* /*from*/) {
    // The finger marks that the map's touches were taken away. Both are undone together, once the
    // tutorial is no longer needed.
    if (!_finger || TutorialHelper::needSubStageTutorial()) return;
    std::exchange(_finger, nullptr)->removeFromParent();
    map->setTouchable(true);
}

Future<> StageSelectScene::explainStamina(int needStamina) {
    using Window = ShortOfStaminaWindow;
    pauseUi();
    mapController->setPlayable(false);
    // Starts at its hidden height and goes in at the index of uiContainer, which puts it behind
    // the controls.
    const auto window = $(make<Window>(needStamina))
                            .pos(Window::X, Window::HIDDEN_Y)
                            .untouchable()
                            .addToAt(this, getChildIndex(uiContainer));
    co_await $o()->juggler()->otween(window, 0.3, Easing::EASE_OUT).y(Window::SHOWN_Y).play();
    co_await Futures::delayed(0.5);
    co_await FutureUtil::settled(
        eventController->runScript(ScriptUtil::createEvent(ShortOfStaminaScript::createScripts())));
    co_await ModalFrame::dropOut(window, {.to = ScreenResolutionUtil::bottomY() + 10, .seconds = 0.3});
    // The map becomes playable only after the window has dropped out, and before listeners hear
    // that operation is available.
    mapController->setPlayable(true);
    eventController->sigOperationAvailable.dispatch();
    window->removeFromParent();
}

}  // namespace game
