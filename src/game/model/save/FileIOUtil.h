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
    /// Saves the file as it is, but for its first bytes.
    static void replaceHead(const std::string& name, ByteView head);
    /// Runs a save, and when the storage takes nothing (it is full, or cannot be written) tells the player, once until
    /// a save gets through again. The game goes on with what it holds. False when nothing was saved.
    static bool saveOrTell(const std::function<void()>& save);
    /// Tells the player at once when the storage takes nothing.
    static bool checkWritable();

    /// The file, or else its backup; none when neither can be read and passes the check.
    static std::optional<Bytes> loadByteArray(const std::string& name, const Check& check = {});
    /// That one file, without falling back.
    static std::optional<Bytes> loadFile(const std::string& name, const Check& check = {});
    /// Moves a file to a name that nothing overwrites. False when there is no such file.
    static bool setAside(const std::string& name);

    static std::string backupName(const std::string& name) { return name + ".bak"; }
};

}  // namespace game
