#pragma once

#include <set>

#include "drive/Driver.h"
#include "drive/player/Sight.h"
#include "game/model/event/PointInt.h"

namespace drive {

/// Thrown through whatever the player was doing when the game has been restarted, or a lesson has led elsewhere.
struct Interrupted : Error {
    Interrupted() : Error("the player has been interrupted") {}
};

/// The player's only way into the game. Between gestures it keeps watch: for defects, and for a screen that is stuck.
class Hand {
public:
    explicit Hand(Driver& driver) : _driver(driver) {}

    Driver& driver() const { return _driver; }

    void wait(double seconds);
    void tap(Point point);
    void back();
    // These give false, and do nothing, when it cannot be reached.
    /// Scrolls its list to it first.
    bool tap(Ref<DisplayObject> object);
    /// A button whose label begins so.
    bool push(std::string_view label);
    bool tapTile(PointInt tile);
    /// Why `tapTile` cannot reach the tile: what takes the touch at its middle, or that the tile is out of sight.
    std::string whatKeepsFrom(PointInt tile) const;

    /// Closes and launches the game on the first sight of each scene at each point of the story.
    bool restartsAtNewScenes = false;
    /// Closes and launches the game whenever the scene or the map changes, unless it has been closed in that scene with
    /// the story, the roster, the experience, the money and the items as they are now. Fails when a relaunch has lost
    /// a cleared stage.
    bool restartsAtEveryChange = false;
    /// Takes a screenshot of each kind of screen.
    bool films = false;

private:
    void keepWatch();
    void checkForDeadEnd();
    void film();
    void restartAtChanges();

    Driver& _driver;
    std::string _screen;
    double _secondsUnchanged = 0;
    std::set<std::string> _restartedAt;
    std::set<std::string> _filmed;
    std::string _place;
    std::set<std::string> _restartMoments;
    std::optional<int> _clearedBeforeRestart;
};

}  // namespace drive
