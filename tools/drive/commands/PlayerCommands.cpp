/*
 * Puts the automatic player behind script commands. Some send it off to play up to a goal, while
 * those that begin with "player" play nothing and only change its hand or reflexes, so a script
 * gives them before the play they are to shape.
 */
#include <sstream>

#include "drive/commands/CommandSets.h"
#include "drive/player/Player.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageHolder.h"

namespace drive {
namespace {

// Passes in silence when the flag is on.
void expectFlag(Driver& driver, const Arguments& arguments) {
    if (!loadedRecord(driver).gflags.get(arguments.integer(0))) throw Error("the flag is off");
}

void playSubStage(Driver& driver, const Arguments& arguments) {
    loadedRecord(driver);
    // An unknown ID and the ID of a stage that is no sub-stage end in the same error, so the
    // player gets only a real sub-stage.
    const game::Stage* stage = StageHolder::get(arguments.integer(0));
    if (!stage || !stage->isSubStage()) throw Error("there is no such sub-stage");
    driver.player().playSubStage(*stage);
}

}  // namespace

Commands playerCommands() {
    using Args = const Arguments&;
    return {
        {"play-until STAGE", [](Driver& driver, Args args) { driver.player().playUntilCleared(args.integer(0)); }},
        {"play-until-ending", [](Driver& driver, Args) { driver.player().playToTheEnd(); }},
        {"play-stage ID",
         [](Driver& driver, Args args) {
             // The predicate refers to the command's arguments, so it must not outlive this call.
             // The kind of spot is tested before its ID.
             driver.player().playSpot(
                 [&](const Spot& spot) { return spot.isStage() && spot.stageId == args.integer(0); });
         }},
        {"play-town NAME",
         [](Driver& driver, Args args) {
             driver.player().playSpot([&](const Spot& spot) { return spot.isTown() && spot.name() == args.text(0); });
         }},
        {"play-sub-stage ID", playSubStage},
        {"expect-flag N", expectFlag},
        {"play-map", [](Driver& driver, Args) { driver.player().playMap(); }},
        {"play-to TEXT", [](Driver& driver, Args args) { driver.player().playTo(args.text(0)); }},
        {"player films", [](Driver& driver, Args) { driver.player().hand().films = true; }},
        {"player restarts", [](Driver& driver, Args) { driver.player().hand().restartsAtNewScenes = true; }},
        {"player names-blind", [](Driver& driver, Args) { driver.player().reflexes().nameBlind(); }},
        {"player types NAMES",
         [](Driver& driver, Args args) {
             std::istringstream names(args.text(0));
             // Splits at white space and adds to the names already there: "A B" appends A, then B,
             // and no single name can hold a space.
             for (std::string name; names >> name;) driver.player().reflexes().namesToType.push_back(name);
         }},
        {"player restarts-always", [](Driver& driver, Args) { driver.player().hand().restartsAtEveryChange = true; }},
    };
}

}  // namespace drive
