/*
 * Holds the rules of game design that the master data has to keep, and plans them as two jobs. The
 * first runs a check over each row of ten tables, then the checks that need the whole master, such
 * as those on jobs, on coverage and on handing out skills. The second matches enemies with their
 * pictures. A row check takes the id from its row, looks up the finished object in game::$master()
 * and tests that, so a failure can name the row it came from.
 */
#include "bake/master/DesignRules.h"

#include <algorithm>
#include <cmath>

#include "bake/master/Coverage.h"
#include "bake/master/Explanations.h"
#include "bake/master/Handouts.h"
#include "bake/master/LoadedMaster.h"
#include "bake/picture/PictureFolder.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobTable.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/AbilityChoicers.h"

namespace bake {
namespace {

using game::AbilityOtherType;
using game::BehaviorType;
using Row = SourceTable::Row;

// Balls have the ids 0 to 5, each with its own table of abilities that creatures are born with.
constexpr int BALL_COUNT = 6;
// Treasure boxes must have something to give at every stage from 1 up to this one.
constexpr int LAST_MAIN_STAGE = 136;
// The id of the ability that has to pass alwaysSurvives.
constexpr int HERO_HOLDS_ON = 15016;
// The id of the ability that checkMaterialJobs looks for among the candidates of each job.
constexpr int PASS_ON_SKILLS = 16007;

// The text is built by the caller even when the rule holds, so its arguments must be valid for
// good rows too.
void require(bool holds, const Row& row, std::string_view rule) {
    if (!holds) row.fail(rule);
}

// Casts to a reference, so a skill of another class throws std::bad_cast and does not yield null.
template <class Kind>
const Kind& skillOf(const Row& row) {
    return dynamic_cast<const Kind&>(*game::$master().getSkillById(row.integer("id")));
}

/// Texts drop the fraction of a percentage, so one that falls a hair short of 10 is shown as 9.
bool printsRoundly(double percent) {
    // Compares cutting off with rounding. In doubles 0.29 * 100 is just under 29, so it is cut to
    // 28 but rounds to 29, and fails. A value slightly above a whole number passes.
    return std::trunc(percent) == std::round(percent);
}

// ---- Magic and techniques

void checkActiveSkill(const Row& row, const game::SkillUse& skill, double mainValue) {
    // Shared by magic and techniques. The caller passes in the main value, because magic keeps it
    // in mainValue and a technique in attackCorrect. Most rules here read "not this type, or the
    // condition holds", so they bind only skills of that type.
    require(skill.correctSpeed > 0, row, "a correctSpeed of 0 always acts last");
    require(skill.behaviorType != BehaviorType::CURSE || mainValue >= 2, row,
            "a curse divides HP by its main value, which must be 2 or more");
    require(skill.behaviorType != BehaviorType::PRONOUNCE || !skill.pronounceRefName.empty(), row,
            "pronounceRefName is missing");
    require(skill.behaviorType != BehaviorType::ADD_STATE || (skill.state && skill.stateEffectiveTurn > 0), row,
            "ADD_STATE needs a state and its turns");
}

void checkMagic(const Row& row) {
    const auto& magic = skillOf<game::SkillMagic>(row);
    checkActiveSkill(row, magic, magic.mainValue);
    require(magic.behaviorType != BehaviorType::GUARD, row, "a guard must be a technique");
    // A value of 1 brings back the full HP and 2 half of it. Below 1 the result would exceed the
    // maximum.
    require(magic.behaviorType != BehaviorType::REVIVE || magic.mainValue >= 1, row,
            "a revival divides the maximum HP by its main value, which must be 1 or more");
    checkActiveSkillText(row, magic);
}

void checkTechnique(const Row& row) {
    const auto& technique = skillOf<game::SkillWaza>(row);
    checkActiveSkill(row, technique, technique.attackCorrect);
    require(technique.correctHit > 0, row, "a correctHit of 0 always misses");
    require(technique.correctImpact > 0, row, "a correctImpact of 0 is never critical");
    require(technique.behaviorType != BehaviorType::REVIVE && technique.behaviorType != BehaviorType::RAIN_CLOUD, row,
            "this works only as magic");

    // The sum of the multiplier bonuses so far, since the bonuses build on each other.
    double gained = 0;
    require(printsRoundly(technique.attackCorrect * 100), row, "attackCorrect does not print roundly");
    for (const game::SkillLevelBonus& bonus : technique.levelBonus) {
        if (bonus.bonusType != game::SkillLevelBonusType::DAMAGE_OR_HEAL_VALUE_MULTIPLY) continue;
        gained += bonus.value;
        // The sum is tested besides the single bonus, because adding can lose a hair: 0.7 and 0.1
        // both print roundly, but in doubles they add up to just under 0.8, which would be shown
        // as 79.
        require(printsRoundly(bonus.value * 100) && printsRoundly((technique.attackCorrect + gained) * 100), row,
                fmt::format("the multiplier {:.2f} does not print roundly", technique.attackCorrect + gained));
    }
    checkActiveSkillText(row, technique);
}

// ---- Abilities

void checkAbility(const Row& row) {
    // The rules common to all abilities. The four checks below call this first and then add those
    // of their own table.
    const auto& ability = skillOf<game::SkillAbility>(row);
    require(ability.isIndividuality || ability.explain.find("$value") == std::string::npos, row,
            "only an individuality gets its $value filled in everywhere");
    for (int ballId = 0; ballId < BALL_COUNT; ++ballId) {
        const game::IndividualChoicer table(ballId);
        // The index runs over the summed weight, not over the entries, so an entry may come up
        // more than once.
        for (int index = 0; index < table.sumWeight(); ++index) {
            const game::Candidate entry = table.get(index);
            // A level equal to maxLevel is still allowed; only a higher one is refused.
            if (entry.data != ability.id || entry.level <= ability.maxLevel) continue;
            row.fail(fmt::format("creatures are born with this at level {}, above its maxLevel", entry.level));
        }
    }
}

void checkParameterAbility(const Row& row) {
    checkAbility(row);
    checkParameterAbilityText(row);
}

void checkToleranceAbility(const Row& row) {
    checkAbility(row);
    checkToleranceAbilityText(row);
}

void checkOtherAbility(const Row& row) {
    const auto& ability = skillOf<game::SkillAbilityOther>(row);
    checkAbility(row);
    // The values are matched to levels by count: a maxLevel of 5 needs exactly 5 values.
    require(std::ssize(ability.values) == ability.maxLevel, row, "it needs one value a level");
    checkOtherAbilityText(row, ability);

    constexpr AbilityOtherType SHOWN_AS_CUTS[] = {AbilityOtherType::HP_COST_CUT, AbilityOtherType::SP_COST_CUT,
                                                  AbilityOtherType::BUTURI_KEIGEN, AbilityOtherType::BOGYO_TEIGEN};
    // The rule below is only for effects shown as a cut. An ability without an effect type matches
    // none of them and leaves here too.
    if (std::ranges::count(SHOWN_AS_CUTS, ability.abilityOtherType) == 0) return;
    for (const double value : ability.values) {
        // A factor of 0.9 is shown as a cut of 10, so the difference has to print roundly, not the
        // factor.
        require(printsRoundly(100 - value * 100), row, fmt::format("the value {} does not print roundly", value));
    }
}

/// The last battle cannot go on if the hero falls, whatever their job, MP or state. A requirement on HP would not do:
/// a job without MP never meets one.
bool alwaysSurvives(const game::SkillAbilityTriggered& ability) {
    constexpr int ENDLESS = 999;
    // An ability without a behaviour, or with one that is no technique, gives null here and so
    // fails the test.
    const auto* heal = dynamic_cast<const game::SkillWaza*>(ability.behavior());
    const bool healsForFree = heal && heal->behaviorType == BehaviorType::HEAL && heal->consumeHpRate == 0;
    // Each clause closes a way in which the heal could fail to come: the wrong moment, bad luck, a
    // used-up limit, a requirement, a hero who cannot act, or confusion. Dropping one would let
    // such an ability pass.
    return healsForFree && ability.timingRequirement == game::Timing::AFTER_BURN_CHECK && ability.rate >= 100 &&
           ability.limit >= ENDLESS && !ability.battlerRequirement && !ability.isNeedSubjectActive &&
           ability.triggeredWhenConfuse;
}

void checkTriggeredAbility(const Row& row) {
    const auto& ability = skillOf<game::SkillAbilityTriggered>(row);
    checkAbility(row);
    require(std::ssize(ability.values) == ability.maxLevel, row, "it needs one value a level, and none may be 0");
    // Binds only the ability with this id; others may have limits and requirements.
    require(ability.id != HERO_HOLDS_ON || alwaysSurvives(ability), row, "the hero must always survive a lethal hit");
    checkTriggeredAbilityText(row, ability);
}

// ---- Items

/// Drops and the shop keep only an item's id, and so would lose a book's level.
void checkPlainItem(const Row& row, int rawId) {
    // Ids from this number on carry a book's level: 999,999 passes and 1,000,000 is refused.
    constexpr int BOOK_LEVEL_STEP = 1'000'000;
    require(rawId < BOOK_LEVEL_STEP, row, "a book above level 1 cannot be dropped or sold");
}

void checkSale(const Row& row) {
    constexpr int FIRST_BALL = 5;
    constexpr int LAST_BALL = 11;
    const int itemId = row.integer("itemInfoId");
    checkPlainItem(row, itemId);
    require(row.integer("weight") > 0, row, "the weight must be positive");

    const game::ItemInfo* item = game::$master().getItemInfoById(itemId);
    // An id without an item counts as no ball here, which also keeps the name from being read
    // through null.
    const bool looksLikeBall = item && item->name.find("玉") != std::string::npos;
    require(!looksLikeBall || (itemId >= FIRST_BALL && itemId <= LAST_BALL), row,
            "an item with 玉 in its name would land on the shelf of the balls");
}

// Tests each group at each main stage on its own. A group without entries fails at stage 1, since
// any_of is false for an empty list.
void checkBox(const Row& row) {
    const auto& box = *game::$master().getItemInfoById<game::ItemInfoTreasureBox>(row.integer("id"));
    for (const game::TreasureBoxCandidate& group : box.candidates) {
        for (int stageId = 1; stageId <= LAST_MAIN_STAGE; ++stageId) {
            if (std::ranges::any_of(group.weights, [&](const auto& entry) { return entry.countsAt(stageId); }))
                continue;
            row.fail(fmt::format("group {} holds nothing at stage {}", group.id, stageId));
        }
    }
}

void checkBoxContent(const Row& row) {
    require(row.integer("weight") > 0, row, "the weight must be positive");
}

// ---- Enemies

void checkEnemyBehaviors(const Row& row, const game::EnemyInfo& enemy) {
    // An empty list of behaviours fails as well, not just one in which all weights are 0.
    require(std::ranges::any_of(enemy.behaviorCandidates, [](const auto& each) { return each.weight > 0; }), row,
            "it has no behaviour with a weight, and would never act");

    // Used for the weighted behaviours and the super skill alike, either of which may be null.
    const auto checkSkill = [&](const game::Behavior* behavior) {
        if (!behavior) return;
        const auto* magic = dynamic_cast<const game::SkillMagic*>(behavior);
        // Binds only magic. A cost equal to the maximum is fine: with 10 MP a spell for 10 can
        // still be cast once.
        require(!magic || magic->consumeSp <= enemy.parameters.maxSp, row,
                fmt::format("it never has the MP for {}", behavior->getName()));
        require(
            behavior->getBehaviorType() != BehaviorType::CALL_FRIEND || !enemy.getCallableFriendsCandidates().empty(),
            row, "it calls for a friend, but has no bestFriend");
    };
    for (const auto& candidate : enemy.behaviorCandidates) checkSkill(candidate.behavior);
    checkSkill(enemy.superSkill);
}

void checkEnemyAbilities(const Row& row, const game::EnemyInfo& enemy) {
    for (const game::LearnedAbility& learned : enemy.abilities) {
        const auto* triggered = learned.triggerAbility();
        // A requirement on the battler is never met without MP, so an ability that has one would
        // be dead weight for an enemy whose maxSp is 0.
        require(!triggered || !triggered->battlerRequirement || enemy.parameters.maxSp > 0, row,
                fmt::format("{} never fires without some bp:maxSp", learned.name()));
    }
}

void checkEnemy(const Row& row) {
    const game::EnemyInfo& enemy = *game::$master().getEnemyById(row.integer("id"));
    // These are read from the row itself, so the message can name the column as it stands in the
    // table.
    for (const char* column : {"bp:maxHp", "bp:speed", "bp:hit", "bp:magicalDefense"}) {
        require(row.integer(column) > 0, row, fmt::format("{} must be positive", column));
    }
    require(!enemy.addStateInfoWithAttack || (enemy.addStateTurnWithAttack > 0 && enemy.addStateRateWithAttack > 0),
            row, "the state of its attack needs turns and a rate");
    checkEnemyBehaviors(row, enemy);
    checkEnemyAbilities(row, enemy);
    // The columns whose names start with "d:i" hold the items an enemy drops. They are found by
    // this prefix, so a further column named this way is checked without a change here.
    for (const auto& [column, cell] : row.cells) {
        if (column.starts_with("d:i")) checkPlainItem(row, row.toInteger(cell));
    }
}

// ---- Jobs

/// Animals, materials, the jellyfish and five odd ones.
bool isMeantAsMaterial(const game::Job& job) {
    using game::JobHolder;
    constexpr int ANIMAL_RANK = 9;
    constexpr int MATERIAL_RANK = 11;
    constexpr int ODD_ONES[] = {JobHolder::NEET.id, JobHolder::SLIME.id, JobHolder::SHONIN.id, JobHolder::KAKASHI.id,
                                JobHolder::KANOKE.id};
    // The jellyfish are one unbroken run of ids, both ends included, so a job put between them
    // would count as one.
    const bool isJellyfish = job.id >= JobHolder::RUZAVUPIRUKE.id && job.id <= JobHolder::KEMUKUJARA.id;
    return job.jobRank == ANIMAL_RANK || job.jobRank == MATERIAL_RANK || isJellyfish ||
           std::ranges::count(ODD_ONES, job.id) > 0;
}

// Checks the rule in both directions. A material job must list the ability with rare 1 and level
// 1; with rare 3 it is refused. Any other job must not list it at all, whatever the numbers.
void checkMaterialJobs() {
    const game::JobTable& table = platform::single<game::JobTable>();
    for (const game::Job* job : table.jobs) {
        // Finds the first entry with this id; a later one for the same ability is not looked at.
        const auto passing = std::ranges::find(job->abilityCandidates, PASS_ON_SKILLS, &game::Candidate::data);
        const bool isListed = passing != job->abilityCandidates.end();
        // The entry is read only if it was found, as the end iterator must not be followed.
        const bool isAlwaysGiven = isListed && passing->rare == 1 && passing->level == 1;
        if (isMeantAsMaterial(*job) ? isAlwaysGiven : !isListed) continue;
        throw platform::FormatError(
            fmt::format("{}: {}:1 belongs to every material job and to no other", table.placeOf(*job), PASS_ON_SKILLS));
    }
}

void checkDesign(JobContext& job) {
    // Pairs each table with the check for its rows. They run in this order, so the first broken
    // rule decides what is reported.
    constexpr std::pair<const char*, void (*)(const Row&)> CHECKS[] = {
        {"SkillMagic", checkMagic},
        {"SkillWaza", checkTechnique},
        {"SkillAbilityParameterChange", checkParameterAbility},
        {"SkillAbilityTolerance", checkToleranceAbility},
        {"SkillAbilityOther", checkOtherAbility},
        {"SkillAbilityTriggered", checkTriggeredAbility},
        {"DailySaleInfo", checkSale},
        {"ItemInfoTreasureBox", checkBox},
        {"TreasureBoxWeight", checkBoxContent},
        {"EnemyInfo", checkEnemy},
    };
    // The rows come from here and the objects from game::$master(), so both have to hold the same
    // data while the checks run.
    const LoadedMaster master(job);
    for (const auto& [table, check] : CHECKS) std::ranges::for_each(master.rowsOf(table), check);
    // From here on the checks look at the data as a whole, after the single rows have passed.
    checkMaterialJobs();
    checkEveryKindIsUsed(master);
    checkEverySkillIsHandedOut(master, job);
}

// Loads the master itself and takes nothing from checkDesign, so the two jobs do not depend on
// each other's results.
void checkEnemyPictures(JobContext& job) {
    PictureFolder pictures(job);
    pictures.addFolder("art/images/img/enemies");
    const LoadedMaster master(job);
    for (const Row& row : master.rowsOf("EnemyInfo")) {
        const std::string name = game::$master().getEnemyById(row.integer("id"))->getFullTextureName();
        require(pictures.contains(name), row, "there is no picture " + name);
    }
}

}  // namespace

std::vector<Job> planDesignRules(Sources&) {
    return {{"rules", checkDesign}, {"pictures", checkEnemyPictures}};
}

}  // namespace bake
