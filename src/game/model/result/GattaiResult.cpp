/*
 * Answers questions about a fusion from its two entry lists, skills and abilities, and turns those
 * entries into the lists that the fused creature gets. The slot checks measure against
 * fusedMember, which a subclass can redirect to another creature. The money and roster checks read
 * the current UserData at each call, so their answers can change while the result is being held.
 */
#include "game/model/result/GattaiResult.h"

#include <algorithm>

#include "game/model/behavior/Skill.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {

namespace {

// Copies pointers, not entries, so a change made through the returned list also shows in the
// result. Skills come first, which makes getSkillResult prefer a skill over an ability with the
// same id.
GattaiSkillResults entriesThat(const GattaiResult& result, const auto& holds) {
    GattaiSkillResults found;
    std::ranges::copy_if(result.skills, std::back_inserter(found), holds);
    std::ranges::copy_if(result.abilities, std::back_inserter(found), holds);
    return found;
}

template <class Learned>
std::vector<Learned> learnedAfterFusion(const GattaiSkillResults& entries) {
    std::vector<Learned> list;
    for (const GattaiSkillResultPtr& entry : entries) list.emplace_back(entry->afterLearnedSkill);
    return list;
}

}  // namespace

// Inside the constructor, both names mean the parameters, which are empty after the move; a body
// added here would have to use this->base.
GattaiResult::GattaiResult(MemberPtr base, MemberList materials)
    : base(std::move(base)), materials(std::move(materials)) {}

bool GattaiResult::isOverSkillUseNum() const {
    // Exactly full still fits: with room for 4, four entries pass and a fifth is over.
    return std::ssize(skills) > fusedMember().maxSkillNum();
}

bool GattaiResult::isOverAbilityNum() const {
    return std::ssize(abilities) > fusedMember().maxAbilityNum();
}

bool GattaiResult::isShortOfMoney() const {
    return consumeMoney > UserData::current().money();
}

bool GattaiResult::containsMissingMember() const {
    return std::ranges::any_of(
        materials, [](const MemberPtr& material) { return !UserData::current().getMember(material->memberId); });
}

bool GattaiResult::isErrorExcludesOverSkillAndAbility() const {
    return !isSuccess() && status != GattaiResultStatus::OVER_SKILL && status != GattaiResultStatus::OVER_ABILITY;
}

GattaiSkillResultPtr GattaiResult::getSkillResult(const Skill* skill) const {
    const auto found = entriesThat(*this, [skill](const auto& entry) { return entry->skillId == skill->id; });
    return found.empty() ? nullptr : found.front();
}

GattaiSkillResults GattaiResult::getNewLearnSkillResult() const {
    return entriesThat(*this, &GattaiSkillResult::isNew);
}

// A new skill can appear here as well as among the new ones: brought in at level 3 it carries 2
// points of experience, at level 1 none.
GattaiSkillResults GattaiResult::getAddExpSkillResult() const {
    return entriesThat(*this, &GattaiSkillResult::isAddExp);
}

bool GattaiResult::addedNewSkillUse() const {
    return std::ranges::any_of(skills, &GattaiSkillResult::isNew);
}

bool GattaiResult::addedNewAbility() const {
    return std::ranges::any_of(abilities, &GattaiSkillResult::isNew);
}

bool GattaiResult::addedExpSkillUse() const {
    return std::ranges::any_of(skills, &GattaiSkillResult::isAddExp);
}

bool GattaiResult::addedExpAbility() const {
    return std::ranges::any_of(abilities, &GattaiSkillResult::isAddExp);
}

std::vector<LearnedSkillUse> GattaiResult::createSkillUses() const {
    return learnedAfterFusion<LearnedSkillUse>(skills);
}

std::vector<LearnedAbility> GattaiResult::createAbilities() const {
    return learnedAfterFusion<LearnedAbility>(abilities);
}

}  // namespace game
