#pragma once

#include "drive/player/Explorer.h"
#include "drive/player/Trainer.h"
#include "game/model/world/Spot.h"

namespace drive {

/// Plays the story as a patient newcomer would. It reads the game's state to decide, and acts only through `Hand`;
/// its one liberty is to move the clock on while it waits for stamina.
class Player {
public:
    explicit Player(Driver& driver) : _hand(driver), _reflexes(_hand), _trainer(_hand, _reflexes) {}

    Hand& hand() { return _hand; }
    Reflexes& reflexes() { return _reflexes; }

    /// From any screen, through the story, to the world map after that stage's first clear.
    void playUntilCleared(int stageId);
    /// From any screen, through the story and the ending, to the title screen that follows the credits.
    void playToTheEnd();
    /// From the map on the screen back to the world map, won or lost.
    void playMap();
    /// Plays on from map to map, and stops as soon as the text is on the screen. After a defeat it sets out for the
    /// stage again, as a player would.
    void playTo(const std::string& text);
    /// One run of a stage, or one visit to a town, that the world map has open.
    void playSpot(const std::function<bool(const Spot&)>& isWanted);
    /// One run of a sub-stage, entered through the world map's door. Throws unless it is won.
    void playSubStage(const game::Stage& stage);

private:
    void takeTurn();
    /// Null when the story has to be moved on in some other way than by a new spot.
    SpotPtr nextSpot() const;
    void lookForAWayOn();
    void visit(const Spot& spot, int rounds = 1, std::function<bool(const Lead&)> errand = {});
    /// From the world map into the spot's map.
    void setOutFor(const Spot& spot);
    void walkTo(const Spot& spot);
    void stepTowardsSubStage(const game::Stage& stage);
    /// The easiest open stage of a series of sub-stages.
    const game::Stage* easiestOpen(std::string_view tag) const;
    bool fetchFrom(const game::Stage& stage);
    void fetchFairy(const game::Stage& forest);
    void fetchBalls(const game::Stage& mountain, int ballId);
    void buyBalls(int ballId);
    /// Remembers the traders of the town's map on the screen.
    void noteTraders();
    void awaitStamina(const game::Stage& stage);
    void report(const Spot& spot, bool isCleared);
    /// The defeats since the last report, as play-campaign reads them.
    std::string defeats();

    Hand _hand;
    Reflexes _reflexes;
    Trainer _trainer;
    /// Of the visit in progress.
    std::optional<Explorer> _explorer;
    std::set<std::string> _townsSeen;
    int _defeatsInARow = 0;
    /// Runs of cleared stages that it means to make before it tries the one that beat it again.
    int _replaysDue = 0;
    int _searches = 0;
    /// Visits to the ghost mountain that have not brought a kind of ball, by the kind.
    std::map<int, int> _vainBallTrips;
    /// The same for visits to the trader.
    std::map<int, int> _vainPurchases;
    /// The town of the visit in progress, if it is one.
    const Spot* _townVisited = nullptr;
};

}  // namespace drive
