#pragma once

#include "orvel/async/Future.h"
#include "platform/anim/AnimBundle.h"
#include "platform/core/Bytes.h"

namespace orvel {

struct AnimUtil {
    AnimUtil() = delete;

    /// From a path of the install directory or a web address.
    static Future<AnimBundlePtr> loadZip(const std::string& source);
    /// Settles on the next frame. An error names `source`.
    static Future<AnimBundlePtr> zipToAnimBundle(Bytes zip, const std::string& source);
};

}  // namespace orvel
