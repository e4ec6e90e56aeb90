/*
 * Shows notices as banners that enter from the left edge, wait and leave the same way. The static
 * show() functions make a banner, add the optional icon beside its first line and return the
 * future of play(), which puts the banner on the top layer and finally removes it.
 */
#include "game/ui/dialog/VxNoticeDisplay.h"

#include "game/display/Kit.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/ui/GlobalHeader.h"

namespace game {

namespace {

constexpr double BANNER_INSET = 8.5;

// The header's height counts only if the current scene is an RpgVelquinBaseScene with its header
// visible; for another scene the cast gives null and the banner moves up.
double bannerTop() {
    const auto* scene = as<RpgVelquinBaseScene>($o()->container()->currentScene());
    const int headerHeight = scene && scene->globalHeaderVisible() ? GlobalHeader::HEIGHT : 0;
    return 8 - ScreenResolutionUtil::offsetY() + headerHeight;
}

}  // namespace

VxNoticeBanner::VxNoticeBanner(double height, const std::string& message, double messageY)
    : FramedWindow(WIDTH, height), tfExplain(addLine(message, messageY, 11)) {}

Ref<TextField> VxNoticeBanner::addLine(const std::string& text, double y, double fontSize) {
    const auto line = $label(text, WIDTH - 2 * BANNER_INSET, 19, fontSize).middle().autoScale().addTo(this);
    line->setPosition(BANNER_INSET, y);
    return line;
}

// Half of what exceeds 12 units is taken off the top, so the icon's centre stays put: size 20 at
// top 11.5 starts at 7.5, and the centre is 17.5 either way.
void VxNoticeBanner::addIcon(Image* icon, int size, TextField* line, double top) {
    if (!icon) return;
    $(icon).rect(BANNER_INSET, top - (size - 12) / 2.0, size, size).addTo(this);
    // Shifting and narrowing by the same amount keeps the right edge: with size 12 the line goes
    // from 8.5 and 283 wide to 20.5 and 271 wide, ending at 291.5 both times.
    $(line).x(line->x() + size).width(line->width() - size);
}

Future<> VxNoticeBanner::play(double staySeconds) {
    // At -310 the 300-unit banner is fully out, with 10 units to spare.
    constexpr double OUTSIDE = -(WIDTH + 10);
    $(this).pos(OUTSIDE, bannerTop()).addTo($o()->topLayer());
    co_await $o()->juggler()->otween(this, 0.3, Easing::EASE_OUT).x(10).play();
    co_await Futures::delayed(staySeconds);
    co_await $o()->juggler()->otween(this, 0.3, Easing::EASE_IN).x(OUTSIDE).play();
    // The future completes only after this pause, so a stay of 2.6 seconds takes about 3.6 in all.
    co_await Futures::delayed(0.4);
    removeFromParent();
}

VxNoticeDisplay::VxNoticeDisplay(const std::string& title, const std::string& message)
    : VxNoticeBanner(50, message, 24.5), tfTitle(addLine(title, 7, 12)) {
    tfTitle->setColor(UiColors::CAPTION);
}

Future<> VxNoticeDisplay::show(const std::string& title, const std::string& message, Image* icon, int iconSize) {
    const auto banner = make<VxNoticeDisplay>(title, message);
    banner->addIcon(icon, iconSize, banner->tfTitle, 11.5);
    return banner->play(2.6);
}

Future<> VxSimpleNoticeDisplay::show(const std::string& message, Image* icon, int iconSize) {
    const auto banner = make<VxSimpleNoticeDisplay>(message);
    banner->addIcon(icon, iconSize, banner->tfExplain, 10.5);
    return banner->play(2.2);
}

}  // namespace game
