/*
 * Shows and hides the ad banner together with a black strip, a single shared quad placed at index
 * 0 of the system layer, behind its other children.
 */
#include "game/phone/BannerUtil.h"

#include "game/ui/Ui.h"
#include "orvel/display/ad/AdManagerWithBalances.h"

namespace game {
namespace {

struct BannerStrip {
    const Ref<Quad> bg = $quad(320, ScreenResolutionUtil::BANNER_HEIGHT, 0x000000).get();
};

}  // namespace

void BannerUtil::show() {
    $(single<BannerStrip>().bg).y(ScreenResolutionUtil::bottomY()).addToAt($o()->systemLayer(), 0);
    AdManagerWithBalances::show();
}

void BannerUtil::hide() {
    single<BannerStrip>().bg->removeFromParent();
    AdManagerWithBalances::hide();
}

}  // namespace game
