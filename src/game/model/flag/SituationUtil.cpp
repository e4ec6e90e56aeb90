/*
 * Translates story flags, cleared stages and the place in play into yes-or-no answers. Most go
 * through Progress, and the two about building the town also ask TownHelper for the town's level.
 * Nothing is stored, so the methods can be called in any order, and a change of a flag shows in
 * the next answer.
 */
#include "game/model/flag/SituationUtil.h"

#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/TownHelper.h"

namespace game {
namespace {

constexpr int TOWN_LEVEL_OF_THE_SHIP = 5;

}  // namespace

bool SituationUtil::unlockStrengthen() {
    return Progress::isOn(FlagId::UNLOCK_STRENGTHEN);
}

bool SituationUtil::doneExplainStrengthen() {
    return Progress::isOn(FlagId::DONE_EXPLAIN_STRENGTHEN);
}

// Shares one flag with selling, disassembling and the use of strengthening items, so all of them
// open at the same moment.
bool SituationUtil::unlockEvolution() {
    return doneExplainStrengthen();
}

bool SituationUtil::unlockSell() {
    return doneExplainStrengthen();
}

bool SituationUtil::unlockDisassemble() {
    return doneExplainStrengthen();
}

bool SituationUtil::unlockUseStrengthenItem() {
    return doneExplainStrengthen();
}

bool SituationUtil::nowTutorialEvolution() {
    return Progress::isBetween(FlagId::START_TUTORIAL_EVOLUTION, FlagId::COMPLETE_TUTORIAL_EVOLUTION);
}

// Starts with the very flag that ends nowTutorialEvolution, so the two are never true together.
bool SituationUtil::aimForHero() {
    return Progress::isBetween(FlagId::COMPLETE_TUTORIAL_EVOLUTION, FlagId::UNLOCK_HERO_AND_KENJA);
}

bool SituationUtil::unlockLuckyEffects() {
    return Progress::hasCleared(5);
}

bool SituationUtil::unlockHint() {
    return Progress::hasCleared(8);
}

bool SituationUtil::unlockSubStage() {
    return Progress::hasCleared(9);
}

bool SituationUtil::unlockAlwayDailySellBall() {
    return Progress::hasCleared(108);
}

bool SituationUtil::unlockHigawariShop() {
    return Progress::isOn(FlagId::UNLOCK_DAILY_SHOP);
}

bool SituationUtil::unlockBallPresent() {
    return Progress::isOn(FlagId::DONE_RUDE_METAL_INTRO);
}

// DONE_YURUBE_HELP ends this phase and is also the start flag of needSupporterHelp, so the two
// helps follow each other without overlapping.
bool SituationUtil::needYurubeHelp() {
    return Progress::isBetween(FlagId::DONE_REMOVE_PIRUKE_AT_SUZAKU, FlagId::DONE_YURUBE_HELP);
}

bool SituationUtil::needSupporterHelp() {
    return Progress::isBetween(FlagId::DONE_YURUBE_HELP, FlagId::DONE_EXPLAIN_SUPPORTER);
}

bool SituationUtil::existYurubeAndNoPiruke() {
    return Progress::isOn(FlagId::EXIST_YURUBE) && !Progress::isOn(FlagId::EXIST_PIRUKE);
}

bool SituationUtil::existPirukeAndYurube() {
    return Progress::isOn(FlagId::EXIST_YURUBE) && Progress::isOn(FlagId::EXIST_PIRUKE);
}

bool SituationUtil::isBuildingTownBeforeShip() {
    // The flag is tested first, so the town member is only fetched once it is on. Level 4 counts
    // as before the ship and level 5 as after it.
    return Progress::isOn(FlagId::DONE_GIVE_FUNADAIKU) && TownHelper::townMember()->level < TOWN_LEVEL_OF_THE_SHIP;
}

bool SituationUtil::isBuildingTownAfterShip() {
    // Tests for equality: at a level above 5 neither this method nor isBuildingTownBeforeShip is
    // true.
    return Progress::isOn(FlagId::DONE_GIVE_FUNADAIKU) && TownHelper::townMember()->level == TOWN_LEVEL_OF_THE_SHIP;
}

bool SituationUtil::enableRudeSupporter() {
    constexpr int FIRST_STAGE = 22;
    constexpr int LAST_STAGE = 33;
    const Stage* stage = Progress::stageInPlay();
    // The null test must come first, because there is no stage in a town or outside play. Both
    // ends of the range count: 22 and 33 pass, 21 and 34 do not.
    return stage && Progress::isOn(FlagId::DONE_GIVE_FUNADAIKU) && stage->id >= FIRST_STAGE && stage->id <= LAST_STAGE;
}

// Decides by the name of the event file in play, so renaming one of these files means changing it
// here too. Other files never block leaving.
bool SituationUtil::disableGiveupAtTitle() {
    constexpr int DONE_FIRST_VISIT_TO_RUDE = 405;
    const StageState* state = Progress::stageState();
    // Without a map event there is no file name to compare.
    if (!state || !state->mapEvent) return false;
    const std::string& file = state->mapEvent->fileName;
    if (file == "town4_rude_lv1.event") return !Progress::isOn(DONE_FIRST_VISIT_TO_RUDE);
    const bool inMonstil = file == "town5_monstil.event";
    // Holds for the town map only; the b1f map does not depend on this flag.
    if (inMonstil && !Progress::isOn(FlagId::CLEAR_SPOT_MONSTIL)) return true;
    // Once the town is cleared, both maps still block leaving as long as EXIST_RANBOU is on.
    return (inMonstil || file == "town5_monstil_b1f.event") && Progress::isOn(FlagId::EXIST_RANBOU);
}

}  // namespace game
