#pragma once

#include <functional>
#include <vector>

#include "game/display/map/Map.h"
#include "game/display/map/objects/Character.h"
#include "platform/core/Numbers.h"

namespace game {

struct Spot;

/// What a walk fails with when a touch has sent the player elsewhere.
class WalkInterrupted : public Error {
public:
    WalkInterrupted() : Error("The walk was interrupted") {}
};

/// Runs the objects of one map: places, animates and sorts them, walks them, and moves the view.
/// Each group below has a source file of its own. A speed runs from -3, the slowest, to 2.
class MapController : public Animatable {
public:
    static constexpr double ANIMATE_SEC = 0.33;
    static constexpr int WALK_SPEED = 1;
    static constexpr int FASTEST_SPEED = 2;
    /// From the goal back to the first step, without the start.
    using Path = std::vector<PointInt>;

    explicit MapController(Map* map) : _map(map) {}

    // ---- Objects

    /// Sorts the layers and focuses the player.
    void init();
    /// Runs inside that clock from now on, and listens for touches.
    void start(Juggler* parentClock);
    /// Running steps never complete.
    virtual void dispose();
    void advanceTime(double seconds) override;
    bool finished() const override { return _isDisposed; }

    Map* map() const { return _map; }
    Character* player() const { return _player; }
    /// Adds it, and hands it the focus of the old player, who stays on the map.
    void setPlayer(Character* player);
    /// Holds for the whole party, and from map to map.
    static bool playerVisible();
    void setPlayerVisible(bool visible);
    /// The same between maps.
    static void rememberPlayerVisible(bool visible);

    /// False when its layer holds it already.
    bool addObject(MapObject* object);
    void removeObject(MapObject* object);
    /// Stands the object on its tile.
    static void updatePosition(MapObject* object);
    void updateZOrder();
    /// On the screen; (0, 0) for null.
    Point calcEmotionGlobalPoint(const Character* character) const;

    /// They walk behind the player, in this order, and block nobody.
    std::vector<Ref<Character>> followers;
    /// While this is off, nobody steps on the spot.
    bool animateObject = true;

    // ---- Steps

    static double stepSeconds(int speed);
    /// Whether an object other than `except` blocks the tile.
    bool isHitEvent(int x, int y, const MapObject* except = nullptr) const;
    Passage getPassageAt(int x, int y, const MapObject* except = nullptr) const;

    /// One tile; false, on the next frame, when the way is barred.
    Future<bool> move(Ref<MapObject> object, int direction, int speed);
    /// One `move` after the other, barred ones included.
    Future<> moves(Ref<MapObject> object, std::vector<int> directions, int speed);
    /// Straight ahead through everything, without the followers and the view.
    Future<> simpleMoves(Ref<MapObject> object, int direction, int count, int speed);
    /// Each follower takes one step towards the one ahead of it.
    Future<> followPlayer(const MapObject* leader, int speed);
    /// Set when any step starts, and cleared when any ends.
    bool moving() const { return _moving; }

    /// Walls and objects bar nobody.
    bool anywherePass = false;
    /// The player has stepped onto a floor that hurts this much. The step ends with the future, if there is one.
    std::function<Future<>(int damage)> damageCallback;
    /// With whether it was the character's first step.
    Signal<Character*, bool> sigCharaMoved;

    // ---- The view

    /// `x` and `y` are tiles, and may have fractions.
    Future<> setCenter(bool isPlayer, double x, double y, double seconds = 0);
    /// The view follows the object from now on, unless `scrollLock` is on.
    Future<> setFocus(MapObject* object, double seconds = 0);
    MapObject* focusObject() const { return _focusObject; }
    /// Leads the view away, one tile a direction, until `scrollReturn`.
    Future<> scrollScreen(std::vector<int> directions, int speed);
    Future<> scrollReturn();

    bool scrollLock = false;

    // ---- Walks and touches

    bool playable() const { return _playable; }
    /// Whether touches walk the player. Turning it off ends a walk after its step.
    void setPlayable(bool playable);

    /// Along a found path; true when its last step was taken. With `nearGoal`, a barred goal is reached beside it.
    Future<bool> moveTo(PointInt tile, int speed = WALK_SPEED, bool inVisibleRect = true, bool nearGoal = false);
    /// Now, or as soon as the running step has ended.
    void interruptMoveTo(PointInt tile, bool nearGoal = false);
    /// Where a room's exit leads on to a spot, which only the world map's do.
    virtual Future<> moveToSpot(std::shared_ptr<Spot> spot, bool showPanel = true);
    /// From the player's tile, round harmful floor where that is possible.
    virtual Path findPath(PointInt tile, bool inVisibleRect = true, bool nearGoal = false) const;
    /// Walks `path`.
    Future<bool> movePath(Ref<Character> character, int speed);
    /// Sideways before up and down; NONE on the same tile.
    static int getDirection(PointInt target, PointInt from);
    /// Up and down before sideways.
    static int getFacing(PointInt target, PointInt from);
    /// Whether a path may enter the tile.
    bool isPassage(PointInt tile, std::optional<PointInt> from = {}, bool inVisibleRect = true) const;
    bool isPassageAll(PointInt tile, std::optional<PointInt> from = {}) const { return isPassage(tile, from, false); }
    void recPos() { _recordedTile = _player->tile(); }
    /// Walks back to where `recPos` was called.
    Future<> returnPos();

    /// The rest of the walk in progress.
    Path path;
    /// A walk has ended beside the object that was tapped last.
    Signal<MapObject*> sigTalk;
    /// The object tapped last stands where no way leads beside it.
    Signal<MapObject*> sigOutOfReach;
    /// An object with `touchEvent` was tapped; only on the world map.
    Signal<MapObject*> sigTouch;
    /// With the point of the screen, for every tap and every step towards a held finger.
    Signal<Point> sigTouchDestination;

protected:
    /// How far beside an object a tap still finds it, in map units.
    static constexpr double TAP_MARGIN = 8;

    virtual void onTouch(const TouchEvent& event);
    /// Null when the touch is on nothing that has a script.
    MapObject* getTouchObject(const Touch& touch) const;

    /// What the last tap found.
    WeakRef<MapObject> touchObj;

private:
    struct Goal {
        PointInt tile;
        bool nearGoal = false;
    };

    std::vector<ObjectLayer*> objectLayers() const;
    ObjectLayer* layerOf(const MapObject* object) const;
    /// Its place among the followers.
    std::optional<int> followerIndex(const DisplayObject* object) const;
    int depthOf(const DisplayObject& object) const;

    /// `moving` alone does not tell: another object's step may have ended in the middle of the player's.
    bool isPlayerHeldBack() const { return _moving || (_playerSlide && !_playerSlide.isCompleted()); }
    bool canStep(const MapObject* object, int direction) const;
    Future<bool> step(Ref<MapObject> object, int direction, int speed);
    void beginSteps(MapObject* object, int direction);
    OTween& slide(MapObject* object, int direction, int speed);
    void enterNextTile(MapObject* object, int direction);
    void settle(MapObject* object, bool isFirstStep);

    Future<> scrollTo(Point target, bool isPlayer, double seconds);
    void jumpViewTo(Point target, bool isPlayer);
    void announceScroll(Point target, bool isPlayer, double seconds);
    void followFocus();

    void onTap(const Touch& touch);
    Future<> touchMove();
    std::array<int, 2> directionsTowards(Point screenPoint) const;
    bool takePendingGoal();

    Ref<Map> _map;
    Ref<Character> _player;
    const Ref<OJuggler> _juggler = make<OJuggler>();
    double _animationSeconds = 0;
    bool _moving = false;
    bool _isDisposed = false;
    Future<> _playerSlide;
    /// The slide, and then the blink of a harmful floor.
    Future<bool> _playerStep;

    WeakRef<MapObject> _focusObject;
    WeakRef<MapObject> _focusBeforeScroll;
    std::vector<int> _scrolledDirections;

    bool _playable = true;
    /// A walk that finds another number here has been replaced.
    int _latestWalk = 0;
    std::optional<Point> _holdPoint;
    Millis _touchStart = 0;
    Future<> _holdWalk;
    std::optional<Goal> _pendingGoal;
    std::optional<PointInt> _recordedTile;
};

}  // namespace game
