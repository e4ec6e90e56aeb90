/*
 * Builds the four kinds of passive ability from master data rows. Each parse first fills the
 * columns common to all abilities through parseAbilityColumns, then reads those of its own kind.
 * Two kinds also take a list of values per level, from which SkillAbilityOther picks by a level
 * that starts at 1.
 */
#include "game/model/ability/SkillAbility.h"

#include <cmath>

#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

/// The numbers of the columns "1" to "10", without the empty cells.
std::vector<double> parseLevelValues(const MasterRow& row) {
    constexpr int LEVEL_COLUMNS = 10;
    std::vector<double> values;
    for (int level = 1; level <= LEVEL_COLUMNS; ++level) {
        const MasterCell& cell = row[std::to_string(level)];
        // Skipped cells leave no gap: 5, an empty cell and 8 become {5, 8}, so the third column's
        // number moves to second place.
        if (!cell.isBlank() && !std::isnan(cell.toNumber())) values.push_back(cell.toNumber());
    }
    return values;
}

}  // namespace

void SkillAbility::parseAbilityColumns(const MasterRow& row) {
    readSkillColumns(row);
    row.read("maxLevel", maxLevel);
    row.read("isIndividuality", isIndividuality);
}

std::unique_ptr<SkillAbilityParameterChange> SkillAbilityParameterChange::parse(const MasterRow& row) {
    auto ability = std::make_unique<SkillAbilityParameterChange>();
    ability->parseAbilityColumns(row);
    ability->battlerRequirement = BattlerRequirement::parse(row, "br:");
    ability->parameters = BattlerParameters::parse(row, "bp:");
    row.read("isAdd", ability->isAdd);
    return ability;
}

std::unique_ptr<SkillAbilityTolerance> SkillAbilityTolerance::parse(const MasterRow& row) {
    auto ability = std::make_unique<SkillAbilityTolerance>();
    ability->parseAbilityColumns(row);
    ability->battlerRequirement = BattlerRequirement::parse(row, "br:");
    ability->tolerance = Tolerance::parse(row, "t:");
    return ability;
}

std::unique_ptr<SkillAbilityOther> SkillAbilityOther::parse(const MasterRow& row) {
    auto ability = std::make_unique<SkillAbilityOther>();
    ability->parseAbilityColumns(row);
    ability->abilityOtherType = abilityOtherTypeByName(row["AbilityOtherType"].toText());
    ability->values = parseLevelValues(row);
    return ability;
}

// An empty list must return first, as clamp needs an upper bound of at least 1. With {5, 8}, level
// 0 gives 5 and level 7 gives 8.
double SkillAbilityOther::getValueByLevel(int level) const {
    if (values.empty()) return 0;
    return values[std::clamp<int>(level, 1, std::ssize(values)) - 1];
}

std::unique_ptr<SkillAbilityTriggered> SkillAbilityTriggered::parse(const MasterRow& row) {
    auto ability = std::make_unique<SkillAbilityTriggered>();
    ability->parseAbilityColumns(row);
    ability->values = parseLevelValues(row);
    // Zeros are dropped here, unlike in SkillAbilityOther, and later values move up: {0, 20, 30}
    // becomes {20, 30}.
    std::erase(ability->values, 0.0);
    row.read("behaviorId", ability->behaviorId);
    row.read("limit", ability->limit);
    row.read("rate", ability->rate);
    row.read("displayMessage", ability->displayMessage);
    row.read("isNeedSubjectActive", ability->isNeedSubjectActive);
    row.read("triggeredWhenConfuse", ability->triggeredWhenConfuse);
    ability->timingRequirement = timingByName(row["timingRequirement"].toText());
    ability->actionRequirement = ActionRequirement::parse(row, "ar:");
    // The requirement columns are read only when a target is named; otherwise both fields keep
    // their defaults.
    if (const MasterCell& target = row["battlerRequirementTarget"]; !target.isBlank()) {
        ability->battlerRequirementTarget = battlerRelationByName(target.toText());
        ability->battlerRequirement = BattlerRequirement::parse(row, "br:");
    }
    return ability;
}

// Looked up at each call, so parsing a row does not need the behaviour to be there yet.
const Behavior* SkillAbilityTriggered::behavior() const {
    return $master().getBehaviorById(behaviorId);
}

}  // namespace game
