/*
 * Shares one dark cover and one spinner among all callers by counting them. The first show builds
 * both and takes the back key lock, the hide that brings the count to zero gives the lock back,
 * and calls in between only move the count.
 */
#include "kestrun/wobbix/display/LoadingIcon.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/QuadUtil.h"
#include "kestrun/native/BackKeyLock.h"
#include "kestrun/wobbix/display/IconView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace kestrun {
namespace {

struct BusyOverlay {
    int waiters = 0;
    Ref<Quad> darkRect;
    Ref<IconView> icon;
};

}  // namespace

void LoadingIcon::show() {
    auto& overlay = single<BusyOverlay>();
    if (overlay.waiters++ > 0) return;

    BackKeyLock::acquire();
    // A cover left up by hide(false) goes first, or its reference would be overwritten and it
    // could not be removed.
    removeDarkRect();
    Stage* stage = &Stage::current();
    overlay.darkRect = stage->addChild(QuadUtil::createStageSizeQuad(0x000000, 0.4));
    overlay.icon = $(make<IconView>()).point(overlay.darkRect->bounds().center()).addTo(stage);
}

void LoadingIcon::hide(bool removeDark) {
    auto& overlay = single<BusyOverlay>();
    // Zero is tested before the decrement, so the count cannot fall below it and the lock is not
    // released twice.
    if (overlay.waiters == 0 || --overlay.waiters > 0) return;

    BackKeyLock::release();
    std::exchange(overlay.icon, nullptr)->removeFromParent();
    if (removeDark) removeDarkRect();
}

// Does not look at the count: called while others still wait, it uncovers the stage and leaves the
// spinner. With no cover up it does nothing.
void LoadingIcon::removeDarkRect() {
    if (const auto cover = std::exchange(single<BusyOverlay>().darkRect, nullptr)) cover->removeFromParent();
}

int LoadingIcon::numConnection() {
    return single<BusyOverlay>().waiters;
}

}  // namespace kestrun
