#include "kestrun/display/util/DisplayObjectInitializer.h"

#include "kestrun/display/button/SdButton.h"
#include "kestrun/display/meter/QuadBatchMeter.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/ScaleUtil.h"

namespace kestrun {

double InitializerBase::viewportWidth() {
    return $o()->viewportConfig().width;
}

double InitializerBase::viewportHeight() {
    return $o()->viewportConfig().height;
}

Point InitializerBase::sizeToCentre(DisplayObject& object) {
    if (const auto* button = as<SdButton>(&object)) return {button->buttonWidth(), button->buttonHeight()};
    return {object.width(), object.height()};
}

void InitializerBase::fitInto(DisplayObject& object, double boxWidth, double boxHeight) {
    const Rectangle fitted = ScaleUtil::getFitRect(object.bounds(), toInt32(boxWidth), toInt32(boxHeight));
    object.setSize(fitted.width, fitted.height);
}

void InitializerBase::prepare(DisplayObject& object) {
    // A gauge lies over the button or the row that it belongs to, and must not take its taps.
    if (as<QuadBatchMeter>(&object)) object.setTouchable(false);
}

}  // namespace kestrun
