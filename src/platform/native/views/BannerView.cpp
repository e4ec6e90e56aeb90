/*
 * Draws a one-line notice whose place follows from its age alone, until it removes itself.
 */
#include "platform/native/views/BannerView.h"

#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/native/views/SystemLook.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr double BANNER_MARGIN = 10;
constexpr double BANNER_HEIGHT = 36;
constexpr double SLIDE_SECONDS = 0.25;

}  // namespace

BannerView::BannerView(const std::string& text) {
    const double width = Stage::current().stageWidth() - 2 * BANNER_MARGIN;
    addChild(SystemLook::roundedBox(width, BANNER_HEIGHT, 12, SystemLook::PAPER));
    addChild(SystemLook::caption(text, width - 2 * BANNER_MARGIN, BANNER_HEIGHT, SystemLook::INK))->setX(BANNER_MARGIN);
    setPosition(BANNER_MARGIN, -BANNER_HEIGHT);
    setTouchable(false);
    setPassesTime(true);
}

void BannerView::passTime(double seconds) {
    _age += seconds;
    // The nearer of start and end decides, so one formula slides it in and out: `hidden` is 1 at 0
    // s and 3 s, and 0 from 0.25 s to 2.75 s. At 0.125 s it is 0.5, squared 0.25, which puts the
    // banner at 10 - 46 * 0.25 = -1.5.
    const double hidden = std::max(1 - std::min(_age, SECONDS - _age) / SLIDE_SECONDS, 0.0);
    setY(std::lerp(BANNER_MARGIN, -BANNER_HEIGHT, hidden * hidden));
    if (_age >= SECONDS) removeFromParent();
}

}  // namespace platform
