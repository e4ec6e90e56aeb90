#pragma once

#include "kestrun/Prelude.h"
#include "platform/io/Files.h"

namespace kestrun {

/// The app's directories, where each kind of device keeps them.
struct Directories {
    Directories() = delete;

    static FilePath documentsDirectory();
    static FilePath cachesDirectory();
    static FilePath tmpDirectory();
};

}  // namespace kestrun
