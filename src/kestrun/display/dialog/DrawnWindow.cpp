/*
 * Takes a window through opening and closing by tweening its scale. Other native text is hidden as
 * it opens, and its own text and objects are added only at full size. They go again before it
 * shrinks, and a signal announces the end of either way.
 */
#include "kestrun/display/dialog/DrawnWindow.h"

#include "kestrun/display/dialog/WindowView.h"
#include "kestrun/native/StageTextHelper.h"
#include "kestrun/native/XStageTextManager.h"
#include "orvel/animation/OTween.h"
#include "platform/core/Runtime.h"

namespace kestrun {

DrawnWindow::DrawnWindow(double width, double height, std::string title)
    : winWidth(width), winHeight(height), _title(std::move(title)) {
    constexpr double RAISE = 25;
    addChild(make<WindowView>(width, height));
    // A window of 300 by 200 gets its pivot at (150, 125), so its centre lies 25 above its
    // position.
    setPivot(width / 2, height / 2 + RAISE);
    setVisible(false);
    setTouchable(false);
}

void DrawnWindow::open(DisplayObjectContainer* parent, double seconds) {
    XStageTextManager::hideAll();
    _isClosing = false;
    setVisible(true);
    if (parent && !parent->contains(this)) parent->addChild(this);

    setScale(seconds > 0 ? 0 : 1);
    if (seconds <= 0) return finishOpening();
    tweenScale(1, seconds).then(this, &DrawnWindow::finishOpening);
}

void DrawnWindow::close(double seconds) {
    // Sets the flag and reads its old value in one step, so a second close cannot start another
    // tween.
    if (std::exchange(_isClosing, true)) return;
    hideText();
    hideObjects();
    XStageTextManager::showAll();
    tweenScale(0, seconds).then(this, &DrawnWindow::finishClosing);
}

void DrawnWindow::showText() {
    const double top = localToGlobal({0, 0}).y;
    _titleText = StageTextHelper::creaate(_title, {0, top + 11, 320, 35},
                                          {.fontSize = 20, .bold = true, .color = 0x802000, .align = HAlign::CENTER});
}

void DrawnWindow::hideText() {
    if (_titleText) std::exchange(_titleText, nullptr)->dispose();
}

Future<> DrawnWindow::tweenScale(double scale, double seconds) {
    return make<OTween>(&Runtime::current().juggler(), this, seconds)->scale(scale).play();
}

void DrawnWindow::finishOpening() {
    setTouchable(true);
    showText();
    showObjects();
    sigCompleteOpen.dispatch(this);
}

void DrawnWindow::finishClosing() {
    setTouchable(false);
    sigCompleteClose.dispatch(this);
}

}  // namespace kestrun
