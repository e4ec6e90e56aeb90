/*
 * Checks that the master data makes use of each kind of effect that it is asked about. It first
 * gathers what the built-in skills, the skill tables and the enemies use into one set for each
 * kind. Then it walks the ids of each kind from 0 upwards and compares them with the sets. The
 * first gap throws, so one run reports one missing kind.
 */
#include "bake/master/Coverage.h"

#include <algorithm>
#include <set>

#include "bake/master/LoadedMaster.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/Attribute.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/trigger/Timing.h"
#include "game/service/MasterService.h"

namespace bake {
namespace {

using game::AbilityOtherType;
using game::BehaviorType;

/// Special effects that no rule of the game consults: an ability of these would promise what nothing does.
constexpr AbilityOtherType UNCONSULTED[] = {AbilityOtherType::DOUBLE_ATTACK, AbilityOtherType::FIRST_HP_ZERO_TAERU,
                                            AbilityOtherType::BARRIER, AbilityOtherType::JOB_SKILL_LEARN};

// States are kept by address, so a state counts only if it is the very object that StateInfoHolder
// hands out for its id.
struct Uses {
    std::set<BehaviorType> behaviours;
    std::set<game::Attribute> attributes;
    std::set<const game::StateInfo*> states;
    std::set<game::Timing> timings;
    std::set<AbilityOtherType> effects;
    std::set<game::SkillLevelBonusType> bonuses;

    void addRequirement(const std::optional<game::BattlerRequirement>& requirement) {
        if (requirement && requirement->state) states.insert(requirement->state);
    }

    // Files one skill under the kinds it uses. The behaviour type is tested apart from the chain
    // below, because a skill can be a Behavior and also one of the classes there.
    void add(const game::Skill& skill) {
        if (const auto* behavior = dynamic_cast<const game::Behavior*>(&skill)) {
            if (const auto type = behavior->getBehaviorType()) behaviours.insert(*type);
        }
        if (const auto* use = dynamic_cast<const game::SkillUse*>(&skill)) {
            if (use->attribute) attributes.insert(*use->attribute);
            // A state that a skill puts on its own user counts as much as one for its target;
            // either may be null.
            for (const game::StateInfo* state : {use->state, use->selfState}) {
                if (state) states.insert(state);
            }
            for (const game::SkillLevelBonus& bonus : use->levelBonus) {
                if (bonus.bonusType) bonuses.insert(*bonus.bonusType);
            }
        } else if (const auto* triggered = dynamic_cast<const game::SkillAbilityTriggered*>(&skill)) {
            if (triggered->timingRequirement) timings.insert(*triggered->timingRequirement);
            addRequirement(triggered->battlerRequirement);
        } else if (const auto* other = dynamic_cast<const game::SkillAbilityOther*>(&skill)) {
            if (other->abilityOtherType) effects.insert(*other->abilityOtherType);
        } else if (const auto* change = dynamic_cast<const game::SkillAbilityParameterChange*>(&skill)) {
            addRequirement(change->battlerRequirement);
        } else if (const auto* tolerance = dynamic_cast<const game::SkillAbilityTolerance*>(&skill)) {
            addRequirement(tolerance->battlerRequirement);
        }
    }
};

// The rows supply only ids, and the objects come from game::$master(), so each id in these tables
// must be known there.
Uses usesOf(const LoadedMaster& master) {
    Uses uses;
    // These four are added by hand, so what they use counts even if no table has them.
    for (const game::SkillUse* builtIn : {game::SkillHolder::ATTACK(), game::SkillHolder::ESCAPE(),
                                          game::SkillHolder::NONE(), game::SkillHolder::WAIT()})
        uses.add(*builtIn);
    for (const char* table : {"SkillMagic", "SkillWaza", "SkillPose", "SkillAbilityParameterChange",
                              "SkillAbilityTolerance", "SkillAbilityOther", "SkillAbilityTriggered"}) {
        for (const SourceTable::Row& row : master.rowsOf(table))
            uses.add(*game::$master().getSkillById(row.integer("id")));
    }
    for (const SourceTable::Row& row : master.rowsOf("EnemyInfo")) {
        const game::EnemyInfo& enemy = *game::$master().getEnemyById(row.integer("id"));
        // A state that an enemy's attack gives counts as used, even if no skill gives it.
        if (enemy.addStateInfoWithAttack) uses.states.insert(enemy.addStateInfoWithAttack);
    }
    return uses;
}

// Never returns, so the callers need no branch after it.
[[noreturn]] void refuse(const std::string& missing) {
    throw platform::FormatError(
        fmt::format("content/master: {}; give it a skill, or take it out of the game", missing));
}

}  // namespace

void checkEveryKindIsUsed(const LoadedMaster& master) {
    const Uses uses = usesOf(master);
    // Each number up to the last type is cast to the enum, so the values must have no gaps. A type
    // added behind MYORUNE is not checked until this bound moves.
    for (int id = 0; id <= static_cast<int>(BehaviorType::MYORUNE); ++id) {
        const auto type = static_cast<BehaviorType>(id);
        if (!uses.behaviours.contains(type)) refuse(fmt::format("no skill has the behaviour type {}", nameOf(type)));
    }
    // This loop and the next two end at the first id without an entry. Ids therefore have to run
    // on from 0, or those behind a gap would go unchecked.
    for (int id = 0; const auto attribute = game::attributeById(id); ++id) {
        if (!uses.attributes.contains(*attribute))
            refuse(fmt::format("no skill strikes with {}", game::displayText(*attribute)));
    }
    for (int id = 0; const game::StateInfo* state = game::StateInfoHolder::getById(id); ++id) {
        if (!uses.states.contains(state))
            refuse(fmt::format("nothing gives or asks for the state {}", state->displayText));
    }
    for (int id = 0; const auto timing = game::timingById(id); ++id) {
        if (!uses.timings.contains(*timing)) refuse(fmt::format("no ability fires at the timing of id {}", id));
    }
    for (int id = 0; id <= static_cast<int>(AbilityOtherType::DAMAGE_UP); ++id) {
        const auto effect = game::abilityOtherTypeById(id);
        // Ids without an effect are passed over, so gaps are allowed here, unlike with the
        // behaviour types. The effects in UNCONSULTED need no ability.
        if (!effect || uses.effects.contains(*effect) || std::ranges::count(UNCONSULTED, *effect) > 0) continue;
        refuse(fmt::format("no ability has the special effect of id {}", id));
    }
    // No gaps are allowed here either: a number without a bonus type would be refused as unused.
    for (int id = 0; id <= static_cast<int>(game::SkillLevelBonusType::ABSORB_VALUE_ADD); ++id) {
        if (!uses.bonuses.contains(static_cast<game::SkillLevelBonusType>(id)))
            refuse(fmt::format("no skill has the level bonus of id {}", id));
    }
}

}  // namespace bake
