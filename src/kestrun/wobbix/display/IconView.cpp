/*
 * Shows a busy icon that turns in steps: each run of spin adds 45 degrees and then sleeps for 0.2
 * seconds, so eight steps make a full turn in about 1.6 seconds.
 */
#include "kestrun/wobbix/display/IconView.h"

#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace kestrun {

IconView::IconView() {
    $t(Atlas_kestrun::loading_icon0000()).pivotCenter().addTo(this);
    setUpdateFunc(this, &IconView::spin);
}

void IconView::spin() {
    constexpr double STEP_DEGREES = 45;
    constexpr double STEP_SECONDS = 0.2;
    setRotation(rotation() + MathUtil::degreeToRadian(STEP_DEGREES));
    sleep(STEP_SECONDS);
}

}  // namespace kestrun
