/*
 * Decides which of a map's events stand on it, gives each of those a character, and starts their
 * scripts. `setUp` turns doors, treasures, battles and warp points into ordinary events, so that
 * from there on one list serves them all. `updateEvents` compares that list with the requirements
 * and adds or removes characters. Signals from the map controller and the moves of characters then
 * lead to `trigger`, which refuses nothing itself: its callers ask `canTrigger` first.
 */
#include "game/command/EventController.h"

#include "game/command/Flags.h"
#include "game/command/events/EventFigures.h"
#include "game/command/events/PlacedEvents.h"
#include "game/model/DebugConfig.h"
#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/map/MapEventScene.h"
#include "kestrun/display/Toast.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

bool isRequirementMet(const EventRequirement& need) {
    const auto holds = [](const IntReq& on, const IntReq& off, bool (*test)(int)) {
        // A condition that is not enabled passes. With flag 5 as "on" and flag 6 as "off", the
        // test must hold for 5 and fail for 6.
        return (!on.enabled || test(on.value)) && (!off.enabled || !test(off.value));
    };
    if (!holds(need.gFlagOn, need.gFlagOff, Progress::isOn) || !holds(need.lFlagOn, need.lFlagOff, Flags::isLocalOn) ||
        !holds(need.stageCleared, need.stageNotCleared, Progress::hasCleared))
        return false;
    if (need.mission.enabled || need.missionComplete.enabled) return false;

    const Stage* stage = Progress::stageInPlay();
    // Without a stage in play the two stage conditions below are not looked at, and the event may
    // appear.
    if (!stage) return true;
    // `stageClear` takes precedence: when it is set, `stageNotClear` is not consulted. With
    // neither set the result is true.
    return need.stageClear ? stage->isCleared() : !(need.stageNotClear && stage->isCleared());
}

/// Unlike a character's own `look`, it turns up or down whenever the rows differ.
void turnToFace(Character* character, const MapObject* other) {
    // The new direction is stored with the event too, as `onCharaMoved` does for the characters
    // that it hears of.
    character->setDirection(MapController::getFacing(other->tile(), character->tile()));
    character->storeEventPosition();
}

}  // namespace

// Takes the map event and the map controller from the scene once, so the scene must have both
// before it makes this controller.
EventController::EventController(MapEventScene* scene)
    : _scene(scene), _mapEvent(scene->mapEvent), _mapController(scene->mapController) {}

void EventController::setUp() {
    // The placed events have to be in the list before `updateEvents` goes through it, or they
    // would get no characters in this pass.
    addPlacedEvents();
    updateEvents();
    _mapController->sigTalk.add(this, &EventController::onTalk);
    _mapController->sigOutOfReach.add(this, &EventController::onOutOfReach);
    _mapController->sigTouch.add(this, &EventController::onTouch);
    // The failure is only kept here, not reported.
    $o()->container()->sigChangeFailed.add(this, [this](const Failure& failure) { _failedChange = failure; });
}

void EventController::dispose() {
    cancelBindings();
    sigOperationAvailable.removeAll();
    sigOperationUnavailable.removeAll();
    sigEventStart.removeAll();
    sigEventEnd.removeAll();
    _currentEventSounds.clear();
}

// ---- Which events are on the map

void EventController::addPlacedEvents() {
    MapEvent& map = *_mapEvent;
    const auto add = [&](Event event) { map.events.push_back(std::make_shared<Event>(std::move(event))); };

    // Each list is moved out of the map as it is turned into events, so a second pass over the
    // same map data does not place them twice.
    for (const Door& door : std::exchange(map.doors, {})) add(DoorEvent(door, allocateEventId()));
    // Whether a chest is already open is looked up by map file and treasure id together, as the id
    // alone is not the key.
    for (const Treasure& treasure : std::exchange(map.treasures, {}))
        add(TreasureEvent(treasure, allocateEventId(),
                          UserData::current().isOpenedTreasure(map.fileName, treasure.id)));
    if (!DebugConfig::current().ignoreBattleEvent) {
        const bool isReplay = Progress::stageInPlay() && Progress::stageInPlay()->isCleared();
        // A battle marked `stageCleared` is placed only when the stage in play has been cleared
        // before; the others are placed either way.
        for (const EnemyBattle& battle : std::exchange(map.battles, {}))
            if (!battle.stageCleared || isReplay) add(EnemyBattleEvent(battle, allocateEventId()));
    }
    for (const WarpPoint& point : std::exchange(map.warpPoints, {})) add(WarpPointEvent(point, allocateEventId()));
}

void EventController::updateEvents() {
    // Activating and removing change the characters, not this list, so the loop stays valid.
    // `eraseEvent` does shorten the list and must not be called from within it.
    for (const EventPtr& event : _mapEvent->events) {
        if (!isRequirementMet(event->requirement))
            removeEvent(event);
        else if (!_eventObject.contains(event->id))
            activate(event);
    }
}

void EventController::activate(const EventPtr& event) {
    event->hitArea = TileRect{event->x, event->y, 1, 1};
    const auto character = EventFigures::createCharacter(*_mapController->map(), event, _scene->juggler());
    // This map is what `getEventChara` and `isActive` read; until the entry is there the event
    // counts as inactive.
    _eventObject[event->id] = character;
    _mapController->addObject(character);
    if (event->ghost) character->startGhost(_scene->juggler());
}

Character* EventController::getEventChara(int id) const {
    const auto found = _eventObject.find(id);
    return found == _eventObject.end() ? nullptr : found->second.get();
}

bool EventController::isActive(const EventPtr& event) const {
    const Character* character = event ? getEventChara(event->id) : nullptr;
    // The pointer is compared as well as the id, since two events can share one. If the first of
    // two events with id 7 stands on the map, the second is inactive, and removing it leaves the
    // first one's character in place.
    return character && character->event == event;
}

void EventController::removeEvent(EventPtr event) {
    if (!isActive(event)) return;
    // The controller lets go of the character before the entry is erased, because the erasure
    // drops the reference held here.
    _mapController->removeObject(getEventChara(event->id));
    _eventObject.erase(event->id);
}

// Takes its own copy of the pointer: the caller's may be an element of the very list that
// `std::erase` shifts.
void EventController::eraseEvent(EventPtr event) {
    removeEvent(event);
    std::erase(_mapEvent->events, event);
}

void EventController::changeCharacter(Character* character, int imageId, const std::string& direction) {
    EventFigures::changeCharacter(*_mapController->map(), character, imageId, direction);
}

/// The first in the order of the file.
EventPtr EventController::findActive(const std::function<bool(const Event&)>& matches) const {
    for (const EventPtr& event : _mapEvent->events)
        if (isActive(event) && matches(*event)) return event;
    return nullptr;
}

// ---- What starts them

EventPtr EventController::findDueEvent() const {
    // Only events in the player's room can start by themselves, judged by the place written in the
    // event rather than by where its character stands now.
    const RoomPtr room = playerRoom();
    if (!room) return nullptr;
    return findActive([&](const Event& event) {
        return event.isAutoBoot() && !event.script.empty() && room->tiles().contains({event.x, event.y});
    });
}

void EventController::onTalk(MapObject* object) {
    // `isActive` comes before the look into the event, since it is false for an object without
    // one.
    if (!canTrigger() || !isActive(object->event) || !object->event->isTalkBoot()) return;
    turnToFace(_mapController->player(), object);
    // An object that is not a character is not turned, but its event still runs.
    if (auto* character = as<Character>(object)) turnToFace(character, _mapController->player());
    trigger(object->event);
}

/// What would have answered a tap from beside it says why it did not.
void EventController::onOutOfReach(MapObject* object) {
    if (canTrigger() && isActive(object->event) && object->event->isTalkBoot())
        Toast::show("ここからは行けないようだ", 1.5);
}

void EventController::onTouch(MapObject* object) {
    const EventPtr event = object->event;
    if (canTrigger() && isActive(event) && event->isTouchEvent() && !event->script.empty()) trigger(event);
}

void EventController::onCharaMoved(Character* character, bool) {
    // Moves of other characters are only recorded; an event underfoot starts from the player's
    // step alone.
    if (character != _mapController->player()) return character->storeEventPosition();

    // Recorded before the check, so the player's position stays current even when a running script
    // does the moving.
    _mapEvent->setPlayerPosition(character->tile(), character->direction());
    if (!canTrigger()) return;
    const auto isUnderfoot = [&](const Event& event) {
        // Compares with the character's present tile, so an event that has wandered is met where
        // it stands. `findActive` has checked that the character exists before this is called.
        return event.isConflictBoot() && getEventChara(event.id)->tile() == character->tile();
    };
    if (const EventPtr event = findActive(isUnderfoot)) trigger(event);
}

bool EventController::canTrigger() const {
    return !scriptRunning() && !_scene->isOver();
}

void EventController::trigger(const EventPtr& event) {
    // The next check waits for the script to complete, since `canTrigger` is false while one is
    // running.
    runScript(event).then(this, [this] { checkAndRunEvent(); });
}

}  // namespace game
