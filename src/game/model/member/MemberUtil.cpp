/*
 * Works on the current player record, asked afresh at each call, and on the lists of pointers that
 * it returns. The lists to choose from build on one another: the whole roster is fetched, the busy
 * members are moved to the end, and a further filter may thin out the result. Evolution questions
 * go through the recipes on offer. The guests are made by DiagnoseService first and then given
 * fixed skills, so what the diagnosis yields is the base on which the rest is laid.
 */
#include "game/model/member/MemberUtil.h"

#include <algorithm>

#include "game/model/ability/FixedSkills.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

// Both groups keep their own order. With the roster A, B, C, D, where A is in the party and C is
// at a treasure box, the result is B, D, A, C. The working members are gathered once beforehand,
// because that walks through all the boxes.
void moveBusyMembersLast(MemberList& members) {
    const MemberList working = MemberUtil::getWorkingMembers();
    std::ranges::stable_partition(members, [&](const MemberPtr& member) {
        return !MemberUtil::isPartyMember(*member) && !member->isSupporter() &&
               std::ranges::count(working, member) == 0;
    });
}

}  // namespace

// Compares addresses, so the argument must be the very object held by the party; a snapshot from
// cloneMember() gives -1.
int MemberUtil::getPartyMemberIndex(const Member& member) {
    const MemberList party = UserData::current().partyMembers();
    const auto found = std::ranges::find(party, &member, &MemberPtr::get);
    return found == party.end() ? -1 : static_cast<int>(found - party.begin());
}

bool MemberUtil::checkMonsterParty() {
    return std::ranges::all_of(UserData::current().partyMembers(), &Member::isMonsterJob);
}

// When several members show the same name, the first one met in allMembers is returned.
MemberPtr MemberUtil::getMemberByName(const std::string& name) {
    for (const auto& [id, member] : UserData::current().allMembers) {
        if (member->displayName == name) return member;
    }
    return nullptr;
}

// Keeps the length and order of the ids, repeats included, so a result can be matched to its id by
// position.
MemberList MemberUtil::getMembers(const std::vector<int>& memberIds) {
    MemberList members;
    for (const int id : memberIds) members.push_back(UserData::current().getMember(id));
    return members;
}

MemberList MemberUtil::getWorkingMembers() {
    MemberList working;
    for (const auto& box : UserData::current().memberWorkingTreasureBoxes) {
        // A box stores only ids, and one that is not on the roster comes back as null. Nulls are
        // dropped here so that callers can dereference each entry.
        std::ranges::remove_copy(getMembers(box->memberIds), std::back_inserter(working), nullptr);
    }
    return working;
}

MemberList MemberUtil::getChoiceMembers(const MemberList& excluded) {
    MemberList members = UserData::current().getAllMembersAsVector(excluded);
    moveBusyMembersLast(members);
    return members;
}

MemberList MemberUtil::getUnlockTreasureBoxMembers(const MemberList& excluded) {
    MemberList members = getChoiceMembers(excluded);
    // Erasing keeps the order of the rest, so the busy members still come last.
    std::erase_if(members, [](const MemberPtr& member) { return !member->canUnlockTreasureBox(); });
    return members;
}

// If several recipes accept the job, the first in the list of available ones wins.
const Evolution* MemberUtil::getEvolution(const Member& member) {
    for (const Evolution* evolution : EvolutionHolder::getAvailableEvolutions()) {
        if (evolution->hasBaseJob(member.job)) return evolution;
    }
    return nullptr;
}

bool MemberUtil::checkEnableEvolution(const Member& member) {
    return member.createdByBall() && getEvolution(member) != nullptr;
}

MemberList MemberUtil::getMaxLevelAndEvolutionableHitogata() {
    MemberList members = UserData::current().getAllMembersAsVector();
    // A member drops out as soon as one of the three conditions fails, and the recipes are
    // searched only for those who pass the first two.
    std::erase_if(members, [](const MemberPtr& member) {
        return !member->isMaxLevel() || member->isLocked() || !checkEnableEvolution(*member);
    });
    return members;
}

void MemberUtil::moveHeadOfSkillUses(Member& member, const SkillUse* skill) {
    auto& skills = member.skillUses;
    const auto found = std::ranges::find(skills, skill, &LearnedSkillUse::skillUse);
    // Turns only the stretch up to the found skill: a, b, c, d with c used becomes c, a, b, d.
    // This keeps skillUses ordered by latest use; a skill the member does not have changes
    // nothing.
    if (found != skills.end()) std::rotate(skills.begin(), found, found + 1);
}

std::vector<LearnedSkillUse> MemberUtil::cloneSkillUses(const Member& member) {
    // The caller gets its own list, which moveHeadOfSkillUses() does not reorder afterwards.
    return member.skillUses;
}

MemberPtr MemberUtil::createPastMember(const std::string& name, const Job* job, int level) {
    constexpr int GREAT_ATTACK_UP = 13020;
    constexpr int IGNORE_DEFENSE = 16014;
    constexpr int GREAT_HIT_UP = 13025;

    MemberPtr member = DiagnoseService::current().debugCreate(name, job, level);
    member->isSpecialSupporter = true;
    appendFixedSkills(member->individualities, {{16039, 5}});
    // learnSkill() checks no cap, so these skills are added even to a member who is already full.
    // Two of the levels are drawn at each call, so the same name, job and level can give different
    // members.
    member->learnSkill($master().getSkillById(GREAT_ATTACK_UP), RandomUtil::generateInt(1, 4));
    member->learnSkill($master().getSkillById(IGNORE_DEFENSE), RandomUtil::generateInt(1, 4));
    member->learnSkill($master().getSkillById(GREAT_HIT_UP), 8);
    return member;
}

MemberPtr MemberUtil::createPastMemberAtRandom() {
    DiagnoseService& diagnosis = DiagnoseService::current();
    for (const InputName& input : diagnosis.getRandomInputNames(INT32_LARGEST)) {
        const Job* job = input.job();
        if (!job) continue;
        MemberPtr member = createPastMember(input.name, job, diagnosis.computeLevelByName(input.name, job));
        // Whether a creature can fight shows in its maximum HP, so it has to be built before it
        // can be turned down.
        if (!member->isMaterialJob()) return member;
    }
    return nullptr;
}

// The child keeps the level cap and the experience of level 10, so it never grows.
MemberPtr MemberUtil::createKid() {
    MemberPtr kid = DiagnoseService::current().debugCreate("こども", JobHolder::CHILD, 10, true);
    // The first individuality of the diagnosis gives way to the fixed ones; any others stay in
    // front of them.
    if (!kid->individualities.empty()) kid->individualities.erase(kid->individualities.begin());
    appendFixedSkills(kid->individualities, {{16038, 6}, {16040, 1}, {16036, 1}});
    appendFixedSkills(kid->abilities, {{16011, 5}, {13008, 5}, {13017, 7}, {13018, 6}, {15004, 2}});
    appendFixedSkills(kid->skillUses, {{11022, 1}, {11056, 4}, {11059, 5}, {11038, 3}});
    kid->level = 40;
    // The kid was made at level 10, so its naked values must be computed again for level 40. The
    // refresh follows once the values and abilities are in place, and healing comes last because
    // it fills HP up to the refreshed maximum.
    kid->nakedParameters = kid->job->computeParameters(kid->level);
    kid->refreshParameters();
    kid->healAll();
    return kid;
}

}  // namespace game
