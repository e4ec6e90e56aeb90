#pragma once

#include <map>
#include <string>

#include "game/model/Prelude.h"
#include "game/model/event/MapEvent.h"
#include "orvel/async/Future.h"
#include "platform/audio/Sound.h"

namespace game {

class Character;
class MapController;
class MapEventScene;
class MapObject;

struct CheckAndRunEventResult {
    int runEventNum = 0;
};

enum class RoomMoveResult {
    NO_EXIT,
    /// The exit was not reached, or it ended the map.
    NOT_ENTERED,
    WARPED,
    ENTERED,
};

/// Runs the events of one map: shows those whose requirements hold, starts them by their trigger, plays one script at
/// a time, and leads the party from room to room.
class EventController : public Object {
public:
    /// The scene has its map and its map controller already.
    explicit EventController(MapEventScene* scene);
    void dispose();

    // ---- Events

    /// -1, -2, -3 and so on.
    int allocateEventId() { return _sequentialEventId--; }
    /// After any change to flags, members or events.
    void updateEvents();
    /// Null unless the event is active.
    Character* getEventChara(int id) const;
    /// Takes it off the map until the next `updateEvents`.
    void removeEvent(EventPtr event);
    /// For good.
    void eraseEvent(EventPtr event);
    /// Gives an event's character another picture; only a fixed one takes the facing too.
    void changeCharacter(Character* character, int imageId, const std::string& direction);
    /// Records where the character stands, and starts the event that the player has stepped on.
    void onCharaMoved(Character* character, bool isFirstStep);

    // ---- Scripts

    /// Fails with "running" while another script runs. A command that fails ends the script and fails the future.
    Future<> runScript(EventPtr event);
    /// Runs the AUTO events of the player's room until none is due, or one has failed.
    Future<CheckAndRunEventResult> checkAndRunEvent();
    /// Its commands run without an event, and so without labels.
    Future<> runStartUpScript();

    bool scriptRunning() const { return static_cast<bool>(_currentScriptRunner); }
    const Future<>& currentScriptRunner() const { return _currentScriptRunner; }
    const EventPtr& getCurrentEvent() const { return _currentEvent; }
    /// The last label of that name comes next; without one the script goes on.
    void jumpToLabel(const std::string& name);
    /// Of the first label of that name, or -1.
    int getIndexAtLabel(const std::string& name) const;
    /// The running command is the last.
    void endScript();

    /// From the sound folder, kept for the running script. Null, and reported, when the file is missing.
    Sound* getSound(const std::string& name);
    /// In the install directory; a ".mld" stands for the ".mp3" of the same name.
    static std::string soundPath(const std::string& name);

    Signal<const EventPtr&> sigEventStart;
    Signal<const EventPtr&> sigEventEnd;
    /// A script has taken over the map, and the player may act again.
    Signal<> sigOperationUnavailable;
    Signal<> sigOperationAvailable;
    /// A script broke off; whatever it had dimmed or stopped is to be put right.
    Signal<> sigScriptFailed;

    // ---- Rooms

    /// Walks the party through the current room's exit on that side.
    Future<RoomMoveResult> moveRoom(int direction, bool onMovedCheckScript = true);
    /// Makes the room current, and centres the view on it.
    Future<> roomCenter(bool isPlayer, RoomPtr room, double seconds = 0, int fromDirection = Direction::NONE);
    /// Null where the player stands outside every room.
    RoomPtr playerRoom() const;

    RoomPtr curRoom;
    Signal<> sigDoneSaveAfterMove;

protected:
    void setUp() override;

private:
    void addPlacedEvents();
    void activate(const EventPtr& event);
    EventPtr findActive(const std::function<bool(const Event&)>& matches) const;
    bool isActive(const EventPtr& event) const;
    bool canTrigger() const;
    EventPtr findDueEvent() const;
    void onTalk(MapObject* object);
    void onOutOfReach(MapObject* object);
    void onTouch(MapObject* object);
    void trigger(const EventPtr& event);

    Future<> playScript(EventPtr event, Completer<> run);
    void preloadSounds(const Script& script);
    void announceTakeover(const EventPtr& event);
    void reportFailure(const std::string& place, const Failure& error);
    void giveBackControls();

    Future<> warpByRoute(RoomRoute route);
    Future<> enterRoom(RoomPtr room, int direction, std::shared_ptr<Spot> targetSpot);
    Future<> saveLater();

    WeakRef<MapEventScene> _scene;
    MapEventPtr _mapEvent;
    Ref<MapController> _mapController;
    int _sequentialEventId = -1;
    /// The figures of the active events, by event id.
    std::map<int, Ref<Character>> _eventObject;

    EventPtr _currentEvent;
    int _nextCommandIndex = 0;
    Future<> _currentScriptRunner;
    std::map<std::string, Ref<Sound>> _currentEventSounds;
    bool _isFirstCheck = true;
    /// Why the last change of scene failed: the load that failed has told of its own files.
    std::optional<Failure> _failedChange;
};

}  // namespace game
