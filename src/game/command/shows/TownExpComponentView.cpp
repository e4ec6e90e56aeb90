/*
 * Fills a small framed window with a town's picture, its level and a gauge of the experience
 * gained within that level.
 */
#include "game/command/shows/TownExpComponentView.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"

namespace game {

TownExpComponentView::TownExpComponentView(const Member& town) : FramedWindow(125, 43) {
    constexpr int FULLY_GROWN = 6;
    $(CharaImageHelper::createCharacterImage(town.job->imageIndex)).pos(9, 9).addTo(this);
    $label("まちレベル", 56, 14, 9).color(UiColors::CAPTION).middle().pos(41, 6).addTo(this);
    hp_guage_bg1->seat(meterExp);
    tfLevel->setText(std::to_string(town.level));
    // From level 6 on the gauge keeps the values it was constructed with.
    if (town.level >= FULLY_GROWN) return;

    // Both figures are taken from the level's start: with a start of 100, a next level at 250 and
    // a sum of 130, the gauge gets 30 of 150.
    const double start = LevelupExp::getCurrentExp(town.level, town.job->expType);
    meterExp->refresh(town.sumExp - start, LevelupExp::getNextExp(town.level, town.job->expType) - start);
}

}  // namespace game
