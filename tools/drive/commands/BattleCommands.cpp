/*
 * Commands that open battles, act in them and prepare the fighters. Those that open a battle fill
 * a `BattleSceneData` and hand it to `pushBattle`, which sees to a stage before it pushes the
 * scene. Those that act in a battle look up the scene on the screen afresh and fail when it is not
 * there. Those that prepare fighters go through `loadedRecord` first, so that their changes come
 * after the save has been read. Slots and enemies are counted from 1 in a script and from 0 in the
 * game.
 */
#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/NameImageHolder.h"

namespace drive {
namespace {

/// What a battle returns to when no map has called it.
class BattleLobby : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
};

std::vector<int> enemyIdsIn(const std::string& text) {
    const Arguments words(Arguments::split(text));
    std::vector<int> ids;
    for (std::size_t index = 0; index < words.size(); ++index) ids.push_back(words.integer(index));
    return ids;
}

// Outside a stage it first puts a lobby in place of the current scene and starts stage 1, so that
// the battle has a stage under way and a scene beneath it. Within a stage the battle goes straight
// on top of the current scene.
void pushBattle(Driver& driver, const std::shared_ptr<BattleSceneData>& data) {
    if (!loadedRecord(driver).isPlayingStage()) {
        takeRoute(driver, [] { $o()->container()->replaceScene<BattleLobby>(); });
        $userData().startStage($master().getStageById(1));
    }
    NameImageHolder::createForParty();
    takeRoute(driver, [&] { $o()->container()->pushScene(Scenes::battle(data)); });
}

// Serves both forms of the command: only the one with `behind` has a second argument, whose
// enemies take the second place in the party info.
void openBattle(Driver& driver, const Arguments& arguments) {
    const auto data = std::make_shared<BattleSceneData>(BattleSceneData{.enableEscape = true, .allowLose = true});
    data->enemyPartyInfo = {enemyIdsIn(arguments.text(0)), enemyIdsIn(arguments.size() > 1 ? arguments.text(1) : "")};
    pushBattle(driver, data);
}

/// As a boss's battle: no escape succeeds, and the enemies have so many times their HP.
void openCorneredBattle(Driver& driver, const Arguments& arguments) {
    const auto data = std::make_shared<BattleSceneData>(
        BattleSceneData{.enableEscape = false, .hpCorrection = arguments.number(1), .allowLose = true});
    data->enemyPartyInfo = {enemyIdsIn(arguments.text(0)), {}};
    pushBattle(driver, data);
}

const BattleScene& battleOnScreen() {
    const auto* scene = as<BattleScene>($o()->container()->currentScene());
    if (!scene) throw Error("there is no battle");
    return *scene;
}

void tapNextPage(Driver& driver, const Arguments&) {
    driver.phone().tap(battleOnScreen().ui->view->StatusComponentView_->NextButton_->globalBounds().center());
}

void tapEnemy(Driver& driver, const Arguments& arguments) {
    // The list is fetched anew for each command, so a number may mean another enemy once the list
    // has changed.
    const Ref<EnemySprite> enemy = battleOnScreen().space->getAliveFrontEnemySprite().at(arguments.integer(0) - 1);
    // The tap area may not be visible yet, so it gets two seconds to appear before its centre is
    // tapped.
    driver.until([&] { return enemy->touchQuad->visible(); }, "the enemy's tap area", 2);
    driver.phone().tap(enemy->touchQuad->globalBounds().center());
}

/// The controller of the battle on the screen, if it is still undecided there.
const BattleController* undecidedBattle() {
    const auto* scene = as<BattleScene>($o()->container()->currentScene());
    if (!scene || !scene->controller || scene->controller->isEnd()) return nullptr;
    return scene->controller.get();
}

/// A battle lasts as long as its draws make it, so it is awaited turn by turn: each has a minute to end.
void awaitVictory(Driver& driver) {
    // Noted before the wait, as afterwards the battle is decided either way. A battle that was
    // already decided, or not there, when the command began is not judged below.
    const bool wasOnScreen = undecidedBattle() != nullptr;
    while (undecidedBattle()) {
        const int turn = $battle().turn;
        // Also ends when the battle is decided within the turn, since the turn number may then
        // never change. Each pass starts a new time limit, so a long battle does not fail as long
        // as its turns advance.
        driver.until([&] { return !undecidedBattle() || $battle().turn != turn; },
                     fmt::format("the end of turn {}", turn));
    }
    // With a victory, or without an enemy party to ask, there is nothing to report. Otherwise the
    // error lists an id and the remaining HP for each enemy.
    if (!wasOnScreen || !$battle().enemyParty || $battle().checkWin()) return;
    std::string enemies;
    for (const EnemyPtr& enemy : $battle().enemyParty->enemys())
        enemies += fmt::format(" {} {}", enemy->info()->id, enemy->hp);
    throw Error(fmt::format("the battle has ended in turn {} without a victory, the enemies keeping their HP:{}",
                            $battle().turn, enemies));
}

/// Which items drop is up to chance, and each has a popup.
void takeSpoils(Driver& driver, const Arguments&) {
    HeadlessPhone& phone = driver.phone();
    awaitVictory(driver);
    // The text about the money marks the end of the spoils. Each round waits for either that or an
    // item's popup; if both show, the popup is closed first.
    while (!phone.shows("発見したお金")) {
        driver.until([&] { return phone.shows("持っていた") || phone.shows("発見したお金"); }, "the spoils");
        if (!phone.shows("持っていた")) break;
        phone.tap("OK");
        // Gives the closed popup time to go, or its text could be taken for that of the next one.
        phone.wait(0.5);
    }
}

// Shared by `party` and `supporter`, whose arguments are SLOT, NAME, JOB and LEVEL from index 0
// on; the slot is left to the caller. The job is checked before anything is created, so an unknown
// one adds no member.
MemberPtr addFighter(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    const Job* job = JobHolder::get(arguments.integer(2));
    if (!job) throw Error("there is no job " + arguments.text(2));
    const MemberPtr member = DiagnoseService::current().debugCreate(arguments.text(1), job, arguments.integer(3));
    member->ballId = 0;  // Only a creature of a crystal ball can evolve.
    record.addMember(member, false, true);
    return member;
}

void putInParty(Driver& driver, const Arguments& arguments) {
    const int memberId = addFighter(driver, arguments)->memberId;
    // Slot 1 of the script is index 0 here.
    UserData::current().setPartyMemberId(memberId, arguments.integer(0) - 1);
}

void putAmongSupporters(Driver& driver, const Arguments& arguments) {
    const MemberPtr member = addFighter(driver, arguments);
    UserData::current().setSupporter(member, arguments.integer(0) - 1);
}

void rememberName(Driver& driver, const Arguments& arguments) {
    // Called just for its wait; the record itself is not needed.
    loadedRecord(driver);
    // The command has the name before the job, while `add` takes the job first.
    DiagnoseService::current().getAlreadyInputNames().add(arguments.integer(1), arguments.text(0));
}

MemberPtr partyMemberIn(Driver& driver, const Arguments& arguments) {
    return loadedRecord(driver).partyMembers().at(arguments.integer(0) - 1);
}

// Reads the second argument, so it fits commands whose first one is the slot.
const Skill* skillNamedBy(const Arguments& arguments) {
    const Skill* skill = $master().getSkillById(arguments.integer(1));
    if (!skill) throw Error("there is no skill " + arguments.text(1));
    return skill;
}

void teachSkill(Driver& driver, const Arguments& arguments) {
    const MemberPtr member = partyMemberIn(driver, arguments);
    member->learnSkill(skillNamedBy(arguments));
}

void addIndividuality(Driver& driver, const Arguments& arguments) {
    const MemberPtr member = partyMemberIn(driver, arguments);
    member->individualities.emplace_back(LearnedSkill(skillNamedBy(arguments), 1));
    // The entry went straight into the list, so the parameters are refreshed after it.
    member->refreshParameters();
}

}  // namespace

Commands battleCommands() {
    using Args = const Arguments&;
    // The words in capitals are the arguments, numbered from 0 in the order they stand: in `open
    // cornered battle IDS hp TIMES`, TIMES is number 1. Reordering them in a row means changing
    // the indices in its function.
    return {
        {"open battle IDS", openBattle},
        {"open battle IDS behind IDS", openBattle},
        {"open cornered battle IDS hp TIMES", openCorneredBattle},
        {"tap-enemy N", tapEnemy},
        {"tap-page", tapNextPage},
        {"take-spoils", takeSpoils},
        {"party SLOT NAME JOB LEVEL", putInParty},
        {"supporter SLOT NAME JOB LEVEL", putAmongSupporters},
        {"remember NAME JOB", rememberName},
        {"teach SLOT SKILL", teachSkill},
        {"individuality SLOT SKILL", addIndividuality},
        {"set hp SLOT N", [](Driver& driver, Args args) { partyMemberIn(driver, args)->setHp(args.integer(1)); }},
        {"set mp SLOT N", [](Driver& driver, Args args) { partyMemberIn(driver, args)->setSp(args.integer(1)); }},
        {"set cheer N", [](Driver& driver, Args args) { loadedRecord(driver).setPirukeSkillPoint(args.integer(0)); }},
    };
}

}  // namespace drive
