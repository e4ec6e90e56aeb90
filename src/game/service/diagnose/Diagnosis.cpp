/*
 * Works out a creature from a name, a ball and the player's progress. The constructor looks the
 * name up among the special names and prepares the numbers derived from it; job() and run() then
 * read that state without changing it. run() settles the job first, because level, line and skills
 * depend on it, then fills the member step by step and refreshes its parameters at the end. What a
 * special name does not fix is mostly drawn with the name's numbers.
 */
#include "game/service/diagnose/Diagnosis.h"

#include <cmath>
#include <numbers>

#include "game/model/ability/SkillAbility.h"
#include "game/model/ability/SkillUtil.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterJson.h"
#include "game/model/member/Member.h"
#include "game/model/member/NameHolder.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/AbilityChoicers.h"
#include "game/service/diagnose/ImpressionHelper.h"
#include "game/service/diagnose/Knowledge.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// A creature with this ability gets neither drawn knowledge nor a rare ability.
constexpr int MATERIAL_ABILITY_ID = 16007;
constexpr int HIGHEST_DIAGNOSED_LEVEL = 99;
/// Until it is cleared the player needs creatures that can fight.
constexpr int LAST_OPENING_STAGE_ID = 3;

constexpr std::array OPENING_JOBS{JobHolder::SENSHI, JobHolder::ARCHER, JobHolder::SOURYO, JobHolder::MAHOTSUKAI};
constexpr std::array WEAK_JOBS{JobHolder::CHILD, JobHolder::SLIME,   JobHolder::TREE,  JobHolder::YOBUN,
                               JobHolder::FUGO,  JobHolder::MONSTER, JobHolder::GHOST, JobHolder::DRAGON,
                               JobHolder::ONION, JobHolder::KANOKE,  JobHolder::NOMI};
// YOBUN and FUGO are in WEAK_JOBS too. Until the opening stage is cleared they are replaced before
// a level is chosen, so this list does not reach them then.
constexpr std::array TOP_LEVEL_JOBS{JobHolder::SUPER_YOBUN, JobHolder::YOBUN, JobHolder::FUGO};

int highestLevelOfRank() {
    return SoulRank::initialMaxLevel(UserData::current().rank());
}

/// None as well when the name data are damaged.
std::vector<UniqueName> getUniqueNames(std::string_view name) {
    const std::optional<std::string> text = $master().uniqueNames().readRecords(name);
    if (!text) return {};
    try {
        const Json list = parseJson(*text, "names.data");
        std::vector<UniqueName> records;
        for (const Json& object : requireList(list)) {
            if (!object.is_object()) throw FormatError("names.data: a record is no object");
            records.push_back(UniqueName::parse(object));
        }
        return records;
    } catch (const std::exception& error) {
        // One bad record discards the whole list, including those already parsed. The error stops
        // here, and the name is then diagnosed like an ordinary one.
        $master().uniqueNames().reportUnreadable(error.what());
        return {};
    }
}

// A record that lists the ball wins over one that lists no ball. With one record for ball 2 and
// one without balls, ball 2 gets the first and ball 3 the second. The result points into the
// records, so the constructor copies it before they go.
const UniqueName* choiceUniqueName(const std::vector<UniqueName>& records, int ballId) {
    const auto isForBall = [ballId](const UniqueName& record) { return contains(record.ballIds, ballId); };
    const auto isForAnyBall = [](const UniqueName& record) { return record.ballIds.empty(); };
    const UniqueName* forBall = findRow(records, true, isForBall);
    return forBall ? forBall : findRow(records, true, isForAnyBall);
}

/// Null when the jobs weigh nothing.
const Job* choiceJob(const auto& jobs, int seed) {
    WeightedRandomChoicer<const Job*> choicer;
    for (const Job* job : jobs) {
        if (job) choicer.add(job, job->weight);
    }
    return choicer.sumWeight() > 0 ? choicer.get(seed % choicer.sumWeight()) : nullptr;
}

bool isAmongJobs(const Job& job, const auto& constants) {
    return findRow(constants, job.id, &JobConstant::id) != nullptr;
}

bool isJobBetween(const Job& job, JobConstant first, JobConstant last) {
    return job.id >= first.id && job.id <= last.id;
}

bool checkNeedReplaceJob(const Job& job) {
    // From then on every job is kept, even a locked one.
    if (Progress::hasCleared(LAST_OPENING_STAGE_ID)) return false;
    return job.lock || isAmongJobs(job, WEAK_JOBS) || isJobBetween(job, JobHolder::DENSETSU_KEN, JobHolder::KEMUKUJARA);
}

bool isBornAtTopLevel(const Job& job) {
    return isAmongJobs(job, TOP_LEVEL_JOBS) || isJobBetween(job, JobHolder::RUZAVUPIRUKE, JobHolder::KEMUKUJARA);
}

// The places are picked at random, not by the name, so the same name can get a different line each
// time.
std::string replaceSerifuVariable(std::string line) {
    line = StringUtil::replaceFirst(std::move(line), "$town", RandomUtil::pick(NameHolder::TOWNS));
    return StringUtil::replaceFirst(std::move(line), "$village", RandomUtil::pick(NameHolder::VILLAGES));
}

// The curve is steep at both ends and flat in the middle, so middling levels are common and
// extreme ones rare. From 1 to 41, byte 0 gives 1, byte 85 about 18.3, byte 170 about 23.7 and
// byte 255 gives 41: the middle third of the bytes covers only some five levels.
double compueteSineOutIn(int byte, double from, double to) {
    using std::numbers::pi;
    const double distance = to - from;
    if (byte < 127.5) return from + distance / 2 * std::sin(byte * pi / 255);
    return from + distance - distance / 2 * std::cos((2 * byte - 255) * pi / 510);
}

}  // namespace

// _numbers is built from the member _name, since the parameter has been moved from by then; _name
// therefore has to be declared first.
Diagnosis::Diagnosis(std::string name, int ballId, bool forReward)
    : _name(std::move(name)), _ballId(ballId), _numbers(_name) {
    const std::vector<UniqueName> records = getUniqueNames(_name);
    // The job type comes from the first record whatever its balls, so it holds even if no record
    // suits this ball.
    if (!records.empty()) _jobType = records.front().jobType();
    if (const UniqueName* chosen = choiceUniqueName(records, ballId)) {
        // Noted even when the record is refused below, so that the caller can still tell a
        // reserved name.
        _isRewardName = chosen->forReward;
        if (forReward || !chosen->forReward) _special = *chosen;
    }
}

const Job* Diagnosis::job() const {
    if (const Job* fixed = JobHolder::get(_special.jobId)) return fixed;
    const auto candidates = _jobType ? getCandidateJob(*_jobType, _ballId) : ImpressionHelper::getJobCandidate(_ballId);
    const Job* picked = candidates ? choiceJob(*candidates, _numbers.jobSeed()) : nullptr;
    // Reached when there is no candidate list or its jobs weigh nothing. The seed is the same, so
    // the name still decides.
    return picked ? picked : JobHolder::choice(_numbers.jobSeed());
}

Diagnosis::Outcome Diagnosis::run() const {
    const Job* born = job();
    // A replaced job loses what made the special name a character: its line and its individuality.
    const bool isReplaced = checkNeedReplaceJob(*born);
    if (isReplaced) born = choiceJob(OPENING_JOBS, _numbers.jobSeed());

    const MemberPtr member = Member::create(_name, born, levelFor(*born));
    member->ballId = _ballId;
    member->skillLearnValue = _numbers.skillLearnValue();
    // teachKnowledge() and teachRareAbility() read this flag, so it has to be set before them.
    member->createByUniqueName = !isReplaced && _special.jobId >= 0;

    const bool hasOwnLine = !isReplaced && !_special.serif.empty();
    member->serifu = replaceSerifuVariable(hasOwnLine ? _special.serif : born->choiceSerifu(_numbers.lineNumber()));

    if (const SkillAbility* own = isReplaced ? nullptr : _special.individuality()) {
        member->individualities.emplace_back(own, _special.individualityLevel);
    } else if (member->nakedParameters.maxHp > 0) {
        const auto drawn = choiceIndividual(_numbers.individualitySeed(), _ballId);
        if (drawn) member->individualities.push_back(*drawn);
    }

    // The order matters: the later two steps look at the abilities that teachSkills() has given,
    // and the parameters are refreshed once everything is learned.
    teachSkills(*member);
    teachKnowledge(*member);
    const SkillAbility* rareAbility = teachRareAbility(*member);
    member->refreshParameters();
    return {member, rareAbility};
}

int Diagnosis::computeLevel(int levelByte, int ballId) {
    const double level = compueteSineOutIn(levelByte, CrystalBall::getMinLevel(ballId), highestLevelOfRank());
    return std::min(toInt32(level), HIGHEST_DIAGNOSED_LEVEL);
}

// A special level is held back only by the job's limit: 120 with a limit of 100 gives 100, even if
// the soul rank allows 30. A special maxLevel merely takes the place of the drawn level and stays
// under both caps, so 50 would give 30 there.
int Diagnosis::levelFor(const Job& job) const {
    if (_special.level > 0) return std::min(_special.level, job.levelLimit);

    const int cap = std::min(job.levelLimit, highestLevelOfRank());
    if (isBornAtTopLevel(job)) return cap;
    return std::min(_special.maxLevel > 0 ? _special.maxLevel : computeLevel(_numbers.levelByte(), _ballId), cap);
}

void Diagnosis::teachSkills(Member& member) const {
    // The special name's skills go in first, because the job's choice below is handed what the
    // member already has. A replaced job does not lose them.
    for (const SkillUse* skill : _special.skillUses()) member.skillUses.emplace_back(skill);
    for (const SkillAbility* ability : _special.abilities()) member.abilities.emplace_back(ability);

    const Job& job = *member.job;
    for (const auto& skill : job.choiceUseSkillsWhenCreate(member.skillLearnValue, member.level, member.skillUses)) {
        member.skillUses.push_back(skill);
    }
    for (const auto& ability : job.choiceAbilityWhenCreate(member.skillLearnValue, member.level, member.abilities)) {
        member.abilities.push_back(ability);
    }
}

void Diagnosis::teachKnowledge(Member& member) const {
    if (isSozaiJobRank(*member.job) || SkillUtil::containsAbility(member.abilities, MATERIAL_ABILITY_ID)) return;
    // This assignment overwrites the list, so it has to precede the two additions. A special
    // character draws nothing and gets only those.
    if (!member.createByUniqueName) member.knowledge = choiceKnowledgeId(_numbers.knowledgeSeed(), *member.job);
    appendMissing(member.knowledge, member.job->knowledge);
    appendMissing(member.knowledge, _special.kokoroeJobIds);
}

const SkillAbility* Diagnosis::teachRareAbility(Member& member) const {
    if (member.createByUniqueName || member.hasAbility(MATERIAL_ABILITY_ID)) return nullptr;
    const std::optional<LearnedAbility> rare = choiceRareSkill(_numbers.rareSeed(), _ballId);
    // An ability that the member already has counts as no rare ability, so the caller is told of
    // none.
    if (!rare || member.hasSkill(rare->skill)) return nullptr;
    member.learnSkill(rare->skill);
    return rare->ability();
}

}  // namespace game
