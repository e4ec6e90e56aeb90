/*
 * Shows a party member's figure and animates it by swapping textures. An angle is reduced to one
 * of four directions, and together with the walk's frame it selects the picture that redraw puts
 * on. Walking and blinking share the sprite's single update function, and _isStepping tells
 * whether the walk still owns it. A sprite built without a member has no picture, so setMember has
 * to come before turning, walking or blinking.
 */
#include "game/scenes/battle/field/BattleMemberSprite.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/Shaker.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"

namespace game {

namespace {

// Each direction covers a quarter turn around its axis: 45 is already RIGHT, 135 DOWN, 225 LEFT
// and 315 UP again, while 360 wraps to 0. Expects no negative degrees, as fmod keeps the sign and
// they would all come out as UP.
int directionAtAngle(double degrees) {
    const double angle = std::fmod(degrees, 360);
    if (angle < 45 || angle >= 315) return Direction::UP;
    return angle < 135 ? Direction::RIGHT : angle < 225 ? Direction::DOWN : Direction::LEFT;
}

}  // namespace

BattleMemberSprite::BattleMemberSprite(MemberPtr shown, double figureScale, double stepInterval)
    : _figureScale(figureScale), _stepInterval(stepInterval) {
    setTouchable(false);
    if (shown) setMember(std::move(shown));
}

void BattleMemberSprite::setMember(MemberPtr shown) {
    member = std::move(shown);
    removeChild(mainImage);
    mainImage = $(CharaImageHelper::createCharacterImage(member->job->imageIndex, Direction::UP))
                    .scale(_figureScale)
                    .addTo(this);
    shadeCorner();
}

BattlerPtr BattleMemberSprite::battler() const {
    return member;
}

// Meant to be called once, after the top left corner has been placed: a second call would add the
// feet's distance to the position again.
void BattleMemberSprite::adjustPivot() {
    const Point feet{mainImage->width() / 2, mainImage->height()};
    $(this).pivot(feet.x, feet.y).point(position() + feet);
}

// Tweens call this on each frame, so the texture is changed only when the direction does: 46 to
// 130 draws nothing, 130 to 140 draws once.
void BattleMemberSprite::setCurrentAngle(double degrees) {
    _currentAngle = degrees;
    if (const int direction = directionAtAngle(degrees); std::exchange(_currentDirection, direction) != direction)
        redraw();
}

void BattleMemberSprite::redraw() {
    mainImage->setTexture(CharaImageHelper::createTexture(member->job->imageIndex, _currentDirection, stepOffset));
}

void BattleMemberSprite::lookAtPoint(double pointX) {
    if (pointX != x()) pointX > x() ? lookRight() : lookLeft();
}

// From 0 the figure turns by way of the right, from 180 by way of the left. The way back ends at
// 360 rather than 0, which is the value simpleTurnAroundBack checks for.
Future<> BattleMemberSprite::turnHalfFrom(double degrees) {
    setCurrentAngle(degrees);
    OTween& turn = $o()->juggler()->otween(this, 0.1);
    return turn.animate(&BattleMemberSprite::currentAngle, &BattleMemberSprite::setCurrentAngle, degrees + 180).play();
}

// Both are measured from the row's line, so that a quick player cannot make the figure drift.
Future<> BattleMemberSprite::turnAroundFront() {
    // Has to precede turnHalfFrom, whose tween is on this same sprite and would be removed too.
    $o()->juggler()->removeTweens(this);
    turnHalfFrom(0);
    co_await $o()->juggler()->otween(this, 0.035).y(ALIVE_Y - 5).play();
    co_await $o()->juggler()->otween(this, 0.08).y(ALIVE_Y + 4).play();
}

Future<> BattleMemberSprite::turnAroundBack() {
    $o()->juggler()->removeTweens(this);
    turnHalfFrom(180);
    return $o()->juggler()->otween(this, 0.1).y(ALIVE_Y).play();
}

// A member near death walks at a fifth of the pace: 0.5 s a step in place of 0.1 s.
double BattleMemberSprite::stepSeconds() const {
    return _stepInterval * (member->isNearDeath() ? 5 : 1);
}

void BattleMemberSprite::startStep() {
    _isStepping = true;
    setUpdateFunc(this, [this, untilStep = stepSeconds()](double dt) mutable {
        // A step that is due on a frame is taken there: the frames' seconds add up to the step's only within
        // rounding, and 0.3 s would otherwise take 19 frames in place of 18.
        constexpr double ROUNDING = 1e-6;
        if ((untilStep -= dt) > ROUNDING) return;
        // Asked anew at each step, so the pace changes in mid-walk when the member comes near
        // death.
        untilStep = stepSeconds();
        // Swaps between 0 and SECOND_FRAME.
        stepOffset = CharaImageHelper::SECOND_FRAME - stepOffset;
        redraw();
    });
}

// Clears the update function only if the walk still owns it; otherwise a blink begun since would
// be cut off before restoring the colour.
void BattleMemberSprite::stopStep() {
    if (std::exchange(_isStepping, false)) noWork();
}

void BattleMemberSprite::shake(double seconds) {
    Shaker::shakeOnce(this, seconds, 10);
}

void BattleMemberSprite::rise() {
    $(this).y(DEAD_Y).visible(true);
    $o()->juggler()->otween(this, 0.6, Easing::EASE_IN).y(ALIVE_Y).play();
}

// The blink takes over the update function, so the walk is marked as ended. It does not resume
// afterwards without another startStep.
void BattleMemberSprite::colorBlink(double seconds, std::uint32_t color) {
    _isStepping = false;
    BattlerSprite::colorBlink(seconds, color);
}

void BattleMemberSprite::endBlink() {
    // The base sets one colour on the whole picture, so the corner is shaded after it.
    BattlerSprite::endBlink();
    shadeCorner();
}

Future<> BattleMemberSprite::speak(std::string text, double seconds, Ref<DisplayObjectContainer> layer) {
    const auto balloon = addBalloon(text, layer, -2);
    layer = nullptr;  // It may own this sprite, which owns the waiting coroutine.
    co_await Futures::delayed(seconds);
    balloon->removeFromParent();
}

}  // namespace game
