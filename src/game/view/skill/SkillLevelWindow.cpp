/*
 * Shows a level and its experience in three stacked meters, in one of three ways: refresh draws a
 * state, refreshByResult previews a gain, and replaceWithAnimation counts up to a new state. All
 * of them work in tenths of a point and measure progress from the start of the current level. A
 * span of 0 marks the top level throughout. The animation polls the flag that skip() sets, so a
 * skip takes effect at its next step.
 */
#include "game/view/skill/SkillLevelWindow.h"

#include "game/display/Kit.h"
#include "game/model/behavior/Skill.h"
#include "game/view/skill/SkillLevelBonuslWindow.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/DetailOverlay.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

namespace {

// Scaling before anything is drawn lets the animation advance by a tenth of a point at a time.
constexpr int TENTHS = 10;

// A running total from the skill's first experience on, not the cost of this one level.
int tenthsAtLevel(int level) {
    return LearnedSkill::LEVEL_TO_EXP(level) * TENTHS;
}

/// What the level takes in all; 0 at the skill's top level.
int tenthsOfLevel(const Skill* skill, int level) {
    return level >= skill->getMaxLevel() ? 0 : tenthsAtLevel(level + 1) - tenthsAtLevel(level);
}

std::string expText(int current, int span) {
    return span > 0 ? fmt::format("{} / {}", current, span) : "MAX";
}

}  // namespace

SkillLevelWindow::SkillLevelWindow(const LearnedSkill& learned, bool enableButton, OAssetManager* assets)
    : FramedWindow(295, 45), learnedSkill(learned), _enableButton(enableButton), _assets(assets) {
    window_bg->setTouchable(false);
    $cellLabel("スキルレベル", 10, 6, 70, 11).addTo(this);
    tfLevel = $cell("", 82, 6, 30, 11).addTo(this);
    guageBgExp = $(make<SkillExpGuageBg>()).pos(10, 25).untouchable().addTo(this);
    // The order of adding is the stacking order. The preview relies on it: curGuage covers the
    // start of addGuage1, so that just the gain stays in view.
    for (Ref<ExpMeter>* meter : {&addGuage1, &curGuage, &addGuage2}) {
        *meter = $(make<ExpMeter>(200, 8, 100, 0)).visible(meter == &curGuage).addTo(this);
        guageBgExp->seat(*meter);
    }
    tfExp = $label("", 204, 12, 8).center().middle().pos(10, 25).addTo(this);
    DetailBonusButton_ =
        $(make<DetailBonusButton>()).pos(220, 19).onPush(this, &SkillLevelWindow::showBonusTable).addTo(this);
    refresh(learned);
}

void SkillLevelWindow::refresh(const LearnedSkill& learned) {
    tfLevel->setText(std::to_string(learned.level()));
    showExp(learned.curExp() * TENTHS, tenthsOfLevel(learned.skill, learned.level()));
    DetailBonusButton_->setIsEnable(_enableButton && learned.skill->getMaxLevel() > 1);
}

void SkillLevelWindow::refreshByResult(const AddSkillExpResult& result) {
    if (!result.beforeLearnedSkill || !result.afterLearnedSkill) return;
    const LearnedSkill& before = *result.beforeLearnedSkill;
    const LearnedSkill& after = *result.afterLearnedSkill;
    const int laps = after.level() - before.level();
    const int span = tenthsOfLevel(after.skill, after.level());
    const int reached = after.curExp() * TENTHS;
    tfLevel->setText(std::to_string(after.level()));
    tfExp->setText(expText(reached, span));

    // Hiding all three first keeps a meter of an earlier preview from lingering when this one has
    // no use for it.
    for (ExpMeter* meter : {curGuage, addGuage1, addGuage2}) meter->setVisible(false);
    if (before.isMaxLevel()) {
        curGuage->showLap(0, 100, 100);
    } else if (after.isMaxLevel()) {
        addGuage1->showLap(laps, 100, 100);
    } else if (laps == 0) {
        // Both values share one span here. Going from 30 to 50 of 120, the upper meter covers the
        // first 30 and the gain shows from 30 to 50.
        curGuage->showLap(0, before.curExp() * TENTHS, span);
        if (after.exp > before.exp) addGuage1->showLap(1, reached, span);
    } else {
        // From level 2 to 4 there are 2 laps: addGuage1 is full at lap 2, addGuage2 holds the rest
        // at lap 3, and the old meter is hidden. After a single lap the old meter stays, with what
        // it last drew.
        curGuage->setVisible(laps == 1);
        addGuage1->showLap(laps, 100, 100);
        addGuage2->showLap(laps + 1, reached, span);
    }
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended.
Future<bool> SkillLevelWindow::replaceWithAnimation(LearnedSkill after, Ref<ExAnimClip> levelupClip) {
    OSoundManager& sounds = OSoundManager::instance();
    const auto countSound = make<OSound>(_assets ? _assets->getSound("se_countup_exp") : nullptr);
    const int goal = after.exp * TENTHS;
    int counted = learnedSkill.exp * TENTHS;
    int level = learnedSkill.level();

    while (counted < goal) {
        sounds.playBgmLoop(countSound);
        const bool isLastLevel = level == after.level();
        const int stop = isLastLevel ? goal : tenthsAtLevel(level + 1);
        // A skip jumps to the end of the current stretch. It is then used up, so that the next
        // level counts normally again, except on the last level, where it has to survive for the
        // return value.
        counted = _skipped ? stop : counted + 1;
        if (!isLastLevel) _skipped = false;
        showExp(counted - tenthsAtLevel(level), tenthsOfLevel(after.skill, level));
        if (isLastLevel || counted < stop) {
            co_await Futures::later();
            continue;
        }

        sounds.stopBgm();
        // What the clip cheers is shown with it: the new level, and its meter from empty.
        tfLevel->setText(std::to_string(++level));
        showExp(0, tenthsOfLevel(after.skill, level));
        $(levelupClip).pos(-10, -346).addTo(this)->gotoAndPlay(1);
        sigShowLevelupClip.dispatch(level);
        co_await waitOutLevelup();
        // When the goal is exactly the threshold of the new level, the loop ends here, and a skip
        // of the clip is kept for the result.
        if (counted < goal) _skipped = false;
        levelupClip->removeFromParent();
        sigHideLevelupClip.dispatch();
    }
    sounds.stopBgm();
    co_return _skipped;
}

void SkillLevelWindow::showExp(int current, int span) {
    // The top level has no span to measure against, so the meter is simply drawn full.
    span > 0 ? curGuage->refresh(current, span) : curGuage->refresh(100, 100);
    tfExp->setText(expText(current, span));
}

Future<> SkillLevelWindow::waitOutLevelup() {
    constexpr int STEPS = 40;
    // 40 steps of 0.05 make about 2 seconds. Waiting in short steps lets a skip end the wait
    // within one of them.
    for (int step = 0; step < STEPS && !_skipped; ++step) co_await Futures::delayed(0.05);
}

void SkillLevelWindow::showBonusTable() {
    $(make<SkillLevelBonuslWindow>(learnedSkill)).pos(35, 55).untouchable().addTo(DetailOverlay::open());
}

}  // namespace game
