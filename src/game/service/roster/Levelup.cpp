/*
 * Raises levels, either from experience or by spending LEVELUP_SEED items, and raises a member's
 * level cap for gold. The paid operations share one routine with their dry runs, which fills in
 * costs and status and stops at goesAhead before the member or the record changes. Real level
 * gains go through gainLevel, which applies what previewLevel worked out. addExp changes the
 * member without saving, so a caller such as applyStrengthen has to save afterwards.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/LevelupSeedNum.h"
#include "game/model/member/Member.h"
#include "game/service/roster/Run.h"

namespace game {

namespace {

constexpr int HIGHEST_BOUGHT_LEVEL_CAP = 99;

// The level is passed in separately so that testAddExp can look past the member's real level. A
// negative nextExp marks the end of the curve and needs its own test, since it would otherwise
// pass as already reached.
bool reachesNextLevel(const Member& member, int level, double sumExp) {
    const double nextExp = LevelupExp::getNextExp(level, member.job->expType);
    const bool isEndOfCurve = nextExp < 0;
    return level < member.maxLevel() && !isEndOfCurve && nextExp <= sumExp;
}

/// What the level would bring, with the job's plain parameters.
LevelupResult previewLevel(const MemberPtr& member, int level, const BattlerParameters& before) {
    // Gives null both when the job teaches nothing at this level and when the member already knows
    // the skill, so callers need just one test.
    const auto unlessKnown = [&](const auto* skill) { return skill && !member->hasSkill(skill) ? skill : nullptr; };
    const Job& job = *member->job;
    return {.level = level,
            .member = member,
            .prevParameters = before,
            .currentParameters = job.computeParameters(level),
            .addSkillUse = unlessKnown(job.getLearnSkill(member->skillLearnValue, level)),
            .addAbility = unlessKnown(job.getLearnAbility(member->skillLearnValue, level))};
}

LevelupResult gainLevel(const MemberPtr& member) {
    // The preview has to be taken before the level changes, because it records the old parameters
    // and which skills are still unknown.
    LevelupResult result = previewLevel(member, member->level + 1, member->parameter());
    member->level = result.level;
    // The job's plain values go in first, then refreshParameters works from them, and the result
    // finally gets the member's full parameters in place of the plain ones.
    member->nakedParameters = result.currentParameters;
    member->refreshParameters();
    result.currentParameters = member->parameter();
    if (result.addSkillUse) member->learnSkill(result.addSkillUse);
    if (result.addAbility) member->learnSkill(result.addAbility);
    return result;
}

StrengthenResult runLevelupByItem(Run run, const MemberPtr& member) {
    UserData& record = UserData::current();
    const int expType = member->job->expType;
    const auto price = LevelupSeedNum::getNextNum(*member);

    StrengthenResult result(member);
    result.consumeItemNum = price ? toInt32(price->num) : 0;
    result.beforeItemNum = record.getItemNum(ItemId::LEVELUP_SEED);
    // The experience still lacking for the next level: with 500 needed in total and 420 gathered,
    // it is 80.
    result.addExp = LevelupExp::getNextExp(member->level, expType) - member->sumExp;
    if (result.afterItemNum() < 0) result.status = LevelupItemResultStatus::SHORT_OF_ITEM;
    // Checked last, so the level limit outranks a shortage of seeds.
    if (!price || member->isMaxLevel()) result.status = LevelupItemResultStatus::REACH_LIMIT;

    if (run == Run::DRY) result.levelupResults = {previewLevel(member, member->level + 1, member->parameter())};
    if (!goesAhead(run, result)) return result;

    result.levelupResults = {gainLevel(member)};
    record.addItem(ItemId::LEVELUP_SEED, -result.consumeItemNum);
    // Uses the level already raised by gainLevel, so the total lands exactly on the start of the
    // new level.
    member->sumExp = LevelupExp::getCurrentExp(member->level, expType);
    succeedAndSave(result);
    return result;
}

AddMaxLevelResult runAddMaxLevel(Run run, Member& member, int levels) {
    UserData& record = UserData::current();
    AddMaxLevelResult result;
    result.before_level = member.maxLevel();
    result.after_level = result.before_level + levels;
    result.price = member.computeSellPrice();
    // A cap of 94 raised by 5 gives 99 and passes; 95 raised by 5 gives 100 and is refused.
    if (result.after_level > HIGHEST_BOUGHT_LEVEL_CAP) result.status = AddMaxLevelResultStatus::OVER_LIMIT;
    if (record.money() < result.price) result.status = AddMaxLevelResultStatus::SHORT_OF_MONEY;
    if (!goesAhead(run, result)) return result;

    record.addMoney(-result.price);
    member.addMaxLevel(levels);
    result.status = AddMaxLevelResultStatus::SUCCESS;
    return result;
}

}  // namespace

std::vector<LevelupResult> UserDataService::addExp(const MemberPtr& member, double exp) {
    const double startExp = member->sumExp;
    // At the maximum level the experience is dropped. Below it the whole amount is added, even if
    // the cap stops the climb partway.
    if (!member->isMaxLevel()) member->sumExp += exp;

    std::vector<LevelupResult> levelups;
    while (reachesNextLevel(*member, member->level, member->sumExp)) {
        LevelupResult& levelup = levelups.emplace_back(gainLevel(member));
        // Counted from the total before this gain: starting at 100, a level that begins at 150 is
        // reached after 50.
        levelup.reachExp = LevelupExp::getCurrentExp(member->level, member->job->expType) - startExp;
    }
    return levelups;
}

std::vector<LevelupResult> UserDataService::testAddExp(const MemberPtr& member, double exp) {
    std::vector<LevelupResult> levelups;
    BattlerParameters parameters = member->parameter();
    // Nothing on the member moves here, so the level and the parameters are carried along in local
    // variables, each preview starting from the one before.
    for (int level = member->level; reachesNextLevel(*member, level, member->sumExp + exp); ++level) {
        levelups.push_back(previewLevel(member, level + 1, parameters));
        parameters = levelups.back().currentParameters;
    }
    return levelups;
}

StrengthenResult UserDataService::levelupByItem(MemberPtr member) {
    return runLevelupByItem(Run::REAL, member);
}

StrengthenResult UserDataService::testLevelupByItem(MemberPtr member) {
    return runLevelupByItem(Run::DRY, member);
}

AddMaxLevelResult UserDataService::addMaxLevel(const MemberPtr& member, int levels) {
    return runAddMaxLevel(Run::REAL, *member, levels);
}

AddMaxLevelResult UserDataService::testAddMaxLevel(const MemberPtr& member, int levels) {
    return runAddMaxLevel(Run::DRY, *member, levels);
}

}  // namespace game
