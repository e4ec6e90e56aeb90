/*
 * Checks the Japanese texts that explain parameters, tolerances, skills and abilities to the
 * player. Expected strings are compared whole, including the space that ends each parameter entry.
 * Skills and abilities are defined from master rows, so a text depends on the parsed values and on
 * the level asked for.
 */
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/Action.h"
#include "game/model/explain/BehaviorTexts.h"
#include "game/model/explain/ParameterTextUtil.h"
#include "game/model/explain/SkillAbilityUtil.h"
#include "game/model/explain/ToleranceTextUtil.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using ExplanationTest = FighterTest;
using testing::ElementsAre;

TEST_F(ExplanationTest, ParameterLabelsShortenWhenThereAreMoreThanTwo) {
    EXPECT_EQ(ParameterTextUtil::createAddText({.maxHp = -50, .physicalAttack = 8}), "攻撃+8 HP-50 ");
    // Three values are set, so the labels shrink to one character. reduceDark has no text of its
    // own here but still counts as the third.
    EXPECT_EQ(ParameterTextUtil::createAddText({.physicalAttack = 8, .speed = 10, .reduceDark = 1}), "攻+8 速+10 ");
    // The flag picks the sign: true lists the rises and false the falls.
    EXPECT_EQ(ParameterTextUtil::createAddOrDecParameterText({.maxHp = -50, .avoid = 5}, true), "運+5 ");
    EXPECT_EQ(ParameterTextUtil::createAddOrDecParameterText({.maxHp = -50, .avoid = 5}, false), "HP-50 ");
}

TEST_F(ExplanationTest, TolerancesNameEveryChangedRate) {
    Tolerance rates;
    // The text shows the distance from 100: a rate of 0 reads -100%, 130 reads +30% and 50 reads
    // -50%.
    rates.confuse() = 0;
    rates.ice() = 130;
    rates.blast = 50;
    EXPECT_EQ(ToleranceTextUtil::createPercentageText(rates),
              "混乱の発生率 -100% 氷属性のダメージ +30% 突風の発生率 -50% ");
}

TEST_F(ExplanationTest, ASkillsLevelBonusReadsByItsKindAndBehaviour) {
    struct Case {
        const char* behavior;
        const char* bonus;
        double value;
        const char* text;
    };
    // The same bonus type reads as damage, turns or a guard rate depending on the behaviour. 0.29
    // shows as 28% because 0.29 * 100 in double arithmetic lies just below 29 and is cut. A pair
    // without a wording gives an empty text.
    const Case CASES[] = {
        {"DAMAGE", "DAMAGE_OR_HEAL_VALUE_ADD", 20, "あたえるダメージが20増える"},
        {"PRONOUNCE", "DAMAGE_OR_HEAL_VALUE_ADD", -1, "発動まで1ターン短くなる"},
        {"GUARD", "DAMAGE_OR_HEAL_VALUE_ADD", 0.5, "ダメージを33%に軽減"},
        {"HEAL", "DAMAGE_OR_HEAL_VALUE_MULTIPLY", 0.29, "HP回復値 ＋28%"},
        {"DAMAGE", "CONSUME_VALUE_DIVEDE", 0.05, "消費HP −5%"},
        {"DEATH", "ADD_STATE_HIT_RATE_ADD", 5, "効果発生率が5%上がる"},
        {"DAMAGE", "ADD_STATE_HIT_RATE_ADD", 1.5, "やけどの発生率が1.5%上がる"},
        {"DAMAGE", "ABSORB_VALUE_ADD", 0.1, ""},
    };
    for (const auto& [behavior, bonus, value, text] : CASES) {
        const auto* waza = define<SkillWaza>(
            {{"behaviorType", behavior}, {"state", "BURN"}, {"lb1:type", bonus}, {"lb1:value", value}});
        // lb1 is the step to level 2. No lb2 is defined, so level 3 has nothing to explain.
        EXPECT_EQ(SkillUseUtil::createSkillBonusExplain(waza, 2), text);
        EXPECT_EQ(SkillUseUtil::createSkillBonusExplain(waza, 3), "");
    }
}

TEST_F(ExplanationTest, AnAbilityHasALineForEachLevel) {
    const auto linesOf = SkillAbilityUtil::createSkillBonusExplains;
    // A parameter bonus repeats the same line, whereas the kinds below read columns "1" and "2" as
    // the value for that level.
    EXPECT_THAT(linesOf(define<SkillAbilityParameterChange>({{"maxLevel", 2}, {"bp:avoid", 20}})),
                ElementsAre("回避+20% ", "回避+20% "));
    EXPECT_THAT(linesOf(define<SkillAbilityTriggered>({{"maxLevel", 2}, {"limit", -1}, {"1", 1}, {"2", 3}})),
                ElementsAre("発動回数が1回になる", "発動回数が3回になる"));
    // 0.85 is the share still paid, so the text shows the remaining 15%.
    EXPECT_THAT(linesOf(define<SkillAbilityOther>({{"maxLevel", 1}, {"AbilityOtherType", "HP_COST_CUT"}, {"1", 0.85}})),
                ElementsAre("技の消費HPを15%カット"));
    // The texts fit a floor damage of 5: taking off 3 leaves 2, and taking off 5 leaves none,
    // which has its own wording.
    EXPECT_THAT(linesOf(define<SkillAbilityOther>(
                    {{"maxLevel", 2}, {"AbilityOtherType", "DEC_FLOOR_DAMAGE"}, {"1", 3}, {"2", 5}})),
                ElementsAre("毒の沼のダメージが2になる", "毒の沼のダメージを受けなくなる"));
}

TEST_F(ExplanationTest, TargetAndEffectTextsFollowTheSubjectsSkillLevel) {
    const auto* flurry = define<SkillWaza>({{"behaviorType", "DAMAGE"},
                                            {"attackCorrect", 1.25},
                                            {"target:range", "RANDOM_3"},
                                            {"target:forOpponent", true},
                                            {"lb1:type", "RANDOM_NUM_ADD"},
                                            {"lb1:value", 1},
                                            {"lb2:type", "DAMAGE_OR_HEAL_VALUE_MULTIPLY"},
                                            {"lb2:value", 0.259}});
    const MemberPtr member = makeMember();
    // Level 3 brings in both bonuses: one more hit and a stronger attack.
    member->learnSkill(flurry, 3);
    EXPECT_EQ(BehaviorTexts::target({member, flurry}), "敵ランダム×4回");
    // Without a subject the hit bonus is left out, even though level 3 is given.
    EXPECT_EQ(BehaviorTexts::target({nullptr, flurry}, 3), "敵ランダム×3回");
    // 1.25 + 0.259 = 1.509 is shown as 1.5. An explicit level 1 overrides the learned level and
    // leaves the plain 1.25.
    EXPECT_EQ(BehaviorTexts::koka({member, flurry}), "攻撃（1.5倍）");
    EXPECT_EQ(BehaviorTexts::koka({member, flurry}, 1), "攻撃（1.25倍）");
    // A single random target is named without a count.
    EXPECT_EQ(BehaviorTexts::target({member, define<SkillMagic>({{"target:range", "RANDOM_1"}})}), "味方ランダム");
}

}  // namespace
}  // namespace game
