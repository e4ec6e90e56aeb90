#pragma once

#include <string>
#include <vector>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

struct Job;
struct Evolution;

/// Questions about the roster, and the members who join from outside it.
class MemberUtil {
public:
    MemberUtil() = delete;

    /// Counts filled slots only; -1 outside the party.
    static int getPartyMemberIndex(const Member& member);
    static bool isPartyMember(const Member& member) { return getPartyMemberIndex(member) >= 0; }
    /// Also true of an empty party.
    static bool checkMonsterParty();

    static MemberPtr getMemberByName(const std::string& name);
    /// Null in the place of an id that is not on the roster.
    static MemberList getMembers(const std::vector<int>& memberIds);
    /// Those who are unlocking treasure boxes.
    static MemberList getWorkingMembers();
    /// In these two the party, the supporters and the working members come last.
    static MemberList getChoiceMembers(const MemberList& excluded = {});
    static MemberList getUnlockTreasureBoxMembers(const MemberList& excluded = {});

    /// The offered recipe for the member's job, or null.
    static const Evolution* getEvolution(const Member& member);
    /// Only creatures born from a crystal ball can evolve.
    static bool checkEnableEvolution(const Member& member);
    static MemberList getMaxLevelAndEvolutionableHitogata();

    static void moveHeadOfSkillUses(Member& member, const SkillUse* skill);
    static std::vector<LearnedSkillUse> cloneSkillUses(const Member& member);

    /// A special supporter made from a name that the player once entered.
    static MemberPtr createPastMember(const std::string& name, const Job* job, int level);
    /// Null when no recorded name gives a creature that can fight.
    static MemberPtr createPastMemberAtRandom();
    /// The child whom the party escorts.
    static MemberPtr createKid();
};

}  // namespace game
