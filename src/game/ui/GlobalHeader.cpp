/*
 * Shows the values of the player's record on a sliding bar and keeps them current. Money, crystals
 * and stamina follow the record's signals, and a replaced record refreshes everything. Rank and
 * experience follow no signal of their own: callers move them on with refreshRank and addExp,
 * which starts from the values last shown. The recovery time is polled by an actor.
 */
#include "game/ui/GlobalHeader.h"

#include "game/display/Kit.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/task/ShowDisplayObjectTask.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/frame/GlobalHeaderVIew.h"
#include "game/ui/frame/SoulRankWindow.h"

namespace game {
namespace {

bool isAtTopRank() {
    return UserData::current().rank() >= SoulRank::limitRank;
}

void openSoulRankWindow() {
    const auto task = ShowDisplayObjectTask::of<SoulRankWindow>($o()->topLayer());
    task->hideToBottom = false;
    task->start();
}

}  // namespace

Rectangle GlobalHeader::areaBelow() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    return {area.x, area.y + HEIGHT, area.width, area.height - HEIGHT};
}

GlobalHeader* GlobalHeader::instance() {
    // The constructor is protected, so a local subclass provides the type that can be constructed
    // from outside.
    struct Instance : GlobalHeader {};
    return &single<Instance>();
}

// The second position lies 40 above the first: the strip's height of 35 and 5 more.
GlobalHeader::GlobalHeader()
    : SlidingBar(-ScreenResolutionUtil::offsetY(), -ScreenResolutionUtil::offsetY() - HEIGHT - 5) {
    _view = $(make<GlobalHeaderVIew>()).addTo(this);
    $(make<TransparentTouchQuad>(56, HEIGHT)).onPush(this, [] { openSoulRankWindow(); }).addTo(this);
    refreshAll();

    UserData& record = UserData::current();
    record.sigChangeMoney.add(this, &GlobalHeader::refreshMoney);
    record.sigChangeCrystal.add(this, &GlobalHeader::refreshMoney);
    record.sigChangeStamina.add(this, &GlobalHeader::refreshStamina);
    record.sigChangeMaxStamina.add(this, &GlobalHeader::refreshStamina);
    record.sigReplace.add(this, &GlobalHeader::refreshAll);

    const auto staminaTimer = make<InvisibleActor>();
    staminaTimer->setUpdateFunc(this, &GlobalHeader::refreshRecoveryText);
    $o()->addActor(staminaTimer, this);
}

Future<> GlobalHeader::show() {
    cancelDelayHide = true;
    return SlidingBar::show();
}

Future<> GlobalHeader::delayHide(double seconds) {
    cancelDelayHide = false;
    co_await Futures::delayed(seconds);
    // A call of show during the wait has set the flag, which is taken and reset here. The scene is
    // asked only now, because it may have changed since the call.
    if (!std::exchange(cancelDelayHide, false) && !GlobalUiManager::sceneWantsHeader()) hide();
}

void GlobalHeader::refreshRank(int rank) {
    _currentRank = rank;
    _view->tfRank->setText(std::to_string(rank));
}

Future<> GlobalHeader::addExp(int value) {
    // Counted in frames, so that it takes a second whatever the game's speed, the top rank's pause included.
    const auto startFrame = Runtime::current().frameCount();
    const auto secondsSinceStart = [startFrame] {
        return static_cast<double>(Runtime::current().frameCount() - startFrame) * Runtime::FRAME_SECONDS;
    };
    if (isAtTopRank()) {
        showTopRank();
        while (secondsSinceStart() < 1) co_await Futures::later();
        co_return;
    }

    int countedRank = _currentRank;
    double base = _currentExp;
    // The condition is tested only after a pass has been drawn, so the first frame at or past one
    // second still shows the full gain. The cap at 1.0 keeps a late frame, say at 1.02 seconds,
    // from adding more than the value.
    for (double elapsed = 0; elapsed < 1; co_await Futures::later()) {
        elapsed = secondsSinceStart();
        const double gained = value * std::min(elapsed, 1.0);
        // From 80 of 100 with a value of 50, the limit is reached when 20 are gained: base becomes
        // -20, and the gauge restarts at 0 and ends at 30. The loop allows several ranks in one
        // frame. _currentMax is changed in place because showExp reads it.
        while (base + gained >= _currentMax && countedRank < SoulRank::limitRank) {
            base -= _currentMax;
            _currentMax = SoulRank::getNextExp(++countedRank);
        }
        if (countedRank >= SoulRank::limitRank) break;
        showExp(base + gained);
    }
    // The run has not touched _currentExp, so the final state is taken from the record, which must
    // hold the gain by now or the gauge jumps back.
    refreshExp();
}

void GlobalHeader::refreshAll() {
    refreshRank(UserData::current().rank());
    refreshMoney();
    refreshExp();
    refreshStamina();
}

void GlobalHeader::refreshMoney() {
    _view->tfMoney->setText(std::to_string(UserData::current().money()));
    _view->tfPlatinum->setText(std::to_string(UserData::current().crystal()));
}

void GlobalHeader::refreshExp() {
    if (isAtTopRank()) return showTopRank();
    _currentExp = UserData::current().exp();
    _currentMax = SoulRank::getNextExp(UserData::current().rank());
    showExp(_currentExp);
}

void GlobalHeader::showExp(double exp) {
    _view->GuageRankExp_->refresh(exp, _currentMax);
    _view->tfNextExp->setText(fmt::format("あと{}", toInt32(_currentMax - exp)));
}

void GlobalHeader::showTopRank() {
    // Two equal values stand for a full gauge.
    _currentExp = _currentMax = 10000;
    _view->GuageRankExp_->refresh(_currentExp, _currentMax);
    _view->tfNextExp->setText("ランクMAX");
}

void GlobalHeader::refreshStamina() {
    const UserData& record = UserData::current();
    _view->GuageStamina_->refresh(record.stamina(), record.maxStamina());
    _view->tfStamina->setText(fmt::format("{} / {}", record.stamina(), record.maxStamina()));
}

void GlobalHeader::refreshRecoveryText() {
    const UserData& record = UserData::current();
    // A remainder below one second counts as 0 and hides the text.
    const int seconds = record.getNeedStaminaTime(record.maxStamina()) / 1000;
    // The text is rebuilt only when the second changes. The member starts empty, which equals no
    // number, so the first call gets through even at 0 and hides the text.
    if (std::exchange(_recoverySeconds, seconds) == seconds) return;
    _view->tfStaminaTime->setVisible(seconds > 0);
    if (seconds > 0) _view->tfStaminaTime->setText("あと" + DisplayStringUtil::timeBySec(seconds) + "で全回復");
}

}  // namespace game
