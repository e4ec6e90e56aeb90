/*
 * Keeps a learned skill as a pointer to its master record plus experience, from which the level is
 * worked out on demand through one table of level starts. Saving writes the id and the experience,
 * and loading looks the id up again to regain the record. The value queries of LearnedAbility test
 * the record's class before casting to it, so a question meant for another kind of ability yields
 * an empty or fixed value instead of failing.
 */
#include "game/model/ability/LearnedSkill.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/MasterService.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

// The experience at which levels 1 to 10 start.
constexpr int SKILL_LEVEL_STARTS[] = {0, 1, 3, 6, 10, 15, 21, 29, 39, 54};

// Both numbers of an entry are read before the lookup, so a skipped entry leaves the reader at the
// start of the next one. The constructor starts the entry at level 1, and the saved experience
// then replaces that value as it stands.
template <class Learned, class Record>
std::vector<Learned> readLearnedList(DataReader& reader) {
    std::vector<Learned> list;
    for (int left = reader.readCount(); left > 0; --left) {
        const int id = reader.readInt();
        const int exp = reader.readInt();
        if (const auto* record = dynamic_cast<const Record*>($master().getSkillById(id))) {
            list.emplace_back(record).exp = exp;
        } else {
            Log::warning("The saved skill {} is unknown and is left out", id);
        }
    }
    return list;
}

// Count, then id and experience per entry: the order in which readLearnedList reads them.
void writeLearnedList(DataWriter& writer, const auto& list) {
    writer.writeCount(list.size());
    for (const LearnedSkill& learned : list) learned.write(writer);
}

/// +30 percentage points are the factor 1.3.
double changeAsFactor(const auto& changes) {
    return changes ? (100.0 + changes->getSomeValueNotZero()) / 100 : 0;
}

}  // namespace

// Needs a non-null skill, since its highest level is read here. Level 3 starts with 3 experience,
// but on a skill that ends at level 2 it is lowered and starts with 1.
LearnedSkill::LearnedSkill(const Skill* skill, int level)
    : skill(skill), exp(LEVEL_TO_EXP(std::min(level, skill->getMaxLevel()))) {}

// Counts the starts that are not above exp: 7 has passed 0, 1, 3 and 6, so it is level 4. A
// negative exp has passed none and is raised to level 1.
int LearnedSkill::EXP_TO_LEVEL(int exp) {
    const auto levelsReached = std::ranges::upper_bound(SKILL_LEVEL_STARTS, exp) - SKILL_LEVEL_STARTS;
    return std::max(static_cast<int>(levelsReached), 1);
}

// Levels outside 1 to 10 use the nearest end, so 0 gives 0 and 12 gives 54.
int LearnedSkill::LEVEL_TO_EXP(int level) {
    return SKILL_LEVEL_STARTS[std::clamp<int>(level, 1, std::size(SKILL_LEVEL_STARTS)) - 1];
}

int LearnedSkill::skillId() const {
    return skill->id;
}

bool LearnedSkill::isMaxLevel() const {
    return level() >= skill->getMaxLevel();
}

int LearnedSkill::curExp() const {
    return exp - LEVEL_TO_EXP(level());
}

// At 7 experience, which is level 4, this is 10 - 6 = 4, while curExp is 7 - 6 = 1.
int LearnedSkill::nextLevelupExp() const {
    return isMaxLevel() ? 0 : LEVEL_TO_EXP(level() + 1) - LEVEL_TO_EXP(level());
}

// The sum is made in 64 bits so that a huge amount cannot overflow int before the cap applies.
// With a highest level of 5 the cap is 10.
void LearnedSkill::addExp(int amount) {
    exp = std::min(saturateInt32(std::int64_t{exp} + amount), LEVEL_TO_EXP(skill->getMaxLevel()));
}

std::string LearnedSkill::name() const {
    if (isIndividuality() && level() > 1) return skill->name + "＋" + std::to_string(level() - 1);
    return skill->name;
}

bool LearnedSkill::isAbility() const {
    return dynamic_cast<const SkillAbility*>(skill) != nullptr;
}

bool LearnedSkill::isIndividuality() const {
    return isAbility() && static_cast<const SkillAbility*>(skill)->isIndividuality;
}

void LearnedSkill::write(DataWriter& writer) const {
    writer.writeInt(skillId());
    writer.writeInt(exp);
}

// --- LearnedSkillUse ---

LearnedSkillUse::LearnedSkillUse(const SkillUse* skillUse, int level) : LearnedSkill(skillUse, level) {}

// This check is what allows skillUse to cast without testing.
LearnedSkillUse::LearnedSkillUse(const LearnedSkill& learned) : LearnedSkill(learned) {
    if (!dynamic_cast<const SkillUse*>(skill)) throw ArgumentError(skill->name + " is not an active skill");
}

std::vector<LearnedSkillUse> LearnedSkillUse::readList(DataReader& reader) {
    return readLearnedList<LearnedSkillUse, SkillUse>(reader);
}

void LearnedSkillUse::writeList(DataWriter& writer, const std::vector<LearnedSkillUse>& list) {
    writeLearnedList(writer, list);
}

const SkillUse* LearnedSkillUse::skillUse() const {
    return static_cast<const SkillUse*>(skill);
}

// --- LearnedAbility ---

LearnedAbility::LearnedAbility(const SkillAbility* ability, int level) : LearnedSkill(ability, level) {}

LearnedAbility::LearnedAbility(const LearnedSkill& learned) : LearnedSkill(learned) {
    if (!isAbility()) throw ArgumentError(skill->name + " is not an ability");
}

std::vector<LearnedAbility> LearnedAbility::readList(DataReader& reader) {
    return readLearnedList<LearnedAbility, SkillAbility>(reader);
}

void LearnedAbility::writeList(DataWriter& writer, const std::vector<LearnedAbility>& list) {
    writeLearnedList(writer, list);
}

const SkillAbility* LearnedAbility::ability() const {
    return static_cast<const SkillAbility*>(skill);
}

const SkillAbilityTriggered* LearnedAbility::triggerAbility() const {
    return dynamic_cast<const SkillAbilityTriggered*>(skill);
}

bool LearnedAbility::isParameterChange() const {
    return dynamic_cast<const SkillAbilityParameterChange*>(skill) != nullptr;
}

bool LearnedAbility::isTolerance() const {
    return dynamic_cast<const SkillAbilityTolerance*>(skill) != nullptr;
}

bool LearnedAbility::isOther() const {
    return dynamic_cast<const SkillAbilityOther*>(skill) != nullptr;
}

// isOther must come first, as the static_cast is valid only for that class.
bool LearnedAbility::isOther(AbilityOtherType type) const {
    return isOther() && static_cast<const SkillAbilityOther*>(skill)->abilityOtherType == type;
}

// Works on a copy, so that multiplying by the level leaves the shared master record as it is.
std::optional<BattlerParameters> LearnedAbility::paramters() const {
    if (!isParameterChange()) return std::nullopt;
    BattlerParameters changes = static_cast<const SkillAbilityParameterChange*>(skill)->parameters;
    changes.multipleByDigit(level());
    return changes;
}

std::optional<Tolerance> LearnedAbility::tolerance() const {
    if (!isTolerance()) return std::nullopt;
    Tolerance changes = static_cast<const SkillAbilityTolerance*>(skill)->tolerance;
    changes.multipleByDigit(level());
    return changes;
}

double LearnedAbility::changeParameterValue() const {
    return changeAsFactor(paramters());
}

double LearnedAbility::changeToleranceValue() const {
    return changeAsFactor(tolerance());
}

double LearnedAbility::otherTypeValue() const {
    return isOther() ? static_cast<const SkillAbilityOther*>(skill)->getValueByLevel(level()) : 0;
}

// BY_LEVEL in the record means that the rate comes from the values per level; another rate is
// fixed, and atLevel then has no influence.
double LearnedAbility::getRate(std::optional<int> atLevel) const {
    const SkillAbilityTriggered* trigger = triggerAbility();
    if (!trigger) return -1;
    return trigger->rate == Triggered::BY_LEVEL ? trigger->getValueByLevel(atLevel.value_or(level())) : trigger->rate;
}

int LearnedAbility::getLimit(std::optional<int> atLevel) const {
    const SkillAbilityTriggered* trigger = triggerAbility();
    if (!trigger) return -1;
    if (trigger->limit != Triggered::BY_LEVEL) return trigger->limit;
    return toInt32(trigger->getValueByLevel(atLevel.value_or(level())));
}

// A triggered ability's text is returned as it stands. For the rest, the kind picks the number: a
// parameter change of +30 points hands 1.3 to realNumber.
std::string LearnedAbility::explain() const {
    if (isTriggered()) return skill->explain;
    double value = otherTypeValue();
    if (isParameterChange()) value = changeParameterValue();
    if (isTolerance()) value = changeToleranceValue();
    return StringUtil::replaceFirst(skill->explain, "$value", DisplayStringUtil::realNumber(value));
}

}  // namespace game
