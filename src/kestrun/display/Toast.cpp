/*
 * Builds a toast as a translucent strip with its text on top, and adds it to or removes it from
 * the shared top layer.
 */
#include "kestrun/display/Toast.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "orvel/core/Orvel.h"

namespace kestrun {

Toast::Toast(const std::string& message, double seconds, double top) {
    $(make<Quad>(320, HEIGHT, 0x000000)).alpha(0.7).addTo(this);
    $label(message, 320, HEIGHT, 14).middle().autoScale().pos(6, 1).addTo(this);
    setY(top);
    life = seconds;
    // It only tells: a tap meant for what lies under it goes through.
    setTouchable(false);
}

void Toast::show(const std::string& message, double seconds, double top) {
    $o()->topLayer()->addChild(make<Toast>(message, seconds, top));
}

void Toast::hide() {
    // New toasts are added at the end, so the first one found is the oldest, and the return ends
    // the walk there.
    for (const auto& child : $o()->topLayer()->children())
        if (auto* toast = as<Toast>(child)) return toast->removeFromParent();
}

}  // namespace kestrun
