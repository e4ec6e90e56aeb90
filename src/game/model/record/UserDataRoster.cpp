/*
 * Manages the roster, the party, the supporters and the record of obtained jobs. allMembers owns
 * the link from id to creature, while party and supporter slots hold only ids, so each lookup goes
 * through getMember. A slot that is empty or whose member has left resolves to null, which the
 * lists without empty slots filter out. Equipment that is taken off returns to the item stock as a
 * count. Unlock flags decide how many creatures the party may hold.
 */
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"

namespace game {

namespace {

bool isEmptySlot(int memberId) {
    return memberId <= 0;
}

// Keeps a null for each empty slot, so that an index in the result is still the slot number. That
// no longer holds after withoutEmptySlots.
MemberList membersInSlots(const UserData& record, std::span<const int> slots) {
    MemberList members;
    for (const int memberId : slots) members.push_back(record.getMember(memberId));
    return members;
}

MemberList withoutEmptySlots(MemberList members) {
    std::erase(members, nullptr);
    return members;
}

}  // namespace

void UserData::addMember(MemberPtr member, bool skipJobZukan, bool skipParty) {
    // Id 0 means not numbered yet: with totalCreate at 7, the creature becomes 8. An id that is
    // already set is kept, and an entry under the same id is replaced.
    if (member->memberId == 0) member->memberId = ++totalCreate;
    allMembers[member->memberId] = member;
    if (!skipJobZukan) addJobZukan(member->job);

    const int partySize = static_cast<int>(partyMembers().size());
    const bool isOpening = !gflags.get(FlagId::DONE_SECOND_RUZAVU_TALK);
    // Creatures join the party by themselves only until the flag is set. The number of filled
    // slots serves as the index of the next one, which relies on a party without gaps. With a
    // limit of 1, the first creature takes slot 0 and the second stays outside.
    if (isOpening && !skipParty && partySize < partyMemberLimit() && (skipJobZukan || !member->isLocked())) {
        setPartyMemberId(member->memberId, partySize);
    }
}

void UserData::removeMember(MemberPtr member) {
    // The equipment must come off before the erase, so that it returns to the stock instead of
    // leaving with the creature.
    removeAllEquipments(*member);
    allMembers.erase(member->memberId);
}

void UserData::replaceMember(MemberPtr oldMember, MemberPtr newMember) {
    // Handing on the id keeps party and supporter slots valid, since they refer to the creature by
    // id alone.
    newMember->memberId = oldMember->memberId;
    allMembers[oldMember->memberId] = std::move(newMember);
}

ItemPtr UserData::removeEquipment(Member& member, const EquipmentSlot& slot) {
    const ItemInfoEquip* worn = member.equipments.getItem(slot);
    if (!worn || worn->isBlankItem()) return nullptr;
    member.equipments.removeItem(slot);
    member.refreshEquippedParameters();
    const ItemPtr stack = getOrCreateItem(worn->id);
    ++stack->num;
    return stack;
}

void UserData::removeAllEquipments(Member& member) {
    for (const EquipmentSlot& slot : EquipmentSlot::ALL) removeEquipment(member, slot);
}

MemberPtr UserData::getMember(int memberId) const {
    return isEmptySlot(memberId) ? nullptr : valueOrDefault(allMembers, memberId);
}

MemberList UserData::getAllMembersAsVector(const MemberList& excluded, bool withoutLocked) const {
    MemberList roster;
    for (const auto& [memberId, member] : allMembers) {
        if (!contains(excluded, member) && !(withoutLocked && member->isLocked())) roster.push_back(member);
    }
    return roster;
}

int UserData::partyMemberLimit() const {
    // Tested first because the larger limit wins, whatever the other flag says.
    if (gflags.get(FlagId::UNLOCK_CHLOE)) return 3;
    return gflags.get(FlagId::UNLOCK_SURBAN) ? 2 : 1;
}

MemberList UserData::partyMembers() const {
    return withoutEmptySlots(partyMembersIncludeNull());
}

MemberList UserData::partyMembersIncludeNull() const {
    return membersInSlots(*this, partyMemberIds);
}

void UserData::addPartyMember(const MemberPtr& member) {
    for (int slot = 0; slot + 1 < MEMBER_PER_PARTY; ++slot) {
        // Moves the next slot's id forward and empties that slot in one step, so a gap travels to
        // the end: {5, -1, 7} becomes {5, 7, -1}, and member 9 then makes it {5, 7, 9}. A full
        // party is left as it is.
        if (isEmptySlot(partyMemberIds[slot])) partyMemberIds[slot] = std::exchange(partyMemberIds[slot + 1], -1);
    }
    const auto freeSlot = std::ranges::find_if(partyMemberIds, isEmptySlot);
    if (freeSlot != partyMemberIds.end()) *freeSlot = member->memberId;
}

bool UserData::enableSupporter() const {
    return gflags.get(FlagId::UNLOCK_SUPPORTER);
}

MemberList UserData::supporterMembers() const {
    return withoutEmptySlots(membersInSlots(*this, supportMemberIds));
}

void UserData::setSupporter(const MemberPtr& member, int slot) {
    // A null member clears the slot. at() throws when the slot is out of range.
    supportMemberIds.at(slot) = member ? member->memberId : 0;
}

MemberPtr UserData::getNextSupporter() {
    // The clamp keeps a stored index within the slots. The turn then moves on by one and wraps
    // after the last slot, whether or not this slot holds anyone.
    const int slot = std::clamp(nextSupporterIndex, 0, SUPPORTER_PER_PARTY - 1);
    nextSupporterIndex = (slot + 1) % SUPPORTER_PER_PARTY;
    return getSupporter(slot);
}

const Tactics* UserData::tactics() const {
    return Tactics::getById(tacticsId);
}

const Tactics* UserData::getSupporterTactics(const Member& member) const {
    const auto slot = std::ranges::find(supportMemberIds, member.memberId);
    // The second test matters for a member with id 0, which would otherwise match an empty slot.
    if (slot == supportMemberIds.end() || isEmptySlot(*slot)) return Tactics::COSPA;
    return Tactics::getById(supporterTacticsIds[slot - supportMemberIds.begin()]);
}

JobZukanItem& UserData::getZukanItem(const Job* job) {
    // An existing entry is returned with its counts untouched; a new one starts with only its job
    // id set.
    return _jobZukanItems.try_emplace(job->id, JobZukanItem{.jobId = job->id}).first->second;
}

JobZukanItem& UserData::addJobZukan(const Job* job) {
    JobZukanItem& entry = getZukanItem(job);
    ++entry.gotNum;
    return entry;
}

std::vector<JobZukanItem> UserData::getAllZukanItem() const {
    const auto entries = std::views::values(_jobZukanItems);
    return {entries.begin(), entries.end()};
}

}  // namespace game
