#include "game/ui/Settling.h"

#include <memory>

#include "game/display/Kit.h"

namespace game {
namespace {

/// Over the controls, in their parent's coordinates.
void fit(Quad& cover, const DisplayObject& controls) {
    const Rectangle area = controls.bounds();
    cover.setPosition(area.x, area.y);
    cover.setSize(area.width, area.height);
}

/// Takes the cover away however the wait ends, also when the controls go first.
struct Lift {
    Quad* cover;
    ~Lift() { cover->removeFromParent(); }
};

}  // namespace

Future<> settleForTaps(DisplayObject& controls, Future<> arrival) {
    controls.setTouchable(true);
    DisplayObjectContainer* parent = controls.parent();
    if (!parent) co_return;
    // Seen by no one, yet hit: a tap on it reaches nothing that it covers, and counts as a finger still tapping on.
    const auto cover = make<TransparentTouchQuad>(1, 1);
    const auto taps = std::make_shared<int>(0);
    cover->sigPush.add(cover.get(), [taps] { ++*taps; });
    parent->addChildAt(cover, parent->getChildIndex(&controls) + 1);
    const Lift lift{cover.get()};
    fit(*cover, controls);
    $o()->juggler()->repeatCall(cover.get(), 0, [cover = cover.get(), controls = WeakRef(&controls)] {
        if (controls && controls->parent() == cover->parent()) fit(*cover, *controls);
    });
    co_await arrival;
    for (int seen = -1; seen != *taps;) {
        seen = *taps;
        co_await Futures::delayed(SETTLE_SECONDS * $o()->juggler()->speed);
    }
}

}  // namespace game
