/*
 * Answers the yes-or-no questions a script can ask, with one overload of holds for each kind of
 * condition, by reading the flags, the current user data and the stage progress. Opposite
 * conditions share one test and negate it, so exactly one of such a pair is true at a given
 * moment. The answers change nothing in the player's data, but a successful skill check also
 * records which party position it found.
 */
#include <algorithm>

#include "game/command/Flags.h"
#include "game/command/execute/Execute.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"
#include "game/ui/message/UiMessageSet.h"

namespace game {
namespace {

constexpr int STAGE_IN_PLAY = -1;

bool hasClearedStage(int stageId) {
    if (stageId != STAGE_IN_PLAY) return Progress::hasCleared(stageId);
    // With no stage in play the first test fails, so the stage counts as not cleared and
    // IfStageNotClear holds.
    return Progress::stageInPlay() && Progress::stageInPlay()->isCleared();
}

bool hasItemNamed(const std::string& refName) {
    const ItemInfo* item = $master().getItemInfoByRefName(refName);
    // The null test in the return below makes an unknown item count as not owned.
    if (!item) Runtime::reportDefect("A script asks for the unknown item " + refName);
    return item && UserData::current().getItemNum(item->rawId) > 0;
}

}  // namespace

bool holds(const cmd::IfGFlagOn& condition) {
    return Flags::isGlobalOn(condition.flagId);
}

bool holds(const cmd::IfGFlagOff& condition) {
    return !Flags::isGlobalOn(condition.flagId);
}

bool holds(const cmd::IfLFlagOn& condition) {
    return Flags::isLocalOn(condition.flagId);
}

bool holds(const cmd::IfLFlagOff& condition) {
    return !Flags::isLocalOn(condition.flagId);
}

// All four lists must agree. An empty list passes its test, so a condition with four empty lists
// holds.
bool holds(const cmd::IfFlags& condition) {
    using std::ranges::all_of, std::ranges::none_of;
    return all_of(condition.onGFlags, Flags::isGlobalOn) && none_of(condition.offGFlags, Flags::isGlobalOn) &&
           all_of(condition.onLFlags, Flags::isLocalOn) && none_of(condition.offLFlags, Flags::isLocalOn);
}

bool holds(const cmd::IfMoney& condition) {
    // Having the exact sum is enough: when 100 is asked for, 100 passes and 99 fails.
    return condition.money <= UserData::current().money();
}

bool holds(const cmd::IfMember& condition) {
    return UserData::current().members.get(condition.member);
}

bool holds(const cmd::IfItemOn& condition) {
    return hasItemNamed(condition.itemId);
}

bool holds(const cmd::IfItemOff& condition) {
    return !hasItemNamed(condition.itemId);
}

bool holds(const cmd::IfStageClear& condition) {
    return hasClearedStage(condition.stageId);
}

bool holds(const cmd::IfStageNotClear& condition) {
    return !hasClearedStage(condition.stageId);
}

bool holds(const cmd::IfStage& condition) {
    // Compares ids directly, so STAGE_IN_PLAY has no special meaning here, unlike in
    // hasClearedStage.
    return Progress::stageInPlay() && Progress::stageInPlay()->id == condition.stageId;
}

bool holds(const cmd::IfSkillLearned& condition) {
    const Skill* skill = $master().getSkillById(condition.skillId);
    const MemberList party = UserData::current().partyMembers();
    // The first member in party order wins. For an unknown skill the loop is never entered, and
    // findMemberIndex keeps its earlier value, as it does when nobody has the skill.
    for (int position = 0; skill && position < std::ssize(party); ++position) {
        if (!party[position]->hasSkill(skill)) continue;
        UiMessageSet::findMemberIndex() = position;
        return true;
    }
    return false;
}

}  // namespace game
