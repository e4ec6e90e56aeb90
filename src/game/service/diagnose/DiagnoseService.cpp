/*
 * Carries a diagnosis from the typed name to its effects on the player's record. diagnose()
 * normalises the name, lets Diagnosis work out the creature, then spends the ball, which also pays
 * experience to the job and enters the name in the history. The history is held in _inputNames,
 * which the methods that read or change it share, while the creature itself is only handed back.
 */
#include "game/service/diagnose/DiagnoseService.h"

#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/service/diagnose/AbilityChoicers.h"
#include "game/service/diagnose/Diagnosis.h"
#include "game/service/diagnose/PersonalityHolder.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Runtime.h"

namespace game {

DiagnoseService& DiagnoseService::current() {
    return single<DiagnoseService>();
}

MemberPtr DiagnoseService::diagnose(int ballId, const std::string& name, bool consume, bool forReward) {
    // Cleared before the ball check, so that a refused call does not leave the ability of an
    // earlier diagnosis here.
    lastRareSkill = nullptr;
    if (consume && UserData::current().getItemNum(CrystalBall::getItemId(ballId)) <= 0) return nullptr;

    const Diagnosis diagnosis(getDiagnoseName(name), ballId, forReward);
    const auto [member, rareAbility] = diagnosis.run();
    lastRareSkill = rareAbility;
    if (consume) spendBall(ballId, *member);
    // isRewardName() holds for a reserved name even when forReward was false, so such a name is
    // not reported either way. The result is not awaited.
    if (!diagnosis.isRewardName()) recordInputName(member->displayName);
    return member;
}

void DiagnoseService::spendBall(int ballId, const Member& born) {
    constexpr double ACHIEVEMENT_DELAY_SECONDS = 10;  // until the creature has been shown
    UserData& record = UserData::current();
    record.addItem(CrystalBall::getItemId(ballId), -1);

    // Multiplying before dividing keeps the bonus: with a base of 50, ball 3 gives 50 * 16 / 10 =
    // 80, whereas 16 / 10 alone would be cut to 1.
    const int exp = JobRankHolder::getBaseExp(born.job->jobRank) * (10 + 2 * ballId) / 10;
    JobHelper::checkNewJobAndAddExp(born.job, exp, ACHIEVEMENT_DELAY_SECONDS);
    if (record.unlockCrystalBall == 0) record.currentCrystalBallId = 0;
    add(born.job->id, born.displayName);
}

const Job* DiagnoseService::preComputeJob(int ballId, const std::string& name, bool forReward) const {
    return Diagnosis(getDiagnoseName(name), ballId, forReward).job();
}

std::string DiagnoseService::getDiagnoseName(std::string_view name) {
    // The middle dot is several bytes in UTF-8 and has to go as a whole. Erasing its bytes singly,
    // as the next step does with the signs, would damage other characters that share them.
    std::string normalised = StringUtil::replace(name, IGNORED_MIDDLE_DOT, "");
    std::erase_if(normalised, [&](char byte) { return IGNORED_NAME_SIGNS.find(byte) != std::string_view::npos; });
    return normalised;
}

MemberPtr DiagnoseService::debugCreate(const std::string& name, const Job* job, int level, bool noSkills) {
    const NameNumbers numbers(name);
    const MemberPtr member = Member::create(name, job, std::min(level, job->levelLimit));
    member->personality = PersonalityHolder::choice({}, numbers.personalityNumber());
    member->serifu = job->choiceSerifu(numbers.lineNumber());
    if (!noSkills) {
        member->skillUses = job->choiceUseSkillsWhenCreate(numbers.skillByte(), level, {});
        member->abilities = job->choiceAbilityWhenCreate(numbers.skillByte(), level, {});
    }
    if (!member->isTown()) {
        // The level fills both bytes of the seed, level 10 giving 2570, so the name has no
        // influence on this draw.
        const auto drawn = choiceIndividual(member->level * 256 + member->level, UserData::current().unlockCrystalBall);
        if (drawn) member->individualities.push_back(*drawn);
    }
    member->refreshParameters();
    return member;
}

int DiagnoseService::computeLevel(int levelByte, int ballId) const {
    return Diagnosis::computeLevel(levelByte, ballId);
}

int DiagnoseService::computeLevelByName(const std::string&, const Job*) const {
    return SoulRank::initialMaxLevel(UserData::current().rank());
}

InputNames& DiagnoseService::getAlreadyInputNames() {
    if (!_inputNames) _inputNames = InputNames::load();
    return *_inputNames;
}

void DiagnoseService::saveInputNames(InputNames names) {
    _inputNames = std::move(names);
    _inputNames->save();
}

void DiagnoseService::forgetInputNames() {
    // An empty history still counts as loaded, so the next getAlreadyInputNames() does not go back
    // to the file.
    _inputNames = InputNames();
    _inputNames->saveAlone();
}

bool DiagnoseService::check(std::string_view name, int jobId) {
    return getAlreadyInputNames().contains(name, jobId);
}

void DiagnoseService::add(int jobId, std::string_view name) {
    getAlreadyInputNames().add(jobId, name);
    getAlreadyInputNames().save();
}

std::vector<InputName> DiagnoseService::getHeadInputNames() {
    return getAlreadyInputNames().getHeadInputNames();
}

std::vector<InputName> DiagnoseService::getRandomInputNames(int count) {
    return getAlreadyInputNames().getRandomInputNames(count);
}

}  // namespace game
