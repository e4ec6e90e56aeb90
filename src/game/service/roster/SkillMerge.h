#pragma once

#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"

namespace game {

/// One of a fusion's two lists, the active skills or the abilities, while it is put together.
template <class Learned>
class SkillMerge {
public:
    using Source = std::vector<Learned> Member::*;

    SkillMerge(Source source, GattaiSkillResults& entries, GattaiSkillResults& baseEntries)
        : _source(source), _entries(entries), _baseEntries(baseEntries) {}

    /// Begins with the base's own skills. False when the player's choice has settled the list instead.
    bool begin(const Member& base, const UserDataService::Kept& kept) {
        if (kept) {
            _entries = *kept;
            return false;
        }
        for (const Learned& own : skillsOf(base)) _entries.push_back(GattaiSkillResult::createBaseSkillResult(own));
        _baseEntries = _entries;
        return true;
    }

    const std::vector<Learned>& skillsOf(const Member& member) const { return member.*_source; }

    void addNew(const LearnedSkill& learned, MemberPtr material = nullptr) {
        _entries.push_back(GattaiSkillResult::createNewSkillResult(learned, std::move(material)));
    }

private:
    Source _source;
    GattaiSkillResults& _entries;
    GattaiSkillResults& _baseEntries;
};

inline SkillMerge<LearnedSkillUse> activeSkillsOf(GattaiResult& fusion) {
    return {&Member::skillUses, fusion.skills, fusion.baseSkills};
}

inline SkillMerge<LearnedAbility> abilitiesOf(GattaiResult& fusion) {
    return {&Member::abilities, fusion.abilities, fusion.baseAbilities};
}

}  // namespace game
