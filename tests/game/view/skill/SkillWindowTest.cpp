/*
 * Checks the skill windows by filling them with skills and reading back what the screen or their
 * text fields show. The tests copy a skill from the master data, change the copy's numbers, and
 * build a window around it. The cases cover windows that are refilled, built with or without a
 * member, and refreshed with an experience gain. The last test runs over the whole list of
 * learnable skills and then takes a picture of seven chosen windows.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/view/skill/AbilityInfoWindow.h"
#include "game/view/skill/ActionInfoWindow.h"
#include "game/view/skill/SkillInfoWindows.h"
#include "game/view/skill/SkillLevelBonuslWindow.h"
#include "game/view/skill/SkillLevelWindow.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

using SkillWindowTest = CreatureWindowTest;

TEST_F(SkillWindowTest, ARefilledActionWindowKeepsNothingOfTheSkillBefore) {
    const MemberPtr member = addCreature();
    member->parameterWithEffects.maxHp = 120;
    // A copy is edited so that the skill held by the master data keeps its own numbers. The window
    // gets a pointer to this copy, so later changes to it show at the next replace.
    SkillWaza waza = *dynamic_cast<const SkillWaza*>(skill("SLASH"));
    waza.consumeHpRate = 0.1;
    waza.correctHit = 0.8;
    waza.levelBonus = {{SkillLevelBonusType::HIT_RATE_ADD, 15}, {SkillLevelBonusType::CONSUME_VALUE_DIVEDE, 0.02}};
    const auto window = $(make<ActionInfoWindow>(Action(member, &waza))).addTo($o()->topLayer());
    const int children = window->numChildren();
    showsAll({"消費HP", "12", "(10%)", "命中補正", "×0.8"});
    // At level 3 the two bonuses count: 0.1 - 0.02 leaves a cost of 8%, and 0.8 plus 15 points
    // gives ×0.95.
    window->replace(Action(member, &waza), 3);
    showsAll({"(8%)", "×0.95"});

    window->replace(Action(member, LearnedSkillUse(LearnedSkill(skill("HEAL"))).skillUse()));
    EXPECT_TRUE(phone().shows("消費MP"));
    // HEAL costs MP and corrects no hit rate, so either text here would be left over from the
    // skill before.
    EXPECT_FALSE(phone().shows("%)") || phone().shows("命中補正"));

    waza.correctHit = 9999;
    window->replace(Action(nullptr, &waza));
    // With no member there is no maximum HP to take 10% of, so the bare rate stands without
    // brackets. The child count below would grow if a refill left old fields behind.
    EXPECT_EQ(window->tfConsume->text(), "10%");
    EXPECT_TRUE(phone().shows("必中"));
    EXPECT_EQ(window->numChildren(), children - 1);
}

TEST_F(SkillWindowTest, ATriggersRateAndLimitReadByKindOfWindow) {
    const MemberPtr member = addCreature();
    SkillAbilityTriggered ability = *dynamic_cast<const SkillAbilityTriggered*>(skill("COUNTER_FIRE"));
    // One value per level, so level 3 reads the third, 60. The 3 given to the window decides this,
    // not the 4 given to the learned ability, which would read 80.
    ability.values = {50, 55, 60, 80, 100};
    const struct {
        int limit;
        const char* learned;
        const char* record;
    } cases[] = {{1, "0 / 1回", "1回だけ"},
                 {3, "0 / 3回", "3回まで"},
                 {900, "制限なし", "900回まで"},
                 {999, "制限なし", "制限なし"},
                 {-1, "0 / 60回", "50〜100回"}};
    // The two windows part ways at 900: the learned one already calls it unlimited, while the
    // record one does so only at 999. A limit of -1 takes the count from the level's value
    // instead, 60 at level 3, or the range 50 to 100 in the record.
    for (const auto& [limit, learnedText, recordText] : cases) {
        ability.limit = limit;
        const auto learned = make<AbilityInfoWindow>(LearnedAbility(&ability, 4), 3, member);
        const auto record = make<AbilityInfoWindow2>(&ability);
        EXPECT_EQ(learned->tfTriggerCount->text(), learnedText);
        EXPECT_EQ(record->tfTriggerCount->text(), recordText);
        EXPECT_EQ(learned->tfTriggerRate->text() + " " + learned->tfLevel->text(), "60% 3 / 5");
        EXPECT_EQ(record->tfTriggerRate->text() + " " + record->tfLevel->text(), "50〜100% 最大5");
    }
    // The limit is still -1 from the last case, yet a window given neither level nor member hides
    // the count label.
    EXPECT_FALSE(make<AbilityInfoWindow>(LearnedAbility(&ability))->labelTriggerCount->visible());
}

TEST_F(SkillWindowTest, APreviewShowsGainedLevelsAsLaps) {
    // Turns a meter into the index of its colour in the palette, read from the first corner of its
    // first facet, or -1 when the meter is hidden.
    const auto lapOf = [](const ExpMeter* meter) {
        return meter->visible() ? std::ranges::find(ExpMeterColors::TOP, meter->facetAt(0).corners[0].color) -
                                      ExpMeterColors::TOP.begin()
                                : -1;
    };
    const struct {
        int before;
        int gain;
        const char* text;
        std::array<long, 3> laps;
    } cases[] = {{3, 1, "10 / 30", {0, 1, -1}}, {3, 0, "0 / 30", {0, -1, -1}}, {3, 4, "10 / 40", {0, 1, 2}},
                 {0, 4, "10 / 30", {-1, 2, 3}}, {39, 15, "MAX", {-1, 1, -1}},  {54, 0, "MAX", {0, -1, -1}}};
    // The text shows ten times the points inside the current step. A total of 4 is 1 into the step
    // of 3 that begins at 3, so 10 / 30; a total of 7 is 1 into the step of 4 that begins at 6, so
    // 10 / 40.
    for (const auto& [before, gain, text, laps] : cases) {
        AddSkillExpResult result;
        result.beforeLearnedSkill.emplace(skill("SELF_HEALING")).addExp(before);
        // The state after starts as a copy of the state before, so the two differ by the gain
        // alone.
        result.afterLearnedSkill.emplace(*result.beforeLearnedSkill).addExp(gain);
        const auto window = make<SkillLevelWindow>(*result.beforeLearnedSkill);
        window->refreshByResult(result);
        EXPECT_EQ(window->tfExp->text(), text);
        EXPECT_THAT(laps,
                    testing::ElementsAre(lapOf(window->curGuage), lapOf(window->addGuage1), lapOf(window->addGuage2)))
            << before << " + " << gain;
    }
}

TEST_F(SkillWindowTest, TheTextsOfEveryLearnableSkillStayLargeEnoughToRead) {
    const MemberPtr member = addCreature();
    const auto expectReadable = [](const Ref<Sprite>& window) {
        for (const auto& child : window->children()) {
            const auto* field = as<TextField>(child);
            if (!field || !field->visible()) continue;
            // Lays the same text out at size 7 in the same width, with height to spare. If even
            // that is taller than the real field, the text could only fit at a smaller size. Only
            // direct children of the window are measured.
            const auto smallest = make<TextField>(field->width(), 999, field->text(), field->fontName(), 7);
            EXPECT_LE(smallest->textHeight(), field->height()) << field->text();
        }
    };
    for (const Skill* learnable : $master().getLearnableSkills()) {
        expectReadable(SkillInfoWindows::ofRecord(learnable, member));
        expectReadable(make<SkillLevelBonuslWindow>(LearnedSkill(learnable)));
    }

    double y = -40;
    // The exchange hands out the old y and steps on by 70, so the windows stand at -40, 30, 100
    // and so on to 380.
    for (const char* refName :
         {"FLAME_SLASH", "RUSH", "GUARD", "WAR_CRY", "COUNTER_FIRE", "HOLD_ON_ABILITY", "BORN_VERSATILE"})
        $(SkillInfoWindows::ofRecord(skill(refName), member)).pos(12, std::exchange(y, y + 70)).addTo($o()->topLayer());
    shot("skill-windows");
}

}  // namespace game
