/*
 * Makes creatures from the real skills, named by their reference names, and checks which texts a
 * window shows. Skills have to be handed to addCreature, which works out the parameters and heals
 * only after all of them are in place.
 */
#pragma once

#include "game/model/ability/SkillAbility.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/service/MasterService.h"
#include "support/screens/GameScreenTest.h"

namespace game {

/// A screen with the game's own skills, for the windows that describe creatures.
class CreatureWindowTest : public GameScreenTest {
protected:
    explicit CreatureWindowTest(PixelSize screen = TALL_SCREEN)
        : GameScreenTest({.screen = screen, .realMaster = true}) {}

    static const Skill* skill(std::string_view refName) { return $master().getSkillByRefName(refName); }

    /// A creature of level 30 with the longest name that can be typed.
    static MemberPtr addCreature(std::initializer_list<std::string_view> skills = {},
                                 const Job* job = JobHolder::FOURTUNE_TELLER) {
        const MemberPtr member = addMember("寿限無寿限無五劫", job, 30);
        for (const std::string_view refName : skills) {
            // The cast gives null for a skill that is no ability, and such a skill is learned.
            // Only abilities marked as individualities go into the list of their own.
            const auto* ability = dynamic_cast<const SkillAbility*>(skill(refName));
            if (ability && ability->isIndividuality)
                member->individualities.emplace_back(ability);
            else
                member->learnSkill(skill(refName));
        }
        member->refreshParameters();
        member->healAll();
        return member;
    }

    static bool showsAll(std::initializer_list<std::string_view> texts) {
        // Stops at the first missing text and reports it with all that the screen shows. The comma
        // expression records the failure and then returns false; an empty list passes.
        for (const std::string_view text : texts)
            if (!phone().shows(text)) return ADD_FAILURE() << "No " << text << " among\n" << phone().describe(), false;
        return true;
    }
};

}  // namespace game
