#pragma once

#include <string>

#include "kestrun/Prelude.h"

namespace kestrun {

struct DeviceUtil {
    DeviceUtil() = delete;

    /// A short name of the device, for logs and request headers.
    static std::string getName();
};

}  // namespace kestrun
