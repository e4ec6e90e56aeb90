/*
 * Gives the developer menu its pages for the user record: flags, members and their skills, the
 * hand-over between devices, and snapshots kept by the debug service. The pages are mostly plain
 * lists of rows whose controls write straight into the current record. Loading a snapshot goes
 * further: it exchanges the data and then replaces the scene to match. The global flag page also
 * depends on an installed list of names, and still opens when that cannot be read.
 */
#include "game/display/Kit.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/event/MapEvent.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/developer/DebugPages.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/debug/DebugService.h"
#include "game/ui/NameImageHolder.h"
#include "game/util/FutureUtil.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/assets/UnloadableFiles.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {
namespace {

constexpr int LAST_GLOBAL_FLAG = 511;
constexpr int LAST_LOCAL_FLAG = 255;

/// The first and the last flag of a set are fixed.
DebugRow flagRow(int id, const std::string& name, int lastId, BitSet& (*flags)()) {
    // The set is passed as a function and fetched again at each change, so the switch keeps no
    // reference to a record or stage state that may be replaced meanwhile.
    const std::string label = fmt::format("{}:{}", id, name);
    if (id == 0 || id == lastId) return {label};
    return switchRow(label, flags().get(id), [=](bool isOn) { flags().set(id, isOn); });
}

void setSkillLevel(Member& member, const Skill* skill, int level) {
    // Level 0 means not learned. A skill that is a SkillUse is forgotten through the member, and
    // an entry among the abilities is erased directly; a skill that is neither passes through
    // unchanged.
    if (level == 0) {
        if (const auto* use = dynamic_cast<const SkillUse*>(skill)) member.forgetSkillUse(use);
        std::erase_if(member.abilities, [skill](const LearnedAbility& learned) { return learned.skill == skill; });
    } else if (LearnedSkill* learned = member.getLearnedSkill(skill)) {
        // A learned skill stores experience, not a level, so the level is turned into the matching
        // experience. This also lets the stepper lower a skill.
        learned->exp = LearnedSkill::LEVEL_TO_EXP(level);
    } else {
        member.learnSkill(skill, level);
    }
    // Reached from all three branches, so the parameters are worked out again after forgetting as
    // well as after learning.
    member.refreshParameters();
}

DebugRows skillsOf(const MemberPtr& member) {
    // Two rows without action or accessory, which serve as headings.
    DebugRows rows{{member->displayName}, {"スキル"}};
    for (const Skill* skill : $master().getLearnableSkills()) {
        // Learnable skills of any other kind get no row, so they cannot be changed from here.
        if (!dynamic_cast<const SkillWaza*>(skill) && !dynamic_cast<const SkillMagic*>(skill) &&
            !dynamic_cast<const SkillAbility*>(skill))
            continue;
        const LearnedSkill* learned = member->getLearnedSkill(skill);
        rows.push_back(stepperRow(" " + skill->name, {learned ? learned->level() : 0, skill->getMaxLevel()},
                                  [member, skill](int level) { setSkillLevel(*member, skill, level); }));
    }
    return rows;
}

std::string snapshotLabel(const DebugService::Snapshot& snapshot) {
    const CalendarTime time = CalendarTime::local(snapshot.created);
    std::string label = fmt::format("{}/{} {}:{}", time.month, time.day, time.hours, time.minutes);
    // Without a user name the label ends at the time, and a device name is not shown even if there
    // is one.
    if (snapshot.userName.empty()) return label;
    label += "\n" + snapshot.userName;
    return snapshot.deviceName.empty() ? label : label + "(" + snapshot.deviceName + ")";
}

Future<> loadSnapshot(std::string key) {
    co_await DebugService::current().downloadUserData(key);
    NameImageHolder::createForParty();
    // Read only after the download, since the stage must come from the loaded data and not from
    // the record that was there before.
    const auto& stage = UserData::current().currentStageState;
    // With no stage, or a stage without a map, there is nothing to resume, and the title is shown.
    // The cast to void drops the call's result, as this coroutine returns no value.
    if (!stage || !stage->mapEvent) co_return void(TransitionSceneUtil::transitTitle());
    const MapSceneData map{.savedMap = stage->mapEvent};
    // The kind of the saved map picks the scene, as a stage select file belongs on the world map.
    $o()->container()->replaceScene(stage->mapEvent->isStageSelectFile() ? Scenes::worldMap(map)
                                                                         : Scenes::fieldMap(map));
}

Future<> uploadWithCode(Ref<TextInput> codeField) {
    // The code is known only once the upload has ended. It is then put into the field that the
    // download rows read from.
    const std::string code = co_await $userData().uploadUserData(/*withCode=*/true);
    codeField->setText(code);
    Toast::show("引き継ぎコード" + code, 3);
}

/// The names of the global flags by id, unnamed ones empty; none, and the player told, when the list cannot be read.
std::vector<std::string> globalFlagNames() {
    constexpr std::string_view LIST = "_master/flagnames.json";
    try {
        std::vector<std::string> names;
        const Json entries = parseJson(Files::readText(Files::installed(LIST)), std::string(LIST));
        // Thrown into the handler below, so a file of the wrong shape ends like an unreadable one:
        // reported, with an empty result.
        if (!entries.is_array()) throw FormatError(fmt::format("{}: not a list", LIST));
        // An entry that is no string still takes its place as an empty name, because the position
        // in the list is the flag's id. Skipping it would shift all later ids.
        for (const Json& entry : entries) names.push_back(entry.is_string() ? entry.get<std::string>() : "");
        return names;
    } catch (const Error& error) {
        Runtime::reportDefect(error.what());
        UnloadableFiles::current().report(std::string(LIST));
        return {};
    }
}

}  // namespace

DebugRows DebugPages::globalFlags() {
    std::vector<std::string> names = globalFlagNames();
    // Brings the list up to ids 0 to 511, so that the last flag gets its row even when the names
    // are few or could not be read. A longer list is left as it is.
    if (names.size() <= LAST_GLOBAL_FLAG) names.resize(LAST_GLOBAL_FLAG + 1);
    DebugRows rows;
    for (int id = 0; const std::string& name : names) {
        // Unnamed flags are left out, except for the two ends. With no names at all, the page
        // shows just 0 and 511, neither of which can be switched.
        if (id == 0 || id == LAST_GLOBAL_FLAG || !name.empty())
            rows.push_back(flagRow(id, name, LAST_GLOBAL_FLAG, []() -> BitSet& { return UserData::current().gflags; }));
        // Counted for skipped names too, or the ids would no longer match the list.
        ++id;
    }
    return rows;
}

DebugRows DebugPages::localFlags() {
    DebugRows rows;
    for (const LocalFlag& flag : UserData::current().currentStageState->mapEvent->localFlags) {
        // The lambda goes through the current stage state each time, so a switch acts on the flags
        // of the stage in play at that moment.
        rows.push_back(flagRow(flag.id, flag.name, LAST_LOCAL_FLAG,
                               []() -> BitSet& { return *UserData::current().currentStageState->lflags(); }));
    }
    return rows;
}

DebugRows DebugPages::members() {
    DebugRows rows;
    for (const MemberPtr& member : UserData::current().getAllMembersAsVector())
        rows.push_back(pageRow(fmt::format("{}: {}", member->memberId, member->displayName),
                               [member] { return skillsOf(member); }));
    return rows;
}

DebugRows DebugPages::addHitogata() {
    DebugRows rows;
    for (const Job* job : JobHolder::DATAS()) {
        // Each push adds another member of that job; nothing here checks for one already present.
        rows.push_back(buttonRow(job->displayName, "追加", [job] {
            JobHelper::addJobMember(job);
            Toast::show(job->displayName + "を追加しました", 2);
        }));
    }
    return rows;
}

DebugRows DebugPages::handOver() {
    // One field shared by several rows: the upload with a code writes into it, and both downloads
    // read its text when their button is pushed.
    const auto code = make<TextInput>();
    return {
        buttonRow("保存", "実行", [] { $userData().uploadUserData(); }),
        buttonRow("保存(引き継ぎコード付)", "実行", [code] { uploadWithCode(code); }),
        {"引き継ぎコード", {}, code},
        buttonRow(" ", "引き継ぎ", [code] { $userData().downloadUserData(code->text()); }),
        buttonRow(" ", "引き継ぎ元を残して引き継ぎ",
                  [code] { $userData().downloadUserData(code->text(), /*deleteOnServer=*/false); }),
        buttonRow("アクセス", "実行", [] { $userData().trackAccess(); }),
    };
}

Future<> DebugPages::openSnapshots() {
    const auto snapshots = DebugService::current().list();
    DebugRows rows;
    // A failed request is no dead end: the rows stay empty and the page opens with only the way
    // back. The value is read only after success.
    if (co_await FutureUtil::succeeds(LoadingIcon::during(snapshots))) {
        for (const DebugService::Snapshot& snapshot : snapshots.value())
            rows.push_back(
                buttonRow(snapshotLabel(snapshot), "読み込み", [key = snapshot.keyString] { loadSnapshot(key); }));
    }
    co_await DebugScene::open(std::move(rows));
}

}  // namespace game
