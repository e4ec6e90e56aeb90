#pragma once

#include "game/hint/Hint.h"
#include "game/scenes/world/ReadyAdventureSceneView.h"

namespace game {

/// The panel through which every stage is started and every town entered.
class SpotInfoDisplay : public Sprite {
public:
    /// Over the world map it has a backdrop and a return button of its own.
    explicit SpotInfoDisplay(SpotPtr shown, bool darken = true, bool returnButton = true);

    void refreshStatus();
    void refreshTreasureStatusDisplay();

    const SpotPtr spot;
    Ref<ReadyAdventureSceneView> view;
    /// Not for a town.
    Signal<const Stage*> sigStartStage;
    Signal<> sigChangePartyMembers;
    Signal<> sigStartYurubeHelp;
    /// It has taken itself off the screen.
    Signal<> sigRemoved;

private:
    void close();
    void addHintSignboard();
    void showHints(const HintList& hints);
    void addDeveloperButton();
    Future<> onPushEditButton(int slot);
    void editSupporters();

    /// When one fails, the player is told why.
    bool passesStartChecks();
    bool hasParty();
    /// Whether the stage lets this party in now, for its price.
    bool admitsParty();
    void shortOfStamina();
    void start();
    void setOff();
    Future<> onPushRestart1F(int floorNumber);

    /// Null for a town.
    const Stage* const _stage;
};

}  // namespace game
