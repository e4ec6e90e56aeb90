/*
 * Shows the outcome of a strengthening and counts the gained experience up, one lap for each level
 * gained and one for the remainder. The member already holds its final values, so the window opens
 * on the earlier ones from the result and works towards the member's. A lap first sets the
 * experience bounds of its level, from which the gauge and the remaining amount are derived. A
 * touch cuts the count short, and the final state is written either way.
 */
#include "game/scenes/fusion/show/StrengthenResultWin.h"

#include "game/assets/CommonAssets.h"
#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Ref<TextField> createNameLine(const Member& member) {
    const std::string line = member.isTown() ? member.displayName : member.job->displayName + "  " + member.displayName;
    return $typedName(line, 330, 20, 11).autoScale(false).autoSize(TextFieldAutoSize::HORIZONTAL).toTextField();
}

// Rounds to whole points, halves upwards: 100 per second over 1/60 second is 1.67 and counts as 2.
double countUpStep(double perSecond, double seconds) {
    return std::floor(perSecond * seconds + 0.5);
}

StrengthenResultWinView::StrengthenResultWinView() {
    winBase = $(make<FramedWindow>(240, 125, "強化したヒトガタ", 11)).x(40).addTo(this);
    labelBase = winBase->header_label;
    labelHp = $cellLabel("HP", 53, 48, 26, 12).addTo(this);
    tfHp = $cell("", 80, 48, 60, 12).addTo(this);
    labelMp = $cellLabel("MP", 150, 48, 26, 12).addTo(this);
    tfMp = $cell("", 177, 48, 60, 12).addTo(this);
    $cellLabel("レベル", 53, 66, 42, 12).addTo(this);
    tfCurLevel = $cell("", 97, 66, 40, 12).addTo(this);
    tfMaxLevel = $cell("", 157, 66, 110, 10).right().addTo(this);
    tfNextExp = $cell("", 53, 81, 214, 9).right().addTo(this);
    const auto frame = $(make<GaugeFrame>(218, 17)).pos(51, 98).addTo(this);
    GuageExpLong_ = addChild(make<GuageExpLong>(100, 0));
    frame->seat(GuageExpLong_);
    tfAddExp = $cell("", 53, 97, 210, 9).right().addTo(this);
}

StrengthenResultWin::StrengthenResultWin(MemberPtr base, std::optional<StrengthenResult> result)
    : _base(std::move(base)), _result(std::move(result)) {
    $(createNameLine(*_base)).pos(53, 30).addTo(this);
    tfMaxLevel->setText(fmt::format("レベル上限 {}", _base->maxLevel()));
    if (_base->isTown()) {
        labelBase->setText("結果");
        for (TextField* text : {labelHp, tfHp, labelMp, tfMp}) text->setVisible(false);
    }

    const int level = _result ? _result->beforeLevel : _base->level;
    const bool hasLevelup = _result && !_result->levelupResults.empty();
    // Opens with the parameters from before the first level-up. Without a level-up, or without a
    // result, the member's present ones are used.
    showLevel(level, hasLevelup ? _result->levelupResults.front().prevParameters : _base->parameter());
    // Must precede refreshExp, which reads the bounds set here.
    measureAgainstLevel(level);
    _displayExp = _result ? _result->beforeExp : _base->sumExp;
    refreshExp(_displayExp, 0);
}

// Needs a result and a parent: the level-ups are read from the one, and the touch area and the
// clip are added to the other.
Future<> StrengthenResultWin::countUpExp(Ref<ExAnimClip> levelupClip, Ref<OAssetManager> assets) {
    const auto sound = make<OSound>(assets->getSound("se_countup_exp"));
    // The whole screen, the banner's strip too. A count that runs to its end leaves the area in place until it is
    // touched; what the show adds later lies above.
    const Rectangle screen = ScreenResolutionUtil::allArea();
    TransparentTouchQuad* skipArea =
        $(make<TransparentTouchQuad>(screen.width, screen.height)).pos(screen.x, screen.y).addTo(parent());
    skipArea->sigPush.addOnce(this, [this, skipArea] {
        skipArea->removeFromParent();
        _skipCountup = true;
    });

    for (const LevelupResult& levelup : _result->levelupResults) {
        if (_skipCountup) break;
        // A lap fills the level being left. Going from 5 to 7, the laps are measured against 5 and
        // 6, and the remainder within 7 is counted after the loop.
        measureAgainstLevel(levelup.level - 1);
        co_await countUpTo(_nextLevelExp, sound);
        // A skipped lap still flashes its level, for no longer than the moment before the final state.
        showLevel(levelup.level, levelup.currentParameters);
        // One clip serves all laps, so it is rewound here and taken out again before the next.
        $(levelupClip).pos(0, -26).untouchable().addTo(parent())->gotoAndPlay(1);
        if (!_skipCountup) {
            SoundUtil::playCommonSe("se_member_levelup");
            co_await Futures::delayed(1);
        }
        levelupClip->removeFromParent();
    }
    // At the maximum level there is no remainder to count, and showFinalState writes the closing
    // text.
    if (!_skipCountup && !_base->isMaxLevel()) {
        measureAgainstLevel(_base->level);
        co_await countUpTo(_base->sumExp, sound);
        if (!_skipCountup) co_await Futures::delayed(1);
    }
    showFinalState();
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
}

Future<> StrengthenResultWin::countUpTo(double exp, Ref<OSound> sound) {
    constexpr double SLOWEST_PER_SECOND = 100;
    // The speed equals the distance, so a lap takes about a second: 450 points run at 450 per
    // second. Short distances run at 100, so 30 points take about 0.3 seconds.
    const double addBySec = std::max(exp - _displayExp, SLOWEST_PER_SECOND);
    OSoundManager::instance().playBgmLoop(sound);
    double lastTime = _secondsShown;
    while (!_skipCountup && _displayExp < std::min(exp, _base->sumExp)) {
        co_await Futures::later();
        // Takes the time since the last pass and stores the present one: 2.50 after 2.48 gives
        // 0.02.
        const double elapsed = _secondsShown - std::exchange(lastTime, _secondsShown);
        // Capped at the member's total, not at the lap's target. From 497 a step of 8 passes a
        // target of 500 and stops at 505, and the next lap goes on from there.
        _displayExp = std::min(_displayExp + countUpStep(addBySec, elapsed), _base->sumExp);
        refreshExp(_displayExp, _displayExp - _result->beforeExp);
    }
    OSoundManager::instance().stopBgm();
}

void StrengthenResultWin::showLevel(int level, const BattlerParameters& parameters) {
    tfCurLevel->setText(std::to_string(level));
    tfHp->setText(LabelText(parameters.maxHp).text);
    tfMp->setText(LabelText(parameters.maxSp).text);
}

void StrengthenResultWin::measureAgainstLevel(int level) {
    _curLevelExp = LevelupExp::getCurrentExp(level, _base->job->expType);
    _nextLevelExp = LevelupExp::getNextExp(level, _base->job->expType);
}

// With bounds 200 and 500, an exp of 260 leaves 240 to the next level and fills 60 of 300. The
// floor of 0 absorbs a lap that ran past its target, and the floor of 1 keeps the gauge's span
// above zero.
void StrengthenResultWin::refreshExp(double exp, double gain) {
    tfNextExp->setText("次のレベルまで " + DisplayStringUtil::wholeNumber(std::max(_nextLevelExp - exp, 0.0)));
    tfAddExp->setText(fmt::format("経験値 +{:.0f}", gain));
    GuageExpLong_->refresh(exp - _curLevelExp, std::max(_nextLevelExp - _curLevelExp, 1.0));
}

void StrengthenResultWin::showFinalState() {
    showLevel(_base->level, _base->parameter());
    measureAgainstLevel(_base->level);
    // The gain is taken from the result, so it is complete even when the count was skipped.
    refreshExp(_base->sumExp, _result->addExp);
    if (!_base->isMaxLevel()) return;
    // Overwrites what refreshExp has just written, so it has to follow it; 100 of 100 shows a full
    // gauge.
    tfNextExp->setText("これ以上、レベルはあがらない");
    GuageExpLong_->refresh(100, 100);
}

}  // namespace game
