/*
 * Turns the result of a dry run into laps on three stacked meters, and into the texts for the
 * missing experience and the bonus. No result is kept between calls; each refresh sets the meters
 * anew.
 */
#include "game/scenes/fusion/strengthen/ExpMeterHelper.h"

#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/model/util/DisplayStringUtil.h"

namespace game {

ExpMeterHelper::ExpMeterHelper(int meterHeight)
    : addGuage1(addChild(make<ExpMeter>(214, meterHeight, 100, 0))),
      curGuage(addChild(make<ExpMeter>(214, meterHeight, 100, 0))),
      addGuage2(addChild(make<ExpMeter>(214, meterHeight, 100, 0))) {
    setTouchable(false);
}

void ExpMeterHelper::refresh(const StrengthenResult& result) {
    const int expType = result.base->job->expType;
    const auto showProgress = [expType](ExpMeter* meter, int lap, int level, double exp) {
        // The experience is a running total, so the start of the level is taken off: in a level
        // from 100 to 250, a total of 160 shows as 60 of 150.
        const double start = LevelupExp::getCurrentExp(level, expType);
        meter->showLap(lap, exp - start, LevelupExp::getNextExp(level, expType) - start);
    };
    for (ExpMeter* meter : {addGuage1, curGuage, addGuage2}) meter->setVisible(false);

    const int gained = result.level() - result.beforeLevel;
    if (gained == 0 && result.isMaxLevel()) return curGuage->showLap(0, 100, 100);
    // Going from level 5 to 6, the old progress lies over a full lap 1, with lap 2 on top. From 5
    // to 8 the old progress is left out: a full lap 3 lies under the start of lap 4.
    if (gained <= 1) showProgress(curGuage, 0, result.beforeLevel, result.beforeExp);
    if (gained > 0) addGuage1->showLap(gained, 100, 100);
    if (result.addExp > 0 && !result.isMaxLevel())
        showProgress(gained > 0 ? addGuage2 : addGuage1, gained + 1, result.level(), result.beforeExp + result.addExp);
}

std::string ExpMeterHelper::missingExpText(const StrengthenResult& result) {
    if (result.isMaxLevel()) return "レベルは最大です";
    const double next = LevelupExp::getNextExp(result.level(), result.base->job->expType);
    return "あと " + DisplayStringUtil::bigNumber(std::max(next - result.beforeExp - result.addExp, 0.0));
}

std::string ExpMeterHelper::bonusText(const StrengthenResult& result) {
    return result.matometeBonus > 1 ? "まとめてボーナス×" + DisplayStringUtil::realNumber(result.matometeBonus) : "";
}

}  // namespace game
