/*
 * Builds the device name from the system's own string on iOS and from model and release on
 * Android, with a fixed word elsewhere.
 */
#include "kestrun/device/DeviceUtil.h"

#include "kestrun/device/CheckAndroidProp.h"
#include "orvel/util/OsUtil.h"
#include "platform/host/NativeApplication.h"

namespace kestrun {

std::string DeviceUtil::getName() {
    if (!OsUtil::isAndroid()) return OsUtil::isIos() ? NativeApplication::current().operatingSystem() : "unknown";

    // The properties are read on the first call, and later calls reuse the result, even a failed
    // one.
    struct ReadOnce {
        CheckAndroidProp properties = CheckAndroidProp::read();
    };
    const CheckAndroidProp& properties = single<ReadOnce>().properties;
    if (!properties.isSuccess) return "unknown android";
    return properties.product_model + "  ver" + properties.build_version_release;
}

}  // namespace kestrun
