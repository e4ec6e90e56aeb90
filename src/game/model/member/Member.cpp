/*
 * Extends Battler with what a creature on the player's side has beyond a fight: a job, a level,
 * learned skills, individualities and a saved record. A member is filled either by create, from
 * job and level, or by read, from a save file. Most caps, prices and bonuses are not stored but
 * worked out on request from the job and the abilities. Lists kept in the current UserData, such
 * as locked members and supporters, refer to a member by its memberId. The changes to abilities
 * and individualities that alter parameters end in refreshParameters, which lays the stage's
 * restrictions over Battler's result.
 */
#include "game/model/member/Member.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/flag/Progress.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/MaxValues.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/StageState.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

// Crystals, by the number of earlier removals; the last price repeats.
constexpr int REMOVE_INDIVUALITY_PRICE[] = {10, 20, 40, 60, 90, 120};

// applyRestrict hands out a reference to this flag, so callers switch it through the same function
// that reads it. It takes effect on a member at its next refreshParameters.
struct RestrictionSwitch {
    bool isOn = false;
};

/// What a precious creature is worth grows with the story.
int preciousPriceFactor() {
    // Tested from the largest factor down, since the first hit wins: with 51 and 113 cleared but
    // not 135, the factor is 20.
    if (Progress::hasCleared(135)) return 25;
    if (Progress::hasCleared(113)) return 20;
    if (Progress::hasCleared(51)) return 15;
    return 10;
}

bool listsMemberId(const auto& memberIds, int memberId) {
    return std::ranges::find(memberIds, memberId) != memberIds.end();
}

// Matches by skill id, not by address, and gives the list's end when the skill is not there.
auto findLearned(auto& list, const Skill* skill) {
    return std::ranges::find(list, skill->id, &LearnedSkill::skillId);
}

bool eraseLearned(auto& list, const Skill* skill) {
    const auto found = findLearned(list, skill);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

double mainValueBonus(const SkillUse* skill, int skillLevel) {
    return SkillUseUtil::getLevelBonusSum(skill, skillLevel, SkillLevelBonusType::DAMAGE_OR_HEAL_VALUE_ADD);
}

}  // namespace

Member::Member() {
    isMemberSide = true;
}

MemberPtr Member::create(std::string name, const Job* job, int level) {
    // The job must not be null. hp and sp start at the maxima of the naked parameters, and the
    // refresh comes last, when all that was set here is in place.
    auto member = std::make_shared<Member>();
    member->displayName = std::move(name);
    member->job = job;
    member->level = level;
    member->setMaxLevel(job->levelLimit);
    member->sumExp = LevelupExp::getCurrentExp(level, job->expType);
    member->nakedParameters = job->computeParameters(level);
    member->hp = member->nakedParameters.maxHp;
    member->sp = member->nakedParameters.maxSp;
    member->refreshParameters();
    return member;
}

MemberPtr Member::cloneMember() const {
    // Starts from a fresh member and copies by hand. A new field that a clone needs has to be
    // added here, unless copyFightingValuesTo covers it.
    auto copy = std::make_shared<Member>();
    copyFightingValuesTo(*copy);
    copy->level = level;
    copy->knowledge = knowledge;
    copy->individualities = individualities;
    copy->states = states;
    return copy;
}

bool& Member::applyRestrict() {
    return single<RestrictionSwitch>().isOn;
}

// --- Job and origin ---

std::string Member::jobName() const {
    // A plus after the job's name marks a member that has a reincarnation job.
    return job->displayName + (reincarnationJobId == NO_JOB ? "" : "+");
}

const Job* Member::reincarnationJob() const {
    return JobHolder::get(reincarnationJobId);
}

bool Member::isTown() const {
    return job->id == JobHolder::TOWN.id;
}

bool Member::isMonsterJob() const {
    // These three jobs count as monsters whatever their rank.
    return job->jobRank == JobRankHolder::MONSTER || job->id == JobHolder::ONION.id ||
           job->id == JobHolder::ONION_KNIGHT.id || job->id == JobHolder::DRAGON_KNIGHT.id;
}

bool Member::isLockedJob() const {
    return ZukanHelper::isLocked(job);
}

// One of three separate locks: isLockedJob depends on the picture book, this one on a list of ids
// in the player's record, and lockedByUser on the favourite mark.
bool Member::isLockedMember() const {
    return listsMemberId(UserData::current().lockedMemberId, memberId);
}

void Member::setFavo(bool favourite) {
    lockedByUser = favourite;
    // Sent after the field is set, so a listener that reads the member sees the new state. It is
    // sent even when the mark did not change.
    sigChangeFavo.dispatch(favourite);
}

// --- Caps and prices ---

int Member::maxLevel() const {
    int cap = _maxLevel;
    // Raises add up, unlike the bonuses read through largestAbilityValue. A cap of 120 with raises
    // of 5 and 10 comes to 135 and is cut to 130, where the experience table ends.
    for (const LearnedAbility* raise : getAbilityOthers(AbilityOtherType::LEVEL_LIMIT_UP)) {
        cap = toInt32(cap + raise->otherTypeValue());
    }
    return std::min(cap, MaxValues::LEVEL);
}

// Several abilities of one type do not add up here: slot bonuses of 1 and 2 give 2. Without such
// an ability the bonus is 0.
double Member::largestAbilityValue(AbilityOtherType type) const {
    const LearnedAbility* largest = getAbilityOtherMaxValue(type);
    return largest ? largest->otherTypeValue() : 0;
}

int Member::maxSkillNum() const {
    return toInt32(job->maxSkillNum() + largestAbilityValue(AbilityOtherType::SKILL_SLOT_PLUS));
}

int Member::maxAbilityNum() const {
    return toInt32(job->maxAbilityNum() + largestAbilityValue(AbilityOtherType::ABILITY_SLOT_PLUS));
}

int Member::maxIndivialityNum() const {
    return job->maxIndivialityNum();
}

int Member::computeBattlePower() const {
    // Level 1 has the base power alone. With a base of 100 and 5 per level, level 11 gives 100 + 5
    // * 10 = 150.
    return toInt32(job->battlePowerBase + job->addBattlePowerPerLevel * (level - 1.0));
}

int Member::computeSellPrice() const {
    const double price = JobRankHolder::getSellPrice(level, job->jobRank);
    // The ability merely switches the factor on; its own value is not used. A price of 200 becomes
    // 3000 while the factor is 15.
    return toInt32(getAbilityOther(AbilityOtherType::SELL_PRICE_UP) ? price * preciousPriceFactor() : price);
}

int Member::removeIndividualityPrice() const {
    // The count serves as index and is clamped to the table: 0 gives 10, 2 gives 40, and 5 or more
    // gives 120.
    return REMOVE_INDIVUALITY_PRICE[std::clamp<int>(removeIndividualityCount, 0,
                                                    std::ssize(REMOVE_INDIVUALITY_PRICE) - 1)];
}

bool Member::canUnlockTreasureBox() const {
    // Having the ability is enough, even if its value, which unlockTreasureBoxTimeBonus reads, is
    // 0.
    return getAbilityOther(AbilityOtherType::TREASURE_BOX_TIME) != nullptr;
}

int Member::unlockTreasureBoxTimeBonus() const {
    return toInt32(largestAbilityValue(AbilityOtherType::TREASURE_BOX_TIME));
}

// --- Skills ---

void Member::learnSkill(const Skill* skill, int skillLevel) {
    if (const auto* skillUse = dynamic_cast<const SkillUse*>(skill)) {
        // An active skill that is already known stays as it is; a higher skillLevel does not raise
        // it.
        if (!hasSkill(skill)) skillUses.emplace_back(skillUse, skillLevel);
    } else if (const auto* ability = dynamic_cast<const SkillAbility*>(skill)) {
        const auto known = findLearned(abilities, skill);
        if (!hasSkill(skill)) {
            // A known ability is raised to a higher level by setting its exp, and is not lowered
            // by a smaller one. The entry is compared with the list's end before use, because
            // hasSkill is a separate test from the search in abilities.
            abilities.emplace_back(ability, skillLevel);
        } else if (known != abilities.end() && known->level() < skillLevel) {
            known->exp = LearnedSkill::LEVEL_TO_EXP(skillLevel);
        }
        // Abilities can change the parameters, so they are refreshed here; the branch for active
        // skills does without.
        refreshParameters();
    }
}

const LearnedSkill* Member::getLearnedSkill(const Skill* skill) const {
    // Active skills are searched in skillUses, everything else through getLearnedAbility. The
    // result points at the member's own entry, so it must not be used after that skill is
    // forgotten.
    if (!dynamic_cast<const SkillUse*>(skill)) return getLearnedAbility(skill);
    const auto found = findLearned(skillUses, skill);
    return found == skillUses.end() ? nullptr : &*found;
}

LearnedSkill* Member::getLearnedSkill(const Skill* skill) {
    // std::as_const picks the const overload; without it this method would call itself without
    // end. Casting const away is allowed because this member is not const.
    return const_cast<LearnedSkill*>(std::as_const(*this).getLearnedSkill(skill));
}

bool Member::enableUseSkillBook(const Skill* skill, int bookLevel) const {
    const LearnedSkill* learned = getLearnedSkill(skill);
    // A book is of use for a skill not yet learned. A known individuality needs a book of a higher
    // level than its own, a known ability must be below its maximum level, and for other known
    // skills the book does nothing.
    if (!learned) return true;
    if (learned->isIndividuality()) return learned->level() < bookLevel;
    return learned->isAbility() && !learned->isMaxLevel();
}

std::vector<const SkillUse*> Member::getSkillsByBehaviorType(BehaviorType type) const {
    std::vector<const SkillUse*> found;
    for (const LearnedSkillUse& learned : skillUses) {
        if (learned.skillUse()->behaviorType == type) found.push_back(learned.skillUse());
    }
    return found;
}

const SkillUse* Member::forgetSkillUse(const SkillUse* skill) {
    // The returned skill tells the caller that it was known and is now removed; null means that
    // nothing changed.
    return eraseLearned(skillUses, skill) ? skill : nullptr;
}

const SkillAbility* Member::forgetAbility(const SkillAbility* ability) {
    return eraseLearned(abilities, ability) ? ability : nullptr;
}

// Taken by value, since the caller may pass an element of individualities itself, which the erase
// would destroy before the signal is sent.
void Member::removeIndividuality(LearnedAbility individuality) {
    // An individuality the member does not have leaves the count alone, so the price of the next
    // removal does not rise.
    if (!eraseLearned(individualities, individuality.skill)) return;
    ++removeIndividualityCount;
    refreshParameters();
    sigRemoveIndividuality.dispatch(individuality);
}

std::vector<const LearnedAbility*> Member::allAbilities() const {
    auto all = Battler::allAbilities();
    // Pointers into the member's own list, to be used before individualities changes.
    for (const LearnedAbility& individuality : individualities) all.push_back(&individuality);
    return all;
}

// --- Skill levels ---

int Member::getSkillLevel(const Skill* skill) const {
    const LearnedSkill* learned = getLearnedSkill(skill);
    // A skill that was not learned counts as level 1, so its values can still be computed.
    return learned ? learned->level() : 1;
}

int Member::getMainValue(const SkillUse* skill, std::optional<int> skillLevel) const {
    // The sum is cut once, after the bonus is added: 2.5 and 1.5 give 4, not 3.
    return toInt32(getMainValueasNumber(skill, skillLevel));
}

double Member::getMainValueasNumber(const SkillUse* skill, std::optional<int> skillLevel) const {
    return baseMainValue(skill) + mainValueBonus(skill, resolveSkillLevel(skill, skillLevel));
}

double Member::getAbsorbHp(const SkillUse* skill, std::optional<int> skillLevel) const {
    return withAbsorbBonus(skill->absorbHp, skill, skillLevel);
}

double Member::getAbsorbMp(const SkillUse* skill, std::optional<int> skillLevel) const {
    return withAbsorbBonus(skill->absorbMp, skill, skillLevel);
}

double Member::withAbsorbBonus(double rate, const SkillUse* skill, std::optional<int> skillLevel) const {
    const double bonus = SkillUseUtil::getLevelBonusSum(skill, resolveSkillLevel(skill, skillLevel),
                                                        SkillLevelBonusType::ABSORB_VALUE_ADD);
    // The bonus strengthens an absorption that exists but does not create one: a rate of 0 stays 0
    // whatever the level.
    return rate > 0 ? rate + bonus : rate;
}

int Member::adjustWazaDamageValue(const SkillWaza* waza, int damage) const {
    return toInt32(damage + mainValueBonus(waza, getSkillLevel(waza)));
}

// --- Health and parameters ---

void Member::healAll() {
    // Has to be at least as large as the highest hp and sp maxima for this to be a full recovery.
    constexpr int FULL_RECOVERY = 9999;
    heal(FULL_RECOVERY);
    addSp(FULL_RECOVERY);
    isCertainlyDead = false;
}

void Member::reviveWhenBattleEnd() {
    // Without this flag the method does nothing; with it, hp becomes 1 whatever it was.
    if (!Progress::isOn(FlagId::OPENING_HERO_IS_DEAD)) return;
    setHp(1);
    isCertainlyDead = false;
}

int Member::floorDamage(int amount) {
    const int reduced = toInt32(amount - largestAbilityValue(AbilityOtherType::DEC_FLOOR_DAMAGE));
    // A reduction larger than the damage must not turn into healing: 5 less 8 counts as 0.
    if (reduced <= 0) return 0;
    damage(reduced);
    // The floor does not kill: a member brought to 0 is put back to 1. The return value is still
    // the reduced damage, so with 3 hp and a damage of 10 it is 10, not the 2 that were lost.
    if (hp == 0) setHp(1);
    return reduced;
}

void Member::refreshParameters() {
    // Runs first, so that the restrictions below overwrite its result and not the other way round.
    Battler::refreshParameters();
    const StageState* stage = applyRestrict() ? Progress::stageState() : nullptr;
    if (!stage) return;

    BattlerParameters& values = parameterWithEffects;
    if (stage->restrictDefense()) values.physicalDefense = 1;
    // A weak stage sets both attacks, both defenses and speed to 1; the hp and sp maxima are not
    // touched here.
    if (stage->weak()) {
        values.physicalAttack = values.physicalDefense = values.magicalAttack = values.magicalDefense = values.speed =
            1;
    }
}

void Member::refreshEquippedParameters() {
    // The equipment has to be refreshed before its addParameters are read below.
    equipments.refresh();
    _equippedParameters = nakedParameters;
    _equippedParameters->add(equipments.addParameters);
}

const BattlerParameters& Member::getEquippedParamters() {
    // Computed on first use and then reused; refreshEquippedParameters brings in equipment that
    // has changed since.
    if (!_equippedParameters) refreshEquippedParameters();
    return *_equippedParameters;
}

// --- Place in the battle ---

bool Member::isSupporter() const {
    // An empty slot holds 0, as does a member who is not on the roster.
    return isSpecialSupporter || (memberId > 0 && listsMemberId(UserData::current().supportMemberIds, memberId));
}

const BattlerRole* Member::role() const {
    return job->role;
}

const Tactics* Member::myTactics() const {
    if (MemberUtil::isPartyMember(*this)) return UserData::current().tactics();
    // Has to come before the last line, because isSupporter is also true for a special supporter
    // and would send it to the player's supporter tactics.
    if (isSpecialSupporter) return Tactics::FULLPOWER;
    return isSupporter() ? UserData::current().getSupporterTactics(*this) : Tactics::COSPA;
}

// --- Saving. A field that came with a later version keeps its default in an older file. ---

void Member::read(DataReader& reader) {
    // Fields have no tags, so their order and types must match write exactly. A new field goes at
    // the end of both, read under a check for the version that brings it. A file of version 30,
    // for example, is read up to the equipment and leaves knowledge and everything after it at the
    // defaults.
    const int version = reader.version();
    Battler::read(reader);
    memberId = reader.readInt();
    const int jobId = reader.readInt();
    job = JobHolder::get(jobId);
    // Stops at once, since the member's other methods use job without testing it for null.
    if (!job) throw FormatError(fmt::format("member {} has the unknown job {}", memberId, jobId));
    _maxLevel = reader.readInt();
    level = reader.readInt();
    serifu = reader.readUTF();
    // Files before version 28 hold the total as an int. Reading the wrong width would shift every
    // field after it.
    sumExp = version >= 28 ? reader.readDouble() : reader.readInt();
    skillUses = LearnedSkillUse::readList(reader);
    personality = reader.readUTF();
    if (version >= 10) reincarnationJobId = reader.readInt();
    if (version >= 11) skillLearnValue = reader.readInt();
    if (version >= 13) equipments.read(reader);
    if (version >= 33) knowledge = reader.readVectorInt();
    if (version >= 34) individualities = LearnedAbility::readList(reader);
    if (version >= 47) removeIndividualityCount = reader.readInt();
    // These three fields came together, so one check covers them.
    if (version >= 49) {
        ballId = reader.readInt();
        isEvolution = reader.readBoolean();
        createByUniqueName = reader.readBoolean();
    }
    if (version >= 51) lockedByUser = reader.readBoolean();
}

void Member::write(DataWriter& writer) const {
    // Writes the newest layout without asking for a version, so the file must be marked as version
    // 51 or later to be read back in full.
    Battler::write(writer);
    writer.writeInt(memberId);
    // The job is saved by id alone, and read finds it again through JobHolder.
    writer.writeInt(job->id);
    // The stored cap, not maxLevel(): that one includes the raises from abilities, which would
    // count twice after loading.
    writer.writeInt(_maxLevel);
    writer.writeInt(level);
    writer.writeUTF(serifu);
    writer.writeDouble(sumExp);
    LearnedSkillUse::writeList(writer, skillUses);
    writer.writeUTF(personality);
    writer.writeInt(reincarnationJobId);
    writer.writeInt(skillLearnValue);
    equipments.write(writer);
    writer.writeVectorInt(knowledge);
    LearnedAbility::writeList(writer, individualities);
    writer.writeInt(removeIndividualityCount);
    writer.writeInt(ballId);
    writer.writeBoolean(isEvolution);
    writer.writeBoolean(createByUniqueName);
    writer.writeBoolean(lockedByUser);
}

}  // namespace game
