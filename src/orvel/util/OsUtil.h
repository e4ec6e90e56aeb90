/*
 * Each test looks for a case-sensitive fragment in the operating system's description, read afresh
 * on every call. The tests can overlap: a text with "iPhone3,1" is an iPhone, an iPhone 4 and iOS.
 */
#pragma once

#include "orvel/Prelude.h"
#include "platform/host/NativeApplication.h"

namespace orvel {

/// Tells the devices apart by the operating system's description of itself.
class OsUtil {
public:
    OsUtil() = delete;

    static bool isAndroid() { return osContains("Linux"); }
    static bool isIphone() { return osContains("iPhone"); }
    static bool isIpod() { return osContains("iPod"); }
    static bool isIpad() { return osContains("iPad"); }
    static bool isIos() { return isIphone() || isIpod() || isIpad(); }
    static bool isIPhone3GS() { return osContains("iPhone2"); }
    static bool isIPhone4() { return osContains("iPhone3"); }
    static bool isIpod3G() { return osContains("iPod touch 3G"); }
    static bool isIpod4G() { return osContains("iPod touch 4G"); }
    // This means neither Android nor iOS, so a desktop system counts too, and osName() gives "etc"
    // for it.
    static bool isEmulator() { return !isAndroid() && !isIos(); }

    static std::string osName() {
        if (isIos()) return "iOS";
        return isAndroid() ? "Android" : "etc";
    }

private:
    static bool osContains(std::string_view part) {
        return NativeApplication::current().operatingSystem().find(part) != std::string::npos;
    }
};

}  // namespace orvel
