/*
 * Slides a bar between a resting and a hidden position and keeps its visibility and touches in
 * step. show(), hide() and followScene() may interrupt each other: each new slide replaces _slide,
 * and the older coroutine notices this and leaves the state alone.
 */
#include "game/ui/frame/SlidingBar.h"

#include "orvel/core/Orvel.h"

namespace game {

SlidingBar::SlidingBar(double restingY, double hiddenY) : _restingY(restingY), _hiddenY(hiddenY) {
    resetPosition();
}

Future<> SlidingBar::show() {
    if (!parent()) $o()->topLayer()->addChild(this);
    setVisible(true);
    // A slide that was cut short must not turn touches on while its successor is still moving.
    if (co_await slideTo(_restingY)) setTouchable(true);
}

Future<> SlidingBar::hide() {
    if (co_await slideTo(_hiddenY)) setVisible(false);
}

void SlidingBar::resetPosition() {
    // Clearing _slide first also makes a pending show() or hide() end without touching the state
    // set here.
    stopSlide();
    removeFromParent();
    setY(_restingY);
    setVisible(false);
    setTouchable(true);
}

void SlidingBar::followScene(bool wanted) {
    // A bar on its way out is still visible, and has to turn back.
    const bool isLeaving = _slide && _slideGoal == _hiddenY;
    // Comparing with visible() alone would let a departing bar go on leaving although the new
    // scene wants it.
    if (wanted == visible() && !(wanted && isLeaving)) return;
    setVisible(wanted);
    if (!wanted) return;
    if (parent())
        show();
    else
        attach();
}

void SlidingBar::attach() {
    resetPosition();
    setVisible(true);
    $o()->topLayer()->addChild(this);
}

Future<bool> SlidingBar::slideTo(double goalY) {
    constexpr double SLIDE_SECONDS = 0.2;
    stopSlide();
    setTouchable(false);
    const Ref<OTween> slide = &$o()->juggler()->otween(this, SLIDE_SECONDS).y(goalY);
    _slide = slide;
    _slideGoal = goalY;
    slide->play();
    co_await Futures::delayed(SLIDE_SECONDS);
    // _slide serves as the token: it differs if another slide began, and is null after
    // resetPosition().
    if (slide != _slide) co_return false;
    stopSlide();
    setY(goalY);
    co_return true;
}

void SlidingBar::stopSlide() {
    if (_slide) std::exchange(_slide, nullptr)->dispose();
}

}  // namespace game
