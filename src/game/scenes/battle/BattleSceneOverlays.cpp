/*
 * Shows, hides and moves what lies over the battlefield: state icons, the flash, the turn bar, the
 * window of pending actions, the portrait and the beginner's hints. Nearly everything moves by
 * tweens on the scene's juggler, and methods that return a future let the caller wait for the end
 * of the movement. The bar, the window and the shaker are made on first use and kept, while the
 * finger and the hint text are made anew each time. Positions count from the top of the screen and
 * allow for the slide of a short screen.
 */
#include "game/scenes/battle/BattleScene.h"

#include "game/display/Shaker.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/scenes/battle/ui/PronounceWindow.h"
#include "game/scenes/battle/ui/UiChoiceActionHelper.h"
#include "game/service/BattleService.h"
#include "game/ui/widget/Blinking.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/view/member/StateIconContainer.h"

namespace game {

namespace {

/// Until it is cleared, the player is reminded how to attack.
constexpr int LAST_BEGINNERS_STAGE = 3;

// Enemies come first, then the party. A battler in this list need not have icons on the field, so
// the methods that use it check for a missing container.
BattlerList standingBattlers() {
    BattlerList battlers = $battle().enemyParty->aliveBattlers();
    std::ranges::copy($battle().memberParty->aliveBattlers(), std::back_inserter(battlers));
    return battlers;
}

}  // namespace

void BattleScene::showAllStateIcons() {
    for (const BattlerPtr& battler : standingBattlers()) showStateIcon(battler);
}

void BattleScene::refreshAllStateIcons() {
    for (const BattlerPtr& battler : standingBattlers()) refreshStateIcon(battler);
}

// Goes through the sprites instead of the standing battlers, and so reaches the rows of the fallen
// as well.
void BattleScene::hideStateicons() {
    for (const EnemySprite* sprite : space->frontEnemySprites) sprite->stateIconContainer->setVisible(false);
    for (const BattleMemberSprite* sprite : space->memberSprites) sprite->stateIconContainer->setVisible(false);
}

void BattleScene::setTouchableStateIcons(bool touchable) {
    for (const BattlerPtr& battler : standingBattlers())
        if (StateIconContainer* icons = space->getStateContainer(battler)) icons->setTouchable(touchable);
}

void BattleScene::showEnemyStateIcons(bool refresh) {
    for (const EnemySprite* sprite : space->getAliveFrontEnemySprite()) {
        // Before the fade begins, so that outdated icons are not what fades in.
        if (refresh) refreshStateIcon(sprite->battler());
        showStateIcon(sprite->battler());
    }
}

void BattleScene::hideEnemyStateIcons() {
    for (const EnemySprite* sprite : space->getAliveFrontEnemySprite()) hideStateIcon(sprite->battler());
}

void BattleScene::showStateIcon(const BattlerPtr& battler) {
    StateIconContainer* icons = space->getStateContainer(battler);
    if (!icons) return;
    // A fade-out still running would go on lowering the alpha and hide the row at its end, just
    // after it was shown.
    juggler()->removeTweens(icons);
    $(icons).alpha(0).visible(true);
    juggler()->otween(icons, 0.3).alpha(1).play();
}

void BattleScene::hideStateIcon(const BattlerPtr& battler) {
    StateIconContainer* icons = space->getStateContainer(battler);
    if (!icons) return;
    juggler()->removeTweens(icons);
    // The row stays visible until the fade is over; setting it invisible at once would cut the
    // fade short.
    juggler()->otween(icons, 0.3).alpha(0).onComplete(icons, [icons] { icons->setVisible(false); }).play();
}

void BattleScene::refreshStateIcon(const BattlerPtr& battler) {
    if (StateIconContainer* icons = space->getStateContainer(battler)) icons->refresh(battler->states);
}

// Switches every 0.05 seconds and ends hidden, because the last toggle is odd. A count of 2 gives
// on, off at 0.05, on at 0.10 and off at 0.15.
Future<> BattleScene::flash(int count) {
    _frontColorQuad->setVisible(true);
    for (int toggle = 1; toggle < 2 * count; ++toggle) {
        co_await juggler()->delay(0.05);
        _frontColorQuad->setVisible(toggle % 2 == 0);
    }
}

void BattleScene::shake(double seconds) {
    // The shaker is registered as an actor once and then reused, so repeated shakes do not pile up
    // actors.
    if (!_shaker) {
        _shaker = make<Shaker>();
        $o()->addActor(_shaker, this);
    }
    _shaker->shake(this, seconds);
}

Future<> BattleScene::showTurnNum(int turn) {
    constexpr double OFF_TO_THE_LEFT = -175;
    if (!_bar) _bar = make<TurnNumBar>();
    juggler()->removeTweens(_bar);  // A short turn is over before its bar has left.
    _bar->tfText->setText(std::to_string(turn) + "ターンめ");
    // Under the message's lines, so that the marks above a name in the first line stay in sight over the bar.
    NWBattleSceneView& view = *ui->view;
    $(_bar).pos(OFF_TO_THE_LEFT, BattleLayout::screenTop() + 6).addToAt(&view, view.getChildIndex(view.tfMessage));
    // Slides in over 0.4 seconds after a wait of 0.1, rests for 2.1 and leaves in 0.3, so the
    // whole call takes about 2.9 seconds of juggler time.
    co_await juggler()->otween(_bar, 0.4, Easing::EASE_OUT).delay(0.1).x(0).play();
    co_await juggler()->otween(_bar, 0.3, Easing::EASE_OUT).delay(2.1).x(OFF_TO_THE_LEFT).play();
    _bar->removeFromParent();
}

void BattleScene::showPronounceWindow() {
    if ($battle().delayActions.empty()) return;
    if (!_pronounceWindow) _pronounceWindow = make<PronounceWindow>();
    // Done on each call, since the pending actions change between turns, and before the width is
    // read for the starting place.
    _pronounceWindow->refresh($battle().delayActions);
    // On a short screen the scene is slid up during input, so the window is set lower by the same
    // amount. A drawable height of 460 leaves 300 above the footer, under the needed 340, and
    // gives 95; a height of 500 leaves exactly 340 and gives 0.
    const int slide = BattleUi::isCheerLessonDue() ? 0 : BattleLayout::inputSlide();
    $(_pronounceWindow).pos(-_pronounceWindow->width(), BattleLayout::screenTop() + 3 + slide).addTo(this);
    // Stops a slide-out that has not finished, which would otherwise pull the window back off the
    // screen.
    juggler()->removeTweens(_pronounceWindow);
    juggler()->otween(_pronounceWindow, 0.3, Easing::EASE_IN).x(3).play();
}

// Returns at once when the window was never made or is already off the display. Afterwards it is
// only detached, ready for the next turn.
Future<> BattleScene::hidePronounceWindow() {
    if (!_pronounceWindow || !_pronounceWindow->parent()) co_return;
    juggler()->removeTweens(_pronounceWindow);
    co_await juggler()->otween(_pronounceWindow, 0.3, Easing::EASE_OUT).x(-_pronounceWindow->width()).play();
    _pronounceWindow->removeFromParent();
}

Future<> BattleScene::showPirukeAnime() {
    return juggler()->otween(pirukeAnime, 0.3, Easing::EASE_IN).x(BattleLayout::PORTRAIT_X).play();
}

// The viewport's width as x puts the portrait just past the right edge; it stays in the display
// list, so showPirukeAnime only has to move it back.
Future<> BattleScene::hidePirukeAnime() {
    return juggler()->otween(pirukeAnime, 0.3, Easing::EASE_OUT).x(ScreenResolutionUtil::VIEWPORT_WIDTH).play();
}

// A second call while a finger is shown does nothing. The place is read from the portrait once, so
// the finger does not follow it, and the portrait should be at rest by then.
void BattleScene::showPirukeHelpFinger() {
    if (!_finger)
        _finger = addChild(make<BobbingFinger>(pirukeAnime->x() + 26, pirukeAnime->y() + 56, BobbingFinger::DOWN));
}

void BattleScene::hidePirukeHelpFinger() {
    // The field is emptied in the same step, which lets the next call of showPirukeHelpFinger make
    // a new finger.
    removeChild(std::exchange(_finger, nullptr));
}

void BattleScene::showExplainTextIfNeed() {
    // Takes away the previous hint first, so there is never more than one, and none is left when
    // no case below applies.
    hideExlpainText();
    const bool hasSkills = !$battle().currentMember()->skillUses.empty();
    const bool knowsAttack = Progress::isOn(FlagId::DONE_EXPLAIN_HOW_ATTACK);
    // The skill hint wins for a player who knows how to attack, has a skill and has not had skills
    // explained. Failing that, the attack hint shows until attacking is explained and stage 3 is
    // cleared; after both there is no hint.
    if (knowsAttack && hasSkills && !Progress::isOn(FlagId::DONE_EXPLAIN_HOW_USE_SKILL)) {
        const double y = ui->choiceHelper->skillButtonContainer->y() - 18;
        _explainText = $(make<BlinkText>("↓ 使いたいスキルをタッチ ↓")).y(y).addTo(this);
    } else if (!knowsAttack || !Progress::hasCleared(LAST_BEGINNERS_STAGE)) {
        // The slide is added back so that the text stays at the monsters' feet on the screen while
        // the scene is moved up for input.
        const double y = Space::MONSTER_BOTTOM_Y + BattleLayout::screenTop() + BattleLayout::inputSlide();
        _explainText = $(make<BlinkText>("↑ 攻撃したいモンスターをタッチ ↑")).y(y).addTo(this);
    }
}

void BattleScene::hideExlpainText() {
    removeChild(std::exchange(_explainText, nullptr));
}

}  // namespace game
