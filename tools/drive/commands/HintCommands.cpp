/*
 * Opens hint pages by a short name and unlocks the hints in the record. The names stand in a table
 * beside the functions that build their pages, so a new page needs just a new row.
 */
#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace drive {
namespace {

// `build` is a plain function pointer, so a lambda in the table cannot capture anything; a page
// that needs a member looks it up when it is built.
struct NamedHintPage {
    std::string_view name;
    HintPage (*build)();
};

/// The first creature of the roster who holds any knowledge, or else the first member of the party.
MemberPtr memberWithKnowledge() {
    for (const auto& [id, member] : UserData::current().allMembers) {
        if (!member->knowledge.empty()) return member;
    }
    // `at` throws when the party is empty.
    return UserData::current().partyMembers().at(0);
}

/// The pages that the hint list does not lead to.
constexpr NamedHintPage UNLISTED_HINT_PAGES[] = {
    {"drops", [] { return HintContentSystem::dropItemHint({Item(1, 1), Item(30, 1)}); }},
    {"supporters", HintContentSystem::explainSupporter},
    {"disassembly", HintContentSystem::explainDisassemble},
    {"daily-shop", HintContentSystem::dailyShop},
    {"town", [] { return HintContentSystem::rudeLevelup(1); }},
    {"stage-items", HintContentSystem::buildStageItemHint},
    {"knowledge", [] { return HintContentSystem::knowledge(memberWithKnowledge()); }},
    {"cheer", HintContentSystem::pirukeHelp},
    {"game-over", [] { return HintHolder::GAMEOVER_HINT.contentCreateFunction(); }},
    {"monster-jobs", [] { return HintHolder::MONSTER_JOB.contentCreateFunction(); }},
};

void openHintPage(Driver&, const Arguments& arguments) {
    const auto* found = std::ranges::find(UNLISTED_HINT_PAGES, arguments.text(0), &NamedHintPage::name);
    if (found == std::end(UNLISTED_HINT_PAGES)) throw Error("there is no hint page " + arguments.text(0));
    // Hands over the function itself, not a page built here.
    showHintPage(found->build);
}

void unlockEveryHint(Driver& driver, const Arguments&) {
    UserData& record = loadedRecord(driver);
    for (const Hint& hint : HintHolder::all()) {
        // Meets the stage, the needed flag and the unlock flag of each hint alike. The count is
        // set, not raised: a stage cleared 5 times stands at 1 afterwards. Hints that share a
        // stage or a flag just set it again.
        record.stageClearCount[hint.needClearStage] = 1;
        record.gflags.set(hint.needFlag);
        record.gflags.set(hint.unlockFlag);
    }
}

}  // namespace

Commands hintCommands() {
    return {{"open hint PAGE", openHintPage}, {"set hints", unlockEveryHint}};
}

}  // namespace drive
