/*
 * Answers the app's questions about its device from the launch options, and turns what the phone
 * does to the app into signals. The constructor hooks the runtime's poll signal, where the launch
 * arguments wait until sigInvoke has a listener. The exit and activity flags change before their
 * signals go out, so a listener already reads the new state.
 */
#include "platform/host/NativeApplication.h"

#include <algorithm>

#include "Version.h"

namespace platform {

NativeApplication::NativeApplication() {
    Runtime::current().sigPoll.add(this, &NativeApplication::deliverInvocation);
}

std::string NativeApplication::versionNumber() {
    return VELQUIN_VERSION;
}

std::string NativeApplication::operatingSystem() const {
    // The override changes this text alone: buildProperties and the back key still go by the
    // device.
    if (operatingSystemOverride) return *operatingSystemOverride;
    switch (options.device) {
        case DeviceKind::ANDROID: return "Linux 3.10";
        case DeviceKind::IOS: return "iPhone OS 10.3 iPhone6,1";
        case DeviceKind::DESKTOP: break;
    }
    return "Desktop";
}

std::optional<std::string> NativeApplication::buildProperties() const {
    if (options.device != DeviceKind::ANDROID) return std::nullopt;
    return "ro.build.version.release=7.0\n"
           "ro.product.model=Velquin Desktop\n"
           "ro.product.locale.language=ja\n"
           "ro.product.locale.region=JP\n";
}

bool NativeApplication::hasDebugSwitch(std::string_view name) const {
    return std::ranges::count(options.debugSwitches, name) > 0;
}

void NativeApplication::exit() {
    if (!std::exchange(_exited, true)) sigExiting.dispatch();
}

void NativeApplication::activate() {
    if (!std::exchange(_active, true)) sigActivate.dispatch();
}

void NativeApplication::deactivate() {
    if (std::exchange(_active, false)) sigDeactivate.dispatch();
}

bool NativeApplication::pressBackKey() {
    if (options.device == DeviceKind::IOS) return false;
    NativeKeyEvent down;
    sigKeyDown.dispatch(down);
    // The release follows even when the press was prevented, and only the press decides the
    // result.
    NativeKeyEvent up;
    sigKeyUp.dispatch(up);
    return down.defaultPrevented;
}

void NativeApplication::deliverInvocation() {
    if (sigInvoke.numListeners() == 0) return;
    // Removed before the dispatch, so that the arguments go out once, even if a listener throws.
    Runtime::current().sigPoll.remove(this);
    sigInvoke.dispatch(options.arguments);
}

}  // namespace platform
