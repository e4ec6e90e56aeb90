/*
 * Returns the application's version, or a fixed message if that is empty, so callers always have
 * text to show.
 */
#pragma once

#include "orvel/Prelude.h"
#include "platform/host/NativeApplication.h"

namespace orvel {

struct NativeApplicationUtil {
    NativeApplicationUtil() = delete;

    static std::string versionNumber() {
        const std::string version = NativeApplication::versionNumber();
        return version.empty() ? "versionNumberを取得できません" : version;
    }
};

}  // namespace orvel
