#pragma once

namespace game {

/// What the player has unlocked and where the story stands, answered afresh from the live record.
class SituationUtil {
public:
    SituationUtil() = delete;

    static bool unlockStrengthen();
    static bool doneExplainStrengthen();
    static bool unlockEvolution();
    static bool unlockSell();
    static bool unlockDisassemble();
    static bool unlockUseStrengthenItem();
    static bool nowTutorialEvolution();
    /// The first evolution is done, and the hero and the sage are still locked.
    static bool aimForHero();

    static bool unlockLuckyEffects();
    static bool unlockHint();
    static bool unlockSubStage();
    static bool unlockAlwayDailySellBall();
    static bool unlockHigawariShop();
    static bool unlockBallPresent();

    static bool needYurubeHelp();
    static bool needSupporterHelp();
    static bool existYurubeAndNoPiruke();
    static bool existPirukeAndYurube();

    /// Residents of the town Rude come to help in the stage in play.
    static bool enableRudeSupporter();
    static bool isBuildingTownBeforeShip();
    static bool isBuildingTownAfterShip();

    /// The town in play is in the middle of a story, so the title menu must not let the player leave it.
    static bool disableGiveupAtTitle();
};

}  // namespace game
