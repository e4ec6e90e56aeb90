/*
 * Lets scripts change the party, give souls their bodies and ask about the members. Changes go
 * into the current UserData, and the hooks that alter what is on screen then update the scene;
 * scene.ui can be null, so it is tested before use. The checks hand no value back: they write
 * local flags from ANSWER_FLAG upwards, which the script can read afterwards.
 */
#include <algorithm>

#include "game/command/Flags.h"
#include "game/command/hooks/Hook.h"
#include "game/command/shows/MemberChoice.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/message/UiMessageSet.h"

namespace game {
namespace {

/// A soul who joins the party in a creature's body.
struct JoiningSoul {
    // Serves both as the place in the party data and as the place of the status display.
    int slot;
    const char* title;
    /// The event that shows the new body.
    int eventId;
    // A global flag, set once the body has been chosen.
    int slotFlag;
};

constexpr JoiningSoul SARUBAN_JOINS{1, "サーバンのヒトガタを選んでください", 15, FlagId::UNLOCK_SURBAN};
constexpr JoiningSoul CHLOE_JOINS{2, "少女の魂のヒトガタを選んでください", 24, FlagId::UNLOCK_CHLOE};

/// The checks answer in this local flag and the next three.
constexpr int ANSWER_FLAG = 50;

/// With a new villager when nobody else would do, so that the story can go on.
MemberList gatherVessels() {
    UserData& player = UserData::current();
    const MemberList candidates = player.getAllMembersAsVector(player.partyMembers(), true);
    const auto wouldDo = [](const MemberPtr& member) { return !member->isMaterialJob() && !member->isLockedJob(); };
    // One usable member is enough to give the list as it is; it may still hold material or locked
    // ones.
    if (std::ranges::any_of(candidates, wouldDo)) return candidates;

    // If 村人A is already there, the newcomer is called 村人B.
    const std::string name = MemberUtil::getMemberByName("村人A") ? "村人B" : "村人A";
    JobHelper::checkNewJobAndAddExp(JobHolder::CHOMIN);
    player.addMember(DiagnoseService::current().debugCreate(name, JobHolder::CHOMIN, 1), false, true);
    // Asked for again, because the first list was gathered before the villager was added.
    return player.getAllMembersAsVector(player.partyMembers());
}

// Apart from a villager who may be added, nothing changes until the picker has given its member.
// The event's picture, the flag, the party data and the status display then follow without another
// wait.
Future<> chooseVessel(MapEventScene& scene, JoiningSoul soul) {
    const MemberPtr member = co_await pickMember(
        [](StoryPickerData data) { return Scenes::vesselPicker(std::move(data)); }, {gatherVessels(), soul.title});
    // The loop goes on after a hit, so all events with that id take the picture of the member's
    // job: id 15 for slot 1, id 24 for slot 2.
    for (const EventPtr& event : scene.mapEvent->events)
        if (event->id == soul.eventId) event->imageId = member->job->imageIndex;
    Flags::global().set(soul.slotFlag);
    UserData::current().setPartyMemberId(member->memberId, soul.slot);
    if (scene.ui) scene.ui->addMemberStatus(member, soul.slot);
}

void bringCompanionAlong(MapEventScene& scene) {
    // The waiting animation starts only when the companion was hidden, so that running the hook
    // again does not restart it. The refresh below happens either way.
    if (UserData::current().existsPiruke() && scene.ui && !scene.ui->companionVisible()) {
        scene.ui->setCompanionVisible(true);
        scene.ui->playCompanionWait();
    }
    scene.refreshMembers(false, true);
}

void takeKidAlong(MapEventScene& scene) {
    const MemberPtr kid = MemberUtil::createKid();
    UserData::current().addMember(kid, false, true);
    UserData::current().addPartyMember(kid);
    // With a negative position, or without a ui, no status is added; the scene is still refreshed.
    if (const int position = MemberUtil::getPartyMemberIndex(*kid); position >= 0 && scene.ui)
        scene.ui->addMemberStatus(kid, position);
    scene.refreshMembers();
}

// The ids are copied before the party is emptied, since the other order would store nothing but
// -1. The hook release_locked_member clears this copy and writes nothing to the party.
void lockPartyAway() {
    UserData& player = UserData::current();
    player.lockedMemberId.assign(player.partyMemberIds.begin(), player.partyMemberIds.end());
    player.partyMemberIds.fill(-1);
}

void fellParty(MapEventScene& scene) {
    // Sets the value whatever it was, so a member with 0 rises to 1.
    for (const MemberPtr& member : UserData::current().partyMembers()) member->hp = 1;
    if (scene.ui) scene.ui->refreshStatus();
}

void checkFromDirection(MapEventScene& scene) {
    // Writes a flag for each side, on for the matching one and off for the others, so that no
    // answer of an earlier check is left. A side numbered 2 answers in flag 52.
    for (const int side : Direction::ALL) Flags::setLocal(ANSWER_FLAG + side, scene.mapEvent->fromDirection == side);
}

/// The first flag tells whether anybody has the job, the others who.
void checkPartyForJob(MapEventScene&, HookArguments refName) {
    const Job* job = JobHelper::findByRefName(refName.text);
    const MemberList party = UserData::current().partyMembers();
    // Cleared first, because the loop only turns it on.
    Flags::setLocal(ANSWER_FLAG, false);
    // Runs over all places, even past the end of a small party, so that old answers there are
    // switched off. If the second of two members has the job, flags 50 and 52 are on and the other
    // places' flags are off.
    for (int position = 0; position < UserData::MEMBER_PER_PARTY; ++position) {
        const bool hasJob = position < std::ssize(party) && party[position]->job == job;
        Flags::setLocal(ANSWER_FLAG + 1 + position, hasJob);
        if (hasJob) Flags::setLocal(ANSWER_FLAG);
    }
}

/// The first flag is for the one dog who is looked for, the second for any other.
void checkPartyForDog() {
    const MemberList party = UserData::current().partyMembers();
    for (int position = 0; position < std::ssize(party); ++position) {
        if (party[position]->job != JobHolder::DOG) continue;
        // Written through the reference that findMemberIndex gives. A later dog replaces an
        // earlier one.
        UiMessageSet::findMemberIndex() = position;
        // Ends the search, so the stored place is this dog's. If another dog stands at place 0 and
        // this one at 2, the place is 2 and both flags are on.
        if (party[position]->displayName == "シュトラッパ") return Flags::setLocal(ANSWER_FLAG);
        Flags::setLocal(ANSWER_FLAG + 1);
    }
}

}  // namespace

Hooks partyHooks() {
    static const Hook HOOKS[] = {
        {"choice_member1", [](MapEventScene& scene) { return chooseVessel(scene, SARUBAN_JOINS); }},
        {"choice_member2", [](MapEventScene& scene) { return chooseVessel(scene, CHLOE_JOINS); }},
        {"refresh_members", bringCompanionAlong},
        {"add_yurube", [](MapEventScene& scene) { scene.refreshMembers(false, false, true); }},
        {"add_guest", [](MapEventScene& scene) { scene.refreshMembers(); }},
        {"add_kid", takeKidAlong},
        {"add_hitogata_*", [](MapEventScene&, HookArguments job) { JobHelper::addJobMemberByName(job.text); }},
        {"lock_current_party_member", lockPartyAway},
        {"release_locked_member", [] { UserData::current().lockedMemberId.clear(); }},
        {"hp1", fellParty},
        {"create_name_image", NameImageHolder::createForParty},
        {"dispose_name_image", NameImageHolder::dispose},
        {"check_monster_party", [] { Flags::setLocal(ANSWER_FLAG, MemberUtil::checkMonsterParty()); }},
        {"check_from_direction", checkFromDirection},
        {"check_job_*", checkPartyForJob},
        {"check_dog", checkPartyForDog},
    };
    return HOOKS;
}

}  // namespace game
