/*
 * Compares the one-line explanation of a skill or ability with its row, by searching the Japanese
 * text for fixed words and numbers and reporting a mismatch through Row::fail. Tables tie words to
 * elements, states, columns and moments, and the check functions at the end walk them. Where a
 * number follows from battle rules, as with a state's boost or the reach of a cure, a throwaway
 * Battler is asked. The master records must be loaded before an active skill is checked, since a
 * PRONOUNCE skill is looked up by name through $master().
 */
#include "bake/master/Explanations.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <span>

#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/Battler.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/service/MasterService.h"

namespace bake {
namespace {

using game::Attribute;
using game::BehaviorType;
using game::StateInfo;
using game::StateInfoHolder;
using Row = SourceTable::Row;
using Words = std::vector<std::string_view>;

// The caller builds the message even when the rule holds, so its arguments must be valid in both
// cases. The view may point into a temporary string, which lives until the call returns.
void demand(bool holds, const Row& row, std::string_view rule) {
    if (!holds) row.fail(rule);
}

// Plain substring search that needs only one of the words. A word inside a longer one counts too:
// a text with 敵一体 also says 一体.
bool says(std::string_view text, const Words& words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

/// The numbers written before the word, such as 1.5 in "1.5倍".
std::vector<double> numbersBefore(const std::string& text, std::string_view word) {
    // The word goes into the pattern unescaped, so it must hold no regex signs. Group 1 is the
    // number with its decimals: "2.5割以下" gives 2.5 and "3分の1" gives 3.
    const std::regex pattern("([0-9]+(\\.[0-9]+)?)" + std::string(word));
    std::vector<double> numbers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        numbers.push_back(std::stod((*match)[1]));
    return numbers;
}

// Absorbs the rounding of parsed decimals but not a shortened number: a factor of 1.333 does not
// match a written 1.3.
bool isNear(double left, double right) {
    return std::abs(left - right) < 1e-6;
}

// ---- What the words mean

struct Element {
    Attribute attribute;
    const char* name;
    // Any one of these counts as naming the element; name serves only the messages.
    Words words;
};

// An attribute without an entry here has no word of its own, so checkElement then refuses the
// words of all six elements.
const std::vector<Element>& elements() {
    static const std::vector<Element> table = {
        {Attribute::FIRE, "火", {"火", "炎"}},  {Attribute::ICE, "氷", {"氷", "こおり", "凍"}},
        {Attribute::SPARK, "雷", {"雷", "電"}}, {Attribute::WIND, "風", {"風"}},
        {Attribute::DARK, "闇", {"闇"}},        {Attribute::LIGHT, "光", {"光"}},
    };
    return table;
}

// Giving a state demands one of its words. The reverse, that the words demand the state, holds
// only for an ailment, because words such as 攻撃力 or 最大HP can occur for other reasons.
struct StateWords {
    const StateInfo* state;
    Words words;
    bool isAilment;  // named only by what causes or cures it
};

// WEAPON and NEAR_DEATH can share 攻撃力 because neither is an ailment. Two ailments must not share a
// word: a text naming one would then be refused for the other.
const std::vector<StateWords>& stateWords() {
    using H = StateInfoHolder;
    static const std::vector<StateWords> table = {
        {H::BURN, {"やけど"}, true},
        {H::FROSTBITE, {"こごえ"}, true},
        {H::BLIND, {"目つぶし"}, true},
        {H::SLEEP, {"眠", "寝"}, true},
        {H::CONFUSE, {"混乱"}, true},
        {H::SILENCE, {"封じ", "沈黙"}, true},
        {H::DISABLE_POSE, {"かまえ"}, true},
        {H::TIRED, {"息切れ", "動けな"}, true},
        {H::UPSET, {"動揺"}, true},
        {H::ATTENTION, {"ねらわれ", "ひきつけ"}, false},
        {H::CHARGE, {"次のダメージ"}, false},
        {H::SHIELD, {"防御力", "防御アップ"}, false},
        {H::WEAPON, {"攻撃力"}, false},
        {H::SPEED, {"すばやさ"}, false},
        {H::MAGIC_SHIELD, {"魔法防御"}, false},
        {H::MAGIC_BARRIER, {"魔法にそなえ"}, false},
        {H::AUTO_HEAL, {"毎ターン"}, false},
        {H::COUNTER, {"技や攻撃魔法にそなえ"}, false},
        {H::HIT, {"命中率"}, false},
        {H::MAXHP, {"最大HP"}, false},
        {H::NEAR_DEATH, {"攻撃力"}, false},
    };
    return table;
}

// These words are demanded when correctHit is below 1, the next list when it is above 1, and at
// exactly 1 both are refused. A word that fitted both lists could satisfy neither rule.
const Words MISSES_OFTEN = {"はずれやすい", "はずしやすい", "ははずれる"};
const Words HITS_WELL = {"はずしにくい", "はずれない", "命中率", "よく当たる"};

// ---- What the game makes of a row

/// The factor by which a state of that level raises the value that it changes; none for a state that changes none.
std::optional<double> boostOf(const StateInfo* state, int level) {
    // With a base of 1000, a factor of 1.5 shows as 1500, and 1500 / 1000 gives 1.5 again. The
    // values are whole numbers, so a factor keeps three decimals at most.
    constexpr int BASE = 1000;
    game::Battler battler;
    game::BattlerParameters& naked = battler.nakedParameters;
    for (int* value : {&naked.maxHp, &naked.maxSp, &naked.physicalAttack, &naked.physicalDefense, &naked.magicalAttack,
                       &naked.magicalDefense, &naked.speed, &naked.hit, &naked.avoid})
        *value = BASE;
    battler.addState(state, 1, level);
    battler.refreshParameters();
    const game::BattlerParameters& now = battler.parameter();
    // The first raised value in this order decides. A state that raises several values by
    // different factors yields one factor only, and a state that merely lowers values yields none.
    for (const int value : {now.maxHp, now.maxSp, now.physicalAttack, now.physicalDefense, now.magicalAttack,
                            now.magicalDefense, now.speed, now.hit, now.avoid}) {
        if (value > BASE) return static_cast<double>(value) / BASE;
    }
    return std::nullopt;
}

/// Whether a cure of that power heals the state.
bool cures(int power, const StateInfo* state) {
    // Asks the battle rules themselves instead of repeating their thresholds: the state is the
    // only one put on a fresh battler, so an empty result means that this power left it there.
    game::Battler battler;
    battler.addState(state, 1);
    return !battler.removeBadState(power).empty();
}

/// The main value of the row at level 1: a multiplier for a damaging technique, otherwise an amount.
double mainValueOf(const game::SkillUse& skill) {
    if (const auto* magic = dynamic_cast<const game::SkillMagic*>(&skill)) return magic->mainValue;
    // The cast to a reference throws std::bad_cast for a skill that is neither SkillMagic nor
    // SkillWaza, so only these two kinds may come here.
    return dynamic_cast<const game::SkillWaza&>(skill).attackCorrect;
}

/// The skill that lands: the one a PRONOUNCE skill queues, or the skill itself.
const game::SkillUse& landingSkill(const game::SkillUse& skill) {
    // Follows one step only. If the lookup gives null or something other than a SkillUse, the cast
    // gives null and the skill stands for itself.
    const auto* queued =
        skill.behaviorType == BehaviorType::PRONOUNCE
            ? dynamic_cast<const game::SkillUse*>(game::$master().getSkillByRefName(skill.pronounceRefName))
            : nullptr;
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): skills are master records, which last for the run.
    return queued ? *queued : skill;
}

// ---- The rules

void checkTargets(const Row& row, const std::string& text, const game::SkillUse& landing) {
    const game::TargetDefinition& target = landing.target;
    const game::Range range = target.range.value_or(game::Range::NONE);
    // Comparing two truths with == checks both directions: the word without the reach fails, and
    // so does the reach without the word. The rules below written with || check one direction, so
    // their words may be left out.
    demand(says(text, {"全体", "全員"}) == (range == game::Range::ALL), row,
           "the explanation must say 全体 or 全員 exactly when the skill reaches a whole side");
    demand(says(text, {"ランダム"}) == target.isRandom(), row,
           "the explanation must say ランダム exactly when the skill picks its targets at random");
    demand(!says(text, {"$count"}) || target.isRandom(), row, "$count is filled in only for random targets");
    demand(!says(text, {"一体", "一人"}) || range == game::Range::SINGLE, row,
           "the explanation speaks of one target, but the skill does not aim at one");
    // A text with 敵一体 meets two rules: 一体 asks for a single target above, and the whole word asks
    // for an opponent here.
    demand(!says(text, {"敵一体", "敵全体"}) || target.forOpponent, row,
           "the explanation aims at the enemy, but the skill aims at its own side");
    demand(!says(text, {"味方"}) || !target.forOpponent, row,
           "the explanation aims at friends, but the skill aims at the enemy");
}

void checkElement(const Row& row, const std::string& text, const game::SkillUse& landing) {
    if (landing.behaviorType != BehaviorType::DAMAGE) return;
    for (const Element& element : elements()) {
        const bool isOwn = landing.attribute == element.attribute;
        // Word and attribute agree, whether both are present or both absent. Past this line
        // exactly one of them is, and isOwn tells which.
        if (says(text, element.words) == isOwn) continue;
        row.fail(isOwn ? fmt::format("the explanation leaves out that it strikes with {}", element.name)
                       : fmt::format("the explanation names {}, which is not the skill's element", element.name));
    }
}

void checkStates(const Row& row, const std::string& text, const game::SkillUse& skill, const game::SkillUse& landing) {
    const bool isCure = landing.behaviorType == BehaviorType::REMOVE_ALL_BAD_STATE;
    for (const auto& [state, words, isAilment] : stateWords()) {
        // The state for the target comes from the skill that lands, but the state for the user
        // comes from the skill that is chosen, so a PRONOUNCE skill is checked for both.
        const bool gives = landing.state == state || skill.selfState == state;
        if (gives) {
            demand(says(text, words), row, fmt::format("the explanation leaves out {}", state->displayText));
        } else if (isAilment && !isCure && says(text, words)) {
            // A cure is spared here, since it must name ailments that it does not cause; the loop
            // below checks its promises instead.
            row.fail(fmt::format("the explanation names {}, which the skill does not cause", state->displayText));
        }
    }
    if (!isCure) return;
    for (const auto& [state, words, isAilment] : stateWords()) {
        // Only promises are checked: a cure may heal more ailments than its text names. The main
        // value is cut to a whole number to serve as the power.
        demand(
            !isAilment || !says(text, words) || cures(static_cast<int>(mainValueOf(landing)), state), row,
            fmt::format("the explanation promises to cure {}, which a cure of this power leaves", state->displayText));
    }
}

/// Every "N倍" must be a factor of the row: its multiplier, hit, critical or speed factor, or what its state does at
/// the levels that it can reach.
void checkFactors(const Row& row, const game::SkillUse& skill) {
    const auto* technique = dynamic_cast<const game::SkillWaza*>(&skill);
    // These are the chosen skill's own numbers, even for a PRONOUNCE skill whose effect comes from
    // the queued one.
    std::vector<double> factors = {mainValueOf(skill), skill.correctSpeed};
    if (technique) factors.insert(factors.end(), {technique->correctHit, technique->correctImpact});
    const bool isBoost = skill.behaviorType == BehaviorType::ADD_STATE && skill.state;
    // For these two states the text is accepted with whatever 倍 it states.
    if (isBoost && (skill.state == StateInfoHolder::CHARGE || skill.state == StateInfoHolder::HIT)) return;
    if (isBoost) {
        // The main value is the starting level, raised to at least 1. With a main value of 2 and a
        // maxLevel of 3, the factors of levels 2 and 3 may be written, but not that of level 1.
        for (int level = std::max(static_cast<int>(mainValueOf(skill)), 1); level <= skill.state->maxLevel; ++level) {
            if (const auto factor = boostOf(skill.state, level)) factors.push_back(*factor);
        }
    }
    for (const double written : numbersBefore(skill.explain, "倍")) {
        demand(std::ranges::any_of(factors, [&](double factor) { return isNear(factor, written); }), row,
               fmt::format("the explanation says {}倍, which is none of the skill's factors", written));
    }
}

// A CURSE with divisor 2 must say 半分, a REVIVE with divisor 1 must say 満タン, and other divisors are
// written out: a REVIVE with 3 needs "3分の1", and one with 2 needs "2分の1", not 半分.
void checkDivisor(const Row& row, const std::string& text, const game::SkillUse& skill) {
    const bool divides = skill.behaviorType == BehaviorType::CURSE || skill.behaviorType == BehaviorType::REVIVE;
    const double divisor = mainValueOf(skill);
    for (const double written : numbersBefore(text, "分の1")) {
        demand(divides && isNear(written, divisor), row,
               fmt::format("the explanation says {}分の1, but the skill divides by {}", written, divisor));
    }
    // Skills that do not divide may use 半分 and 満タン freely, but the loop above has already refused
    // them an "N分の1".
    if (!divides) return;
    const bool isHalf = skill.behaviorType == BehaviorType::CURSE && isNear(divisor, 2);
    const bool isWhole = skill.behaviorType == BehaviorType::REVIVE && isNear(divisor, 1);
    demand(says(text, {"半分"}) == isHalf && says(text, {"満タン"}) == isWhole, row,
           "the explanation must say 半分 or 満タン exactly when the divisor is 2 or 1");
    // Finding some number is enough here, because the loop above has compared each one with the
    // divisor.
    demand(isHalf || isWhole || !numbersBefore(text, "分の1").empty(), row,
           fmt::format("the explanation must say by how much the skill divides: {}分の1", divisor));
}

void checkQuirks(const Row& row, const std::string& text, const game::SkillUse& skill) {
    if (skill.behaviorType == BehaviorType::DAMAGE) {
        // A correctSpeed of exactly 1 forbids both 先手 and 遅.
        demand(says(text, {"先手"}) == (skill.correctSpeed > 1), row,
               "the explanation must say 先手 exactly when the skill is quick");
        demand(says(text, {"遅"}) == (skill.correctSpeed < 1), row,
               "the explanation must say 遅 exactly when the skill is slow");
        if (const auto* technique = dynamic_cast<const game::SkillWaza*>(&skill)) {
            demand(says(text, MISSES_OFTEN) == (technique->correctHit < 1), row,
                   "the explanation must say はずれやすい exactly when the technique misses more often");
            demand(says(text, HITS_WELL) == (technique->correctHit > 1), row,
                   "the explanation must say はずしにくい exactly when the technique hits more often");
            demand(says(text, {"会心"}) == (technique->correctImpact > 1), row,
                   "the explanation must say 会心 exactly when the technique is critical more often");
        }
    }
    // The chance is that of the landing skill, while the drains below are read from the skill
    // itself.
    const double chance = landingSkill(skill).stateChangeRate;
    demand(!says(text, {"まれに"}) || (chance > 0 && chance <= 20), row, "まれに promises a chance of 20% at most");
    // The bounds overlap: a chance of 20 may be called まれに or ときどき, one of 50 only ときどき, and a
    // certain effect neither.
    demand(!says(text, {"ときどき", "ことがある"}) || (chance > 0 && chance < 100), row,
           "ときどき and ことがある promise a chance below 100%");
    demand(says(text, {"吸"}) == (skill.absorbHp > 0), row,
           "the explanation must say 吸 exactly when the skill drains HP");
    // One direction only, unlike 吸 above: a text may name MP without draining it.
    demand(skill.absorbMp == 0 || says(text, {"MP"}), row, "the explanation leaves out that it drains MP");
    demand(skill.behaviorType != BehaviorType::HEAL || says(text, {"HP"}), row, "a healing explanation names HP");
    demand(skill.behaviorType != BehaviorType::ADD_SP || says(text, {"MP"}), row, "this explanation names MP");
}

// ---- Abilities

struct Parameter {
    const char* word;
    const char* column;
};

/// Longer words first, so that 魔法攻撃力 is not read as 攻撃力.
constexpr Parameter PARAMETERS[] = {
    {"最大HP", "bp:maxHp"},
    {"最大MP", "bp:maxSp"},
    {"魔法攻撃力", "bp:magicalAttack"},
    {"魔法防御力", "bp:magicalDefense"},
    {"攻撃力", "bp:physicalAttack"},
    {"防御力", "bp:physicalDefense"},
    {"すばやさ", "bp:speed"},
    {"命中", "bp:hit"},
    {"回避", "bp:avoid"},
};

/// The states come last.
constexpr Parameter TOLERANCES[] = {
    {"火", "t:fire"},      {"氷", "t:ice"},           {"風", "t:wind"},        {"雷", "t:spark"},
    {"闇", "t:dark"},      {"光", "t:light"},         {"即死", "t:death"},     {"呪い", "t:curse"},
    {"やけど", "t:burn"},  {"こごえ", "t:frostbite"}, {"目つぶし", "t:blind"}, {"眠り", "t:sleep"},
    {"混乱", "t:confuse"}, {"沈黙", "t:silence"},
};
// The index of やけど in TOLERANCES; it must move when an entry is added or removed before it. 即死 and
// 呪い stand at 6 and 7, so 状態異常 does not cover them.
constexpr int FIRST_STATE_TOLERANCE = 8;

/// The columns that the explanation names, each word taken out once it is read.
std::vector<std::string> namedColumns(std::string text, std::span<const Parameter> table) {
    std::vector<std::string> named;
    for (const auto& [word, column] : table) {
        const std::string_view key = word;
        bool found = false;
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
            // Cutting the word out keeps 魔法攻撃力 from also counting as 攻撃力, while a separate 攻撃力
            // elsewhere in the text is still found. The bar keeps the neighbours from joining into
            // a new word, and the search ends because no key contains it.
            text.replace(at, key.size(), "|");
            found = true;
        }
        if (found) named.emplace_back(column);
    }
    return named;
}

/// The per-level amount that "レベルごとに" announces must be the row's.
void checkPerLevel(const Row& row, const std::vector<int>& amounts, bool isPercent) {
    const std::string& text = row.text("explain");
    static const std::regex perLevel("レベルごとに([0-9]+)(%?)");
    std::smatch match;
    // A text without the phrase, or without digits right after it, is not checked. Only the first
    // occurrence is read.
    if (!std::regex_search(text, match, perLevel)) return;
    const int written = std::stoi(match[1]);
    // One written number speaks for all changed columns: with "レベルごとに5%", a row that gives 5 and 3
    // is refused.
    demand(std::ranges::all_of(amounts, [&](int amount) { return amount == written; }), row,
           fmt::format("the explanation says {} a level, which is not what the row gives", written));
    demand((match[2].length() > 0) == isPercent, row,
           isPercent ? "the row gives percent, but the explanation leaves out %" : "the row gives points, not %");
}

struct Moment {
    game::Timing timing;
    const char* words;
};

// A timing that is not listed here forbids all four phrases in checkTriggeredAbilityText.
constexpr Moment MOMENTS[] = {
    {game::Timing::BEFORE_FIRST_TURN, "戦闘がはじまる"},
    {game::Timing::BEFORE_START_TURN, "ターンのはじめ"},
    {game::Timing::BEFORE_END_TURN, "ターンの終わり"},
    {game::Timing::WIN_BATTLE, "戦闘に勝つ"},
};

}  // namespace

void checkActiveSkillText(const Row& row, const game::SkillUse& skill) {
    const std::string& text = skill.explain;
    // Targets, elements and states are judged by what lands; factors and divisors by the numbers
    // of the skill that carries the text.
    const game::SkillUse& landing = landingSkill(skill);
    checkTargets(row, text, landing);
    checkElement(row, text, landing);
    checkStates(row, text, skill, landing);
    checkFactors(row, skill);
    checkDivisor(row, text, skill);
    checkQuirks(row, text, skill);
}

void checkParameterAbilityText(const Row& row) {
    const std::string& text = row.text("explain");
    std::vector<int> amounts;
    const std::vector<std::string> named = namedColumns(text, PARAMETERS);
    for (const auto& [word, column] : PARAMETERS) {
        const int amount = row.integer(column);
        if (amount != 0) amounts.push_back(amount);
        // Zero means unchanged, so each column must be named exactly when its amount is not zero.
        // A negative amount also counts as a change.
        demand((amount != 0) == (std::ranges::count(named, column) > 0), row,
               amount != 0 ? fmt::format("the explanation leaves out {}", word)
                           : fmt::format("the explanation names {}, which the row does not change", word));
    }
    checkPerLevel(row, amounts, !row.flag("isAdd"));

    const int below = row.integer("br:hpLessThan");
    const bool isBounded = below > 0 && below < 100;  // an open bound may read as 0 or as its default
    const auto tenths = numbersBefore(text, "割以下");
    // The first test wants a written bound exactly when the row has one. The second turns tenths
    // into percent: "3割以下" gives 30, which must equal br:hpLessThan.
    demand(tenths.empty() != isBounded && (tenths.empty() || isNear(tenths.front() * 10, below)), row,
           fmt::format("the explanation must say 割以下 exactly when HP must be low, here at most {}%", below));
    demand(says(text, {"満タン"}) == (row.integer("br:hpMoreThan") == 100), row,
           "the explanation must say 満タン exactly when the row asks for full HP");
    const StateInfo* state = StateInfoHolder::getByName(row.text("br:state"));
    // Here named is the state of the table entry and hides the list of columns above. Only
    // ailments are compared, so a required state of another kind goes without a check of its
    // words.
    for (const auto& [named, words, isAilment] : stateWords()) {
        if (isAilment && (named == state) != says(text, words))
            row.fail(fmt::format("the explanation and the row disagree on {}", named->displayText));
    }
}

void checkToleranceAbilityText(const Row& row) {
    const std::string& text = row.text("explain");
    const bool sumsUpStates = says(text, {"状態異常"});
    std::vector<int> amounts;
    const std::vector<std::string> named = namedColumns(text, TOLERANCES);
    for (int index = 0; index < std::ssize(TOLERANCES); ++index) {
        const auto& [word, column] = TOLERANCES[index];
        const int amount = row.integer(column);
        // The row keeps a tolerance as a negative number, but the text writes it without a sign:
        // -5 is stored as 5 to match "レベルごとに5%".
        if (amount != 0) amounts.push_back(-amount);
        const bool isState = index >= FIRST_STATE_TOLERANCE;
        // 状態異常 names all the state columns at once, so a row whose text says it must change every
        // one of them.
        const bool isNamed = std::ranges::count(named, column) > 0 || (sumsUpStates && isState);
        demand((amount != 0) == isNamed, row,
               amount != 0 ? fmt::format("the explanation leaves out {}", word)
                           : fmt::format("the explanation names {}, which the row does not change", word));
    }
    checkPerLevel(row, amounts, true);
}

void checkTriggeredAbilityText(const Row& row, const game::SkillAbilityTriggered& ability) {
    const std::string& text = ability.explain;
    for (const auto& [timing, words] : MOMENTS) {
        demand(says(text, {words}) == (ability.timingRequirement == timing), row,
               fmt::format("the explanation must say {} exactly when the ability fires then", words));
    }
    // An ability without an action requirement is judged like one with a default requirement, so
    // the tests below need no null check.
    const game::ActionRequirement asked = ability.actionRequirement.value_or(game::ActionRequirement{});
    for (const Element& element : elements()) {
        demand(says(text, element.words) == (asked.attribute == element.attribute), row,
               fmt::format("the explanation and the row disagree on whether it answers {}", element.name));
    }
    // A damaging action is a technique or a spell alike: what answers it must not promise to spare spells.
    if (asked.behaviorType == BehaviorType::DAMAGE && !asked.isMagic) {
        demand(says(text, {"技や攻撃魔法"}), row,
               "the ability answers every damaging technique and spell: the explanation must say 技や攻撃魔法");
    } else {
        demand(says(text, {"魔法"}) == asked.isMagic, row,
               "the explanation must say 魔法 exactly when it answers magic");
    }
    demand(says(text, {"通常攻撃"}) == (asked.behaviorType == BehaviorType::ATTACK), row,
           "the explanation must say 通常攻撃 exactly when it answers the plain attack");

    // Without a battler requirement the bound is 0, which counts as none.
    const int below = ability.battlerRequirement ? ability.battlerRequirement->hpLessThan : 0;
    const auto percents = numbersBefore(text, "%以下");
    const bool saysBelow = !percents.empty() || says(text, {"半分を切"});
    const bool isBounded = below > 0 && below < 99;  // 99 only spares the unhurt
    demand(saysBelow == isBounded, row, "the explanation must say how low HP must be exactly when the row asks it");
    // The message is built even when the rule holds, so it needs its own guard against calling
    // front() on an empty list.
    demand(percents.empty() || isNear(percents.front(), below), row,
           fmt::format("the explanation says {}%以下, but the row asks for {}", percents.empty() ? 0 : percents.front(),
                       below));
    demand(!says(text, {"半分を切"}) || below == 50, row, "半分を切る means below 50%");
}

void checkOtherAbilityText(const Row& row, const game::SkillAbilityOther& ability) {
    for (const char* word : {"倍", "つ"}) {
        for (const double written : numbersBefore(ability.explain, word)) {
            // A number may match any of the values, whichever effect that value has; an ability
            // without values may write no such number.
            demand(std::ranges::any_of(ability.values, [&](double value) { return isNear(value, written); }), row,
                   fmt::format("the explanation says {}{}, which is none of the ability's values", written, word));
        }
    }
}

}  // namespace bake
