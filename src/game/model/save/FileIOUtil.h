#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/model/Prelude.h"
#include "platform/core/Bytes.h"

namespace game {

/// Named files in the storage directory that an interrupted save cannot ruin: the new bytes go to "name.tmp", the
/// current file is copied to "name.bak", and only then is it replaced.
class FileIOUtil {
public:
    /// Rejects a file by throwing.
    using Check = std::function<void(ByteView)>;

    FileIOUtil() = delete;

    /// Throws an IoError, and leaves the previous contents to be found.
    static void saveByteArray(const std::string& name, ByteView bytes);
    /// The file, or else its backup; none when neither can be read and passes the check.
    static std::optional<Bytes> loadByteArray(const std::string& name, const Check& check = {});

    /// Saves the file with its first bytes replaced.
    static void replaceHead(const std::string& name, ByteView head);
    static bool exists(const std::string& name);
    /// Moves the file, or its backup, to a name that no save overwrites. False when there is none.
    static bool setAside(const std::string& name);
    static std::string backupName(const std::string& name) { return name + ".bak"; }
};

}  // namespace game
