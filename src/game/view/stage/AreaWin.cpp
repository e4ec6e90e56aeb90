/*
 * Slides a banner in from the left, keeps it for a moment and slides it out again. A shared weak
 * reference names the current banner: showWin replaces it, and hide clears it before the banner
 * leaves. Each banner's own timer checks that reference before it acts.
 */
#include "game/view/stage/AreaWin.h"

#include "game/model/world/StageSelectUtil.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double AREA_WIN_HIDDEN_X = -130;

struct ShownAreaWin {
    WeakRef<AreaWin> win;
};

}  // namespace

AreaWin::AreaWin(int areaIndex) : FramedWindow(125, 43) {
    $label(fmt::format("エリア{}", areaIndex + 1), 50, 15, 10).color(UiColors::CAPTION).pos(PADDING, 6).addTo(this);
    const auto tfName = $label(StageSelectUtil::getAreaName(areaIndex), 100, 16, 11)
                            .autoSize(TextFieldAutoSize::BOTH_DIRECTIONS)
                            .pos(PADDING, 20)
                            .addTo(this);
    // The background follows the measured name, so this has to come after the label has sized
    // itself.
    window_bg->setWidth(tfName->width() + 2 * PADDING);
    setTouchable(false);
}

void AreaWin::showWin() {
    const int areaIndex = StageSelectUtil::getAreaIndex();
    if (areaIndex == StageSelectUtil::NO_AREA) return;
    WeakRef<AreaWin>& shown = single<ShownAreaWin>().win;
    // The former banner goes at once, without sliding out.
    if (shown) shown->removeFromParent(true);
    const double y = ScreenResolutionUtil::drawableArea().y + GlobalHeader::HEIGHT + 5;
    shown = $(make<AreaWin>(areaIndex)).pos(AREA_WIN_HIDDEN_X, y).addTo($o()->topLayer());
    shown->stay();
}

void AreaWin::hide() {
    // Clearing the reference first means that a second call finds nothing and cannot start the
    // exit twice.
    if (const WeakRef<AreaWin> shown = std::exchange(single<ShownAreaWin>().win, nullptr)) shown->leave();
}

Future<> AreaWin::stay() {
    co_await Futures::later();
    co_await $o()->juggler()->otween(this, 0.3, Easing::EASE_OUT).x(4).play();
    co_await Futures::delayed(1.5);
    // During the wait the banner may have been replaced or hidden already, and then its timer must
    // not touch the newer one.
    if (single<ShownAreaWin>().win == this) hide();
}

Future<> AreaWin::leave() {
    // The entry may still be running, and two tweens would pull x in opposite directions.
    $o()->juggler()->removeTweens(this);
    co_await $o()->juggler()->otween(this, 0.3, Easing::EASE_IN).x(AREA_WIN_HIDDEN_X).play();
    removeFromParent();
}

}  // namespace game
