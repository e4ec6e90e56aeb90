/*
 * Takes a map from its event file to a playable scene and down again. load fetches the event,
 * builds the map and creates the controllers; initialize stacks the layers, connects the signals
 * and calls start, which ends in the opening events, and only after those may the player walk.
 * _isOver and _activations are shared by the coroutines, which check them after a wait to see
 * whether the scene has ended or been entered anew. Because a load can fail halfway, the disposal
 * allows for members that were never made.
 */
#include "game/scenes/map/MapEventScene.h"

#include <algorithm>
#include <map>

#include "game/assets/Atlases.h"
#include "game/assets/UnloadableNotice.h"
#include "game/command/BattleBgHelper.h"
#include "game/display/Kit.h"
#include "game/display/anim/AnimLocator.h"
#include "game/display/fog/MapFogLayer.h"
#include "game/display/map/effects/TouchEffect.h"
#include "game/model/DebugConfig.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/StageState.h"
#include "game/model/util/Path.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/MapFixups.h"
#include "game/scenes/map/MiniMap.h"
#include "game/scenes/routing/StoryRoutes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/VelquinUi.h"
#include "game/ui/message/UiManager.h"
#include "game/util/FutureUtil.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Futures.h"
#include "platform/core/Log.h"

namespace game {
namespace {

/// Below this height the footer folds away, and the map takes its place.
constexpr int LEAST_HEIGHT_ABOVE_FOOTER = 310;
/// How long a script may go on after its scene has left the stack.
constexpr double SCRIPT_GRACE_SECONDS = 3;

/// The files that each map's message has named besides the map, to be named again.
struct ToldMaps : Owner {
    // Keyed by the event file's path. The lists grow with each failure of the same map and last
    // beyond the scene that failed.
    std::map<std::string, std::vector<std::string>, std::less<>> alsoNamed;
};

// Works on its own copies of the name and the flag, and touches no member of the scene, because it
// goes on after the alert, when the failed scene need not exist any more.
Future<> recoverFromLoadError(std::string file, bool isWorldMap) {
    // The stage is given up before the save and before the alert is awaited, so the saving does
    // not depend on the player closing the message.
    $userData().loseStage(/*discardSuspended=*/false);
    Runtime::current().guarded([] { $userData().save(); });
    const std::string eventPath = Path::getEventFilePath(file);
    // The player who goes there again, by a door, a warp or the stage's start, is told again, with the files that
    // the first message named: those that are yet untold come with it, and the map's own is among them when it could
    // not be read. The change that failed is told of here alone.
    UnloadableFiles::current().reportTold(eventPath);
    std::vector<std::string>& alsoNamed = single<ToldMaps>().alsoNamed[eventPath];
    // The map's own path is already in the message's brackets, and a path named at an earlier
    // failure is already in the list; both are skipped so that no file is added twice.
    for (std::string& path : UnloadableNotice::takeUntold())
        if (path != eventPath && std::ranges::find(alsoNamed, path) == alsoNamed.end())
            alsoNamed.push_back(std::move(path));
    UnloadableNotice::leaveTheLatestChangeAlone();
    std::string message = fmt::format("マップを読み込めませんでした。\n({})", eventPath);
    for (const std::string& path : alsoNamed) message += "\n" + path;
    co_await VelquinUi::showAlert(message);

    // The way home would lead straight back into a story scene that is still due.
    const auto demo = StoryRoutes::getDemoEvent();
    // The due story scene was read above, before this file is left out, so the test below still
    // compares with the scene that was due when the load failed. A failed world map goes to the
    // title too, as the way home leads to that map.
    StoryRoutes::leaveOutUnloadable(file);
    if (isWorldMap || (demo && demo->event == file))
        $o()->container()->replaceScene(Scenes::title());
    else
        TransitionSceneUtil::transitHomeWhenEndStage(0.3);
}

}  // namespace

Scenes::Provider Scenes::fieldMap(MapSceneData data) {
    return SceneProvider::fromClass<MapEventScene>(std::move(data));
}

// ---- Loading

Future<> MapEventScene::load() {
    mapEvent = co_await loadMapEvent();
    // loadMapEvent creates the stage state when there is none, so this line relies on having run
    // after it.
    UserData::current().currentStageState->mapEvent = mapEvent;

    map = newMapInstance(getMapRect());
    if (!data.noFog) map->setFogLayer(make<MapFogLayer>());
    map->loadAnimation(*mapEvent);
    co_await map->load(mapEvent, mapEvent->info.layout, UserData::current().isRidingShip());
    onLoadMap();
    // onLoadMap has just made the eventController. Throwing here fails the load while the scene
    // can still be given up, before initialize uses the leader's room as the current one.
    if (!eventController->playerRoom()) throw FormatError("the party starts outside every room");
    co_await loadAssets();
}

// Picks the event from three sources in order: the saved map handed in, the stage's archive, and
// the event file. resetMapEvent skips the archive, so the map starts afresh.
Future<MapEventPtr> MapEventScene::loadMapEvent() {
    // A reference, so that a newly made state is stored in the user data and not just in a local
    // pointer.
    StageStatePtr& state = UserData::current().currentStageState;
    if (!state) state = std::make_shared<StageState>();
    // The saved map's file name replaces the requested one, so the stage state, and onLoadError if
    // it comes to that, name the file that is really in use.
    if (data.savedMap) data.event = data.savedMap->fileName;
    state->changeCurrentEvent(data.event);
    if (data.savedMap) co_return data.savedMap;

    const MapEventPtr archived = data.resetMapEvent ? nullptr : state->loadMapEventFromArchive(data.event);
    if (!archived) co_return co_await MapEventUtil::loadEvent(data.event);
    // An archived event still holds the direction of an earlier entry, which startControllers
    // would pass on to roomCenter; after a warp it does not apply.
    if (data.fromWarp) archived->fromDirection = Direction::NONE;
    co_return archived;
}

Future<> MapEventScene::loadAssets() {
    // The set drops a duplicate: when both fields name the same music, it is queued once. Either
    // field may be empty.
    for (const std::string& music : std::set{mapEvent->info.sound, mapEvent->info.overrideSound})
        if (!music.empty()) assets()->enqueue(EventController::soundPath(music));
    _battleBgName = BattleBgHelper::getName(*this);
    assets()->enqueue({"sound/se_battle_in.mp3", "img/" + _battleBgName + ".png"});

    // The shared bundles are there only from the start of a stage, so the world map brings its own.
    _emotionAnim = AnimLocator::isReady() ? Ref(AnimLocator::emotionAnim()) : make<AnimHelper>("effect/emotion.zip");
    // A bundle that is already there needs no loading, so an empty future takes its place in the
    // parallel wait.
    const Future<> emotions = _emotionAnim->bundle() ? Future<>() : _emotionAnim->loadOrStandIn();
    return Futures::parallel(assets()->loadQueueAsync(), Atlas_map::load(), emotions);
}

void MapEventScene::onLoadError(const Failure& error) {
    Log::error("{} could not be loaded: {}", data.event, error.message());
    recoverFromLoadError(data.event, isWorldMap());
}

Rectangle MapEventScene::getMapRect() {
    constexpr int FOOTER_OVERLAP = 2;
    Rectangle rect = ScreenResolutionUtil::drawableArea();
    rect.y += HEADER_HEIGHT;
    // On a drawable height of 568 the map gets 568 + 2 - 80 - 101 = 389, and the footer stays. On
    // 480 it would get 301, less than 310, so the footer's 101 are given back and the map is 402
    // high. The call also sets needShowingFooter, so it is more than a query.
    rect.height += FOOTER_OVERLAP - HEADER_HEIGHT - FOOTER_HEIGHT;
    needShowingFooter = rect.height >= LEAST_HEIGHT_ABOVE_FOOTER;
    if (!needShowingFooter) rect.height += FOOTER_HEIGHT;
    return rect;
}

Ref<Map> MapEventScene::newMapInstance(const Rectangle& mapRect) {
    return make<Map>(mapRect.width, mapRect.height);
}

Ref<MapController> MapEventScene::newMapController() {
    return make<MapController>(map);
}

void MapEventScene::onLoadMap() {
    // Needs the tile map, so map->load must have finished. The controllers and the party are built
    // on the result.
    if (!isWorldMap()) mapEvent->init(*map->tmxMap());
    mapController = newMapController();
    refreshMembers(/*isFirst=*/true);
    eventController = make<EventController>(this);
    mapController->setPlayerVisible(MapController::playerVisible());
    mapController->init();

    mapController->sigTouchDestination.add(this, [this](Point touched) {
        // emotionContainer is made in addLayers, so no touch may be dispatched here before
        // initialize has run.
        const Point point = emotionContainer->globalToLocal(touched);
        TouchEffect::add(this, point.x, point.y);
    });
    // Holds the scene weakly, so the controller's callback does not keep it alive; once the scene
    // is gone, damage gives an empty future.
    mapController->damageCallback = [scene = WeakRef(this)](int damage) {
        return scene ? scene->onFloorDamage(damage) : Future<>();
    };
}

// ---- Starting

void MapEventScene::initialize() {
    eventController->curRoom = eventController->playerRoom();
    addLayers();
    connectSignals();
    if (!data.ignore_start_bgm && !mapEvent->info.soundStopped) playMapBgm(mapEvent->info.overrideSound);
    start(juggler());

    if (DebugConfig::current().highSpeed) sigActive.add([] { $o()->juggler()->speed = DebugConfig::HIGH_SPEED; });
    if (const StageState* state = Progress::stageState(); state && state->isAutoMove())
        sigActive.add(this, [this] { walkOnByItself(); });
    if (Progress::isOn(FlagId::SHOWING_ENDING)) data.visible_ui = false;
    // visible_ui is optional: the condition asks whether a value was given, and the dereference
    // reads it. Without one the header and footer stay as they are. The ending's override has to
    // be set before this.
    if (data.visible_ui && !isWorldMap()) *data.visible_ui ? showHeaderAndFooter() : hideHeaderAndFooter();
}

void MapEventScene::addLayers() {
    const Rectangle mapRect = getMapRect();
    // The map is clipped by a sprite of its own, with the clip in that sprite's coordinates, hence
    // the origin at 0, 0. Children added later lie above earlier ones, so the order of these calls
    // is the order of the layers.
    const auto window = $(make<Sprite>()).point(mapRect.topLeft()).addTo(this);
    window->setClipRect(Rectangle{0, 0, mapRect.width, mapRect.height});
    window->addChild(map);

    filterContainer = addChild(make<MapFilterContainer>());
    emotionContainer = addChild(make<EmotionContainer>(_emotionAnim));
    uiContainer = addChild(make<Sprite>());
    uiManager = make<UiManager>(uiContainer);
    addUi(mapRect);
}

void MapEventScene::connectSignals() {
    eventController->sigOperationAvailable.add(this, &MapEventScene::resumeUi);
    eventController->sigOperationUnavailable.add(this, &MapEventScene::pauseUi);
    eventController->sigScriptFailed.add(this, &MapEventScene::onScriptFailed);

    sigStartMap.add(this, [this](const MapEvent&, int x, int y) { MapFixups::atStart(*this, {x, y}); });
    sigEndMap.add(this, [this](const MapEvent&, int x, int y) { MapFixups::atEnd(*this, {x, y}); });
    sigStageClear.add(this, [this] { onStageClear(); });
    sigSpotClear.add(this, [this] { onSpotClear(); });
    sigStageInterrupt.add(this, [this](const InterruptStageResult& result) { onStageInterrupt(result); });
    // Counts how often the scene has become active. Zero means that it has not yet been shown,
    // which isAway and firstActivation depend on.
    sigActive.add(this, [this] { ++_activations; });

    // A map that is still loading keeps the start-up script that it has yet to run.
    mapEvent->sigBeforeWrite.add(this, [this] {
        if (isActive()) mapEvent->startupScript = map->toStartupScript();
    });
}

void MapEventScene::start(OJuggler* clock) {
    startControllers(clock, mapEvent->fromDirection);
    markRoomSeen();
    miniMapContainer = addChild(make<MiniMapWindow>(mapEvent, mapController));
    mapController->sigCharaMoved.add(this, [this](Character* character, bool) {
        if (character == mapController->player()) markRoomSeen();
    });

    const MapEventInfo& info = mapEvent->info;
    // The event stores the alpha as 0 to 255 and the filter takes a fraction: 51 becomes 0.2.
    if (info.filterEnable) filterContainer->showColorFilter(info.filterColor, info.filterAlpha / 255.0, 0);
    // A resumed map has had its start already, so the signal and the fixups tied to it are
    // skipped. The save comes after the dispatch, so it includes what the handlers changed.
    if (!data.isResume) sigStartMap.dispatch(*mapEvent, mapController->player()->posX, mapController->player()->posY);
    Runtime::current().guarded([] { $userData().save(); });
    runOpeningEvents();
}

void MapEventScene::startControllers(OJuggler* clock, int fromDirection) {
    // The player stays locked from here until runOpeningEvents has finished.
    mapController->setPlayable(false);
    mapController->start(clock);
    mapController->sigCharaMoved.add(eventController.get(), &EventController::onCharaMoved);
    mapController->scrollLock = true;
    eventController->roomCenter(false, eventController->playerRoom(), 0, fromDirection);
}

Future<CheckAndRunEventResult> MapEventScene::runOpeningEvents() {
    co_await FutureUtil::settled(eventController->runStartUpScript());
    const CheckAndRunEventResult result = co_await eventController->checkAndRunEvent();
    // A script that something else has started would turn the touches off again at its end.
    while (eventController->scriptRunning()) co_await FutureUtil::settled(eventController->currentScriptRunner());
    // An opening event may itself have ended the map; then the player stays locked.
    mapController->setPlayable(!_isOver);
    co_return result;
}

/// On the training road every return from a battle leads on to the next room.
Future<> MapEventScene::walkOnByItself() {
    // Remembers which activation this walk belongs to. If the room leads to a battle and the scene
    // becomes active again, the count moves from, say, 1 to 2; the older walk then leaves the
    // touches alone, and the newer one turns them on when it is done.
    const int activation = _activations;
    setTouchable(false);
    co_await juggler()->delay(0.3);
    if (!eventController->scriptRunning() && !_isOver)
        co_await FutureUtil::settled(eventController->moveRoom(Direction::RIGHT));
    if (activation == _activations) setTouchable(true);
}

// Undoes what a script that broke off may have left behind: open windows, emotions, the filter,
// stopped object animation and disabled touches. Waiting syncMoves are dropped, or they would
// start together with a move of some later script.
void MapEventScene::onScriptFailed() {
    while (uiManager->currentComponent()) uiManager->pop();
    emotionContainer->removeAllEmotion();
    filterContainer->fadeIn();
    syncMoves.clear();
    mapController->animateObject = true;
    setTouchable(true);
}

// ---- Questions

bool MapEventScene::isAway() const {
    // A scene that is still fading in is not active either, so the count keeps it from passing for
    // one that was left.
    return _activations > 0 && (!isActive() || container()->isChanging());
}

Future<> MapEventScene::firstActivation() {
    if (_activations > 0) co_return;
    co_await Futures::next(sigActive);
    co_await Futures::later();
}

EventPtr MapEventScene::currentEvent() const {
    return eventController->getCurrentEvent();
}

EventPtr MapEventScene::eventOfChara(int eventId) const {
    const Character* character = eventController->getEventChara(eventId);
    return character ? character->event : nullptr;
}

Future<AnimBundlePtr> MapEventScene::getAnimationAnim(const std::string& file) {
    if (!map) co_return nullptr;
    try {
        // The await has to stand inside the try: an error that arrives through the future is
        // thrown here and ends as null with a warning.
        co_return co_await map->getAnimationAnim(file);
    } catch (const Error& error) {
        Log::warning("The message window has no animation: {}", error.what());
    }
    co_return nullptr;
}

// ---- Disposal

void MapEventScene::dispose() {
    // Set before anything else, so that coroutines still waiting start no further room move and do
    // not unlock the player.
    _isOver = true;
    // eventController is null when the load failed before onLoadMap made it; then there is no
    // script to wait for.
    if (!eventController || !eventController->scriptRunning()) return tearDown();

    const Future<> scriptEnd = FutureUtil::settled(eventController->currentScriptRunner());
    // Whichever comes first ends the wait: a script with 1 second left delays the teardown by
    // about that long, one with 10 left by 3 seconds. The strong reference keeps the scene alive
    // until tearDown has run.
    Futures::first(scriptEnd, Futures::delayed(SCRIPT_GRACE_SECONDS))
        .chain([] { return Futures::later(); })
        .then([scene = Ref(this)] { scene->tearDown(); });
}

void MapEventScene::tearDown() {
    // The bindings go first, so that no signal reaches a scene that is partly taken down. The null
    // checks cover a load that failed early, and finalizeUi runs only if addLayers got as far as
    // the UI container.
    cancelBindings();
    if (uiContainer) finalizeUi();
    RpgVelquinBaseScene::dispose();
    if (mapController) mapController->dispose();
    if (eventController) eventController->dispose();
    if (map && !map->parent()) map->dispose();  // It is no child of a scene that failed to load.
}

}  // namespace game
