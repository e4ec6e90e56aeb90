/*
 * Shows the companion's level and experience and animates a gain. The constructor shows the record
 * as it is, and addExp counts on from the displayed values and finally reads the record again. By
 * then the record must hold the gain, or the display falls back. Both go through refresh, which
 * also remembers what is displayed.
 */
#include "game/view/companion/PirukeExpComponent.h"

#include "game/model/record/UserData.h"
#include "game/ui/notice/JumpTextField.h"
#include "game/view/companion/CheerPieces.h"
#include "game/view/party/StatusColumn.h"
#include "game/view/ui/Cells.h"
#include "orvel/async/Futures.h"
#include "orvel/time/DateSource.h"

namespace game {

PirukeExpComponent::PirukeExpComponent() : FramedWindow(125, 43) {
    $cellLabel("ぴるけLV", 44, 4, 48, 9).addTo(this);
    tfLevel = $cell("", 80, 4, 16, 9).right().addTo(this);
    const auto frame = $(make<HpMpGuageBg3>()).pos(43, 20).addTo(this);
    meterExp = addGaugeIn<NWLongGuageHp>(frame, this);
    tfExp = addFiguresOver(frame, 70, this);
    addPirukeFace(this, {21, 45}, 0.461);
    showRecord();
}

Future<> PirukeExpComponent::addExp(int addValue) {
    constexpr double COUNT_MILLIS = 1000;
    $(make<JumpTextField>(fmt::format("+{}", addValue), 9, 0xFFFF00, 1.3)).pos(99, 7).addTo(this);

    const Millis start = DateSource::currentDate();
    // Both starting values are copied because refresh overwrites the fields on each pass.
    const double startExp = _displayExp;
    const int startLevel = _displayLevel;
    // The count ends early at the highest level. The abs keeps `passed` from going negative when
    // the clock is set back.
    for (double passed = 0; passed < COUNT_MILLIS && _displayLevel < UserData::MAX_PIRUKE_LEVEL;
         passed = static_cast<double>(std::abs(DateSource::currentDate() - start))) {
        // Each pass computes from the start again, so a slow frame loses nothing. From 30 with a
        // gain of 100, 500 ms give 80; if the level needs 50, the loop below goes up one level and
        // leaves 30.
        double exp = startExp + addValue * passed / COUNT_MILLIS;
        int level = startLevel;
        while (level < UserData::MAX_PIRUKE_LEVEL && exp >= UserData::getNeedPirukeExp(level))
            exp -= UserData::getNeedPirukeExp(level++);
        refresh(exp, level);
        co_await Futures::later();
    }
    showRecord();
}

void PirukeExpComponent::showRecord() {
    refresh(UserData::current().pirukeExp(), UserData::current().pirukeLevel());
}

void PirukeExpComponent::refresh(double exp, int level) {
    _displayExp = exp;
    _displayLevel = level;
    tfLevel->setText(std::to_string(level));
    if (level >= UserData::MAX_PIRUKE_LEVEL) {
        // This branch returns before a need is looked up, so the highest level is never passed to
        // getNeedPirukeExp here.
        tfExp->setText("MAX");
        meterExp->refresh(100, 100);
        return;
    }
    const int need = UserData::getNeedPirukeExp(level);
    tfExp->setText(fmt::format("{} / {}", toInt32(exp), need));
    meterExp->refresh(exp, need);
}

}  // namespace game
