#pragma once

#include <optional>

#include "game/model/battler/Attribute.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

class Behavior;
class SkillMagic;
class SkillWaza;
struct StateInfo;

/// The formulas of battle. Rates are in percent, and a roll is one of the 101 numbers from 0 to 100.
class BattleLogic {
public:
    BattleLogic() = delete;

    /// What the skill costs the battler at the given skill level, by default at its own.
    static int getConsumeHp(const SkillWaza& waza, const Battler& battler, std::optional<int> level = {});
    static int getConsumeMp(const SkillMagic& magic, const Battler& battler, std::optional<int> level = {});

    /// Both are at least 1. `correction` is the factor of a charge.
    static int calculatePhysicalDamage(const Battler& attacker, const Battler& target, int attack,
                                       std::optional<Attribute> attribute = {}, double correction = 1);
    static int calculateMagicalDamage(const Battler& attacker, const Battler& target, const SkillMagic& magic,
                                      int addValue = 0, double correction = 1);
    /// A fixed amount is not spread at random.
    static int calculateMagicHealValue(const Battler& healer, double value, bool fixed, double correction = 1);
    static int calculateAddSpValue(double value, bool fixed);
    static int calculateBurnDamage(const Battler& battler);

    /// A skill whose whole purpose is the state lets the caster's magic count for more than a side effect does.
    static double getAddStateRate(const Battler& subject, const Battler& target, const StateInfo* state,
                                  double baseRate, bool isStateSkill = false);
    static bool checkAddState(const Battler& subject, const Battler& target, const StateInfo* state, double baseRate,
                              bool isStateSkill = false);
    static double getHitDeathOrCurseRate(const Battler& subject, const Battler& target, double baseRate, int tolerance);
    static bool checkDeath(const Battler& subject, const Battler& target, double baseRate);
    static bool checkCurse(const Battler& subject, const Battler& target, double baseRate);
    /// These three take a technique's corrections from the attacker's current action.
    static double getHitRate(const Battler& attacker, const Battler& target);
    static bool checkHit(const Battler& attacker, const Battler& target);
    static bool checkCritical(const Battler& attacker, const Battler& target);
    /// Whether frostbite keeps a battler from acting this time.
    static bool checkOccurFrostbite();
    static bool checkSuccessEscape(const BattlerList& activeMembers);

    /// The factor on an enemy's wish to use the behaviour as the battle stands.
    static double calculateCandidateWeightHosei(const Behavior& behavior);
};

}  // namespace game
