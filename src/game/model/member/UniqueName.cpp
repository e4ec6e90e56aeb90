/*
 * Turns one JSON object into a record in two passes: single values go through a MasterRow, which
 * does the type conversion, while lists are read straight from the object. Skills stay plain ids
 * in the record. The accessors look them up in the master data at each call and tell active skills
 * from abilities by their dynamic type.
 */
#include "game/model/member/UniqueName.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"

namespace game {

namespace {

/// The name data are as loosely typed as the master tables.
MasterCell cellOfJson(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    // Null, arrays and objects end here. The list fields therefore leave empty cells in the row,
    // which parse() does not read.
    return {};
}

// A missing key or a value that is no list gives an empty result, which for ballIds means that the
// record applies to all balls.
std::vector<int> idListOf(const Json& object, const char* key) {
    std::vector<int> ids;
    if (const auto list = object.find(key); list != object.end() && list->is_array()) {
        for (const Json& element : *list) ids.push_back(cellOfJson(element).toInt());
    }
    return ids;
}

// The cast gives null for a skill of another kind as well as for a null lookup, so both are
// skipped silently. Order and repeats are kept.
template <class Kind>
std::vector<const Kind*> skillsOfKind(const std::vector<int>& skillIds) {
    std::vector<const Kind*> found;
    for (const int id : skillIds) {
        if (const auto* skill = dynamic_cast<const Kind*>($master().getSkillById(id))) found.push_back(skill);
    }
    return found;
}

}  // namespace

UniqueName UniqueName::parse(const Json& object) {
    MasterRow fields;
    for (const auto& [key, value] : object.items()) fields.set(key, cellOfJson(value));

    UniqueName record;
    fields.read("jobId", record.jobId);
    fields.read("jobTypeId", record.jobTypeId);
    fields.read("name", record.name);
    fields.read("serif", record.serif);
    fields.read("level", record.level);
    fields.read("maxLevel", record.maxLevel);
    fields.read("individualityId", record.individualityId);
    fields.read("individualityLevel", record.individualityLevel);
    fields.read("forReward", record.forReward);
    fields.read("weight", record.weight);
    record.ballIds = idListOf(object, "ballIds");
    record.skills = idListOf(object, "skills");
    record.kokoroeJobIds = idListOf(object, "kokoroeJobIds");
    return record;
}

std::vector<const SkillUse*> UniqueName::skillUses() const {
    return skillsOfKind<SkillUse>(skills);
}

std::vector<const SkillAbility*> UniqueName::abilities() const {
    return skillsOfKind<SkillAbility>(skills);
}

// Null when the id leads to no ability, so callers must check the result.
const SkillAbility* UniqueName::individuality() const {
    return dynamic_cast<const SkillAbility*>($master().getSkillById(individualityId));
}

}  // namespace game
