/*
 * Carries out the script commands that change what the player owns and who is in the party, and
 * opens the windows that belong to them. Gifts and finds are written to the user data first and
 * only then shown, so a window merely reports what has already happened. Crafting and handing over
 * a member wait for the player instead, and then jump to a success or a failure label. The helpers
 * at the top turn unknown names into a FormatError, mostly before anything has been changed or
 * hidden.
 */
#include "game/command/Flags.h"
#include "game/command/execute/Execute.h"
#include "game/command/shows/CompanionExp.h"
#include "game/command/shows/MemberChoice.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/flag/FlagId.h"
#include "game/model/item/ItemInfoRecipe.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/Member.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/MapHud.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/task/item/ShowBlacksmithTask.h"
#include "game/task/item/ShowMakeWindowTask.h"
#include "game/task/popup/GetPopupTasks.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

// Turns a failed lookup into an exception, so callers can use the reference without a null check.
const ItemInfo& itemNamed(const std::string& refName) {
    const ItemInfo* item = $master().getItemInfoByRefName(refName);
    if (!item) throw FormatError("There is no item " + refName);
    return *item;
}

/// For the tall windows of crafting, whose backdrop the footer would show through.
void setFooterAside(MapEventScene& scene, bool aside) {
    if (scene.ui) scene.ui->setFooterAside(aside);
}

/// For the smith's list, which also reaches the top of the screen, where its first row would half cover the party's
/// status. The footer comes back only under a header that shows.
void setHudAside(MapEventScene& scene, bool aside) {
    if (!scene.ui) return;
    if (aside) scene.ui->setFooterAside(true);
    scene.ui->setHeaderAside(aside);
    if (!aside) scene.ui->setFooterAside(false);
}

/// Throws for a treasure that holds nothing known, so it is made before the find is recorded.
Ref<GetTreasurePopupTask> createFindPopup(const Treasure& treasure) {
    Sprite* layer = $o()->topLayer();
    // An unknown item name throws as well, through itemNamed, and so also before anything has been
    // recorded.
    if (treasure.isMoney()) return make<ShowGetGoldWindowTask>(layer, treasure.money, "ゴールド発見！");
    if (treasure.isCrystal()) return make<ShowGetCrystalWindowTask>(layer, treasure.crystal, "クリスタル発見！");
    if (!treasure.isItem()) throw FormatError("There is no treasure type " + std::to_string(treasure.treasureType));
    return make<ShowGetItemWindowTask>(layer, Item::create(itemNamed(treasure.item).rawId, 1), "アイテム発見！");
}

// Sets the flag that OpenTreasure tests, and saves at once, so that an explanation already given
// is not repeated after the game is loaded again. Both happen in the signal's handler, without
// waiting for the task to finish.
Future<> explainFinds() {
    const auto step = make<ShowHintWindowTask>(nullptr, HintContentSystem::buildStageItemHint);
    step->sigShowHint.add([] {
        Flags::global().set(FlagId::DONE_EXPLAIN_FIND_ITEM);
        $userData().save();
    });
    return step->start();
}

// Keeps the order of the command's names. One unknown name fails the whole command, so the result
// holds no null and titleAskingFor can dereference every entry.
std::vector<const Job*> getJobs(const cmd::HitogataSelect& command) {
    std::vector<const Job*> jobs;
    for (const std::string& refName : command.jobRefNames) {
        jobs.push_back(JobHelper::findByRefName(refName));
        if (!jobs.back()) throw FormatError("Invalid Job Name:" + refName);
    }
    return jobs;
}

// One job A gives "Aを選んでください"; two jobs A and B give "A、Bのいずれかを選択".
std::string titleAskingFor(const std::vector<const Job*>& jobs) {
    std::vector<std::string> names;
    for (const Job* job : jobs) names.push_back(job->displayName);
    return StringUtil::concat(names, "、") + (jobs.size() == 1 ? "を選んでください" : "のいずれかを選択");
}

}  // namespace

// The item is added whether or not a message is wanted. The empty Future returned without one
// leaves the script nothing to wait for. The window gets a fresh Item with a count of 1, the
// amount just given and not the total held.
Future<> execute(MapEventScene&, const cmd::ItemOn& command) {
    const ItemInfo& item = itemNamed(command.item);
    UserData::current().addItem(item.rawId, 1);
    if (!command.showMsg) return {};
    // Treasure boxes have a window of their own, and the kind of item info decides which one
    // opens.
    if (const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(&item))
        return make<ShowGetTreasureBoxWindowTask>($o()->topLayer(), box)->start();
    return make<ShowGetItemWindowTask>($o()->topLayer(), Item::create(item.rawId, 1))->start();
}

// Takes one piece, and only if one is held, so this command cannot push the count below zero. An
// unknown name still throws, even when there would be nothing to take.
void execute(MapEventScene&, const cmd::ItemOff& command) {
    const int itemId = itemNamed(command.item).rawId;
    if (UserData::current().getItemNum(itemId) > 0) UserData::current().addItem(itemId, -1);
}

// The events are updated after the sum has changed and before the window opens, so they do not
// wait for the player to close it. The window shows the amount given, not the new total.
Future<> execute(MapEventScene& scene, const cmd::Money& command) {
    UserData::current().addMoney(command.money);
    scene.eventController->updateEvents();
    return command.showMsg ? make<ShowGetGoldWindowTask>($o()->topLayer(), command.money)->start() : Future<>();
}

// The member is entered first, so that whatever the two calls after it read from the user data is
// already current. MemberOff keeps to the same rule.
void execute(MapEventScene& scene, const cmd::MemberOn& command) {
    UserData::current().members.set(command.id);
    scene.eventController->updateEvents();
    scene.refreshMembers();
}

void execute(MapEventScene& scene, const cmd::MemberOff& command) {
    UserData::current().members.set(command.id, false);
    scene.refreshMembers();
    scene.eventController->updateEvents();
}

void execute(MapEventScene& scene, const cmd::AllHeal&) {
    $userData().healAll();
    if (scene.ui) scene.ui->refreshStatus();
}

// Gives the find once. The mark for that lies in the command itself, which is why it is taken by a
// reference that can be changed.
Future<> execute(MapEventScene& scene, cmd::OpenTreasure& command, ScriptStep step) {
    // Done before the check below, so a treasure that was already taken is turned this way too.
    if (step.event) step.event->direction = "FRONT1";
    if (command.isGot) co_return;
    const auto popup = createFindPopup(command.treasure);

    UserData& player = UserData::current();
    // In town, or without a stage in progress, the find goes straight to the player. Otherwise it
    // is entered in the stage's own list of treasures. Both are given the map's file name along
    // with it.
    const bool isKeptAtOnce = player.isTown || !player.currentStageState;
    if (isKeptAtOnce) {
        player.addTreasureItem(scene.mapEvent->fileName, command.treasure);
    } else {
        player.currentStageState->treasures.add(scene.mapEvent->fileName, command.treasure);
    }
    // Marked before the first wait, so running the command again while the window is open gives
    // nothing more.
    command.isGot = true;

    // By the time the signal fires, the find is recorded, so the save includes it. Saving here
    // does not depend on the player closing the window. The lambda keeps its own copy of the event
    // pointer, which may be null.
    popup->sigShowWindow.add(&scene, [&scene, event = step.event] {
        if (event) scene.eventController->eraseEvent(event);
        $userData().save();
    });
    co_await popup->start();
    // Only finds held by the stage are explained, and only until the flag is on. Finds that went
    // straight to the player skip this.
    if (!isKeptAtOnce && !Flags::isGlobalOn(FlagId::DONE_EXPLAIN_FIND_ITEM)) co_await explainFinds();
}

// Stills the map and clears the footer while the window is open. Both are undone before the jump,
// so the commands at either label start on a moving map with its footer back.
Future<> execute(MapEventScene& scene, const cmd::MakeItem& command) {
    std::vector<Item> materials;
    for (const MaterialAmount& material : command.needMaterials)
        materials.emplace_back(material.itemInfoId, material.num);
    const auto crafting = make<ShowMakeWindowTask>(materials, command.needMoney, command.successFlag,
                                                   $master().getItemInfoById(command.itemInfoId), 1, command.explain,
                                                   command.btnLabel, command.hintFlag);

    scene.mapController->animateObject = false;
    setFooterAside(scene, true);
    const bool made = co_await crafting->start();
    setFooterAside(scene, false);
    scene.mapController->animateObject = true;
    scene.eventController->jumpToLabel(made ? command.successLabel : command.failedLabel);
}

// All recipes are looked up before the HUD is put aside, so an unknown id throws while the header
// and footer are still in place.
Future<> execute(MapEventScene& scene, const cmd::Blacksmith& command) {
    std::vector<const ItemInfoRecipe*> recipes;
    for (const int id : command.recipeIds) {
        recipes.push_back($master().getItemInfoById<ItemInfoRecipe>(id));
        if (!recipes.back()) throw FormatError("There is no recipe " + std::to_string(id));
    }
    setHudAside(scene, true);
    co_await make<ShowBlacksmithTask>(&scene, recipes)->start();
    setHudAside(scene, false);
}

Future<> execute(MapEventScene& scene, const cmd::PirukeExp& command) {
    return giveCompanionExp(scene, command.exp);
}

// Asks for a member with one of the given jobs and takes the chosen one away from the player. When
// none is picked, the script goes to the failure label and the user data stays as it was.
Future<> execute(MapEventScene& scene, const cmd::HitogataSelect& command) {
    UserData& player = UserData::current();
    const auto jobs = getJobs(command);
    const MemberList candidates = player.getAllMembersAsVector(player.partyMembers());
    const MemberPtr member =
        co_await pickMember([](StoryPickerData data) { return Scenes::residentPicker(std::move(data)); },
                            {candidates, titleAskingFor(jobs), jobs});

    scene.eventController->jumpToLabel(member ? command.successLabel : command.failedLabel);
    if (!member) co_return;
    player.removeMember(member);
    // A negative saveId means that no history is wanted; 0 is a valid id. The entry copies name,
    // job and level, because the member has already left the player's list.
    if (command.saveId >= 0)
        $userData().addHitogataSelectHistory(command.saveId,
                                             {member->displayName, member->job->refName, member->level});
}

}  // namespace game
