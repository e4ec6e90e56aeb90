#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "platform/core/Bytes.h"
#include "platform/io/Files.h"

namespace game {

/// Named files in the storage directory that an interrupted save cannot ruin.
/// - The new bytes go to "name.tmp", the old to "name.bak" (by way of "name.bak.tmp"); only then is the file replaced.
/// - A folder where a save has to write is set aside, and a leftover temporary file is written afresh.
/// - "name.sum" lists the size and digest of each generation that may lie on the disk: a file of none is damaged.
/// - The list, old generations and new, is replaced first: after a kill each file is as it was or as meant, and known.
/// - Without a sound list (an older version's files, say) the caller's check alone decides.
class FileIOUtil {
public:
    /// Rejects a file by throwing.
    using Check = std::function<void(ByteView)>;

    FileIOUtil() = delete;

    /// Throws an IoError, and leaves the previous contents to be found. A current file that is not sound never
    /// becomes the backup: it is set aside, and the backup stays.
    static void saveByteArray(const std::string& name, ByteView bytes);
    /// Saves the bytes as the file's one generation, for a file whose earlier contents must never come back: its
    /// backup, the older generations in the list, the files set aside and what saves that were cut short left behind
    /// all go. Throws an IoError. A kill before the list is replaced leaves the files as they were; after it, the
    /// earlier generations are unknown to the list, or gone.
    static void saveAlone(const std::string& name, ByteView bytes);
    /// Saves the file as it is, but for its first bytes. False, and nothing changed, when the file is missing or is not
    /// sound.
    static bool replaceHead(const std::string& name, ByteView head);
    /// Runs a save, and when the storage takes nothing (it is full, or cannot be written) tells the player, once until
    /// a save gets through again. The game goes on with what it holds. False when nothing was saved.
    static bool saveOrTell(const std::function<void()>& save);
    /// Tells the player at once when the storage takes nothing.
    static bool checkWritable();

    /// The file, or else its backup; none when neither can be read and passes the check. A file that fails is set
    /// aside when the other one is read in its place, or when neither can be read. With `toldAs`, what the file holds
    /// in the player's words, a load that falls back to the backup or finds nothing of a save that got through tells
    /// the player so.
    static std::optional<Bytes> loadByteArray(const std::string& name, const Check& check = {},
                                              std::string_view toldAs = {});
    /// That one file (the name, or its backupName), without falling back. One that fails is remembered as damaged for
    /// the rest of the run.
    static std::optional<Bytes> loadFile(const std::string& name, const Check& check = {});
    /// Moves a file to a name that nothing overwrites, which it gives. Empty when there is no such file.
    static std::string setAside(const std::string& name);
    /// Whether the file is gone although a save of it got through: its backup is there, or its list knows a
    /// generation other than the one that a first save cut short leaves in the temporary file.
    static bool isMissing(const std::string& name);
    /// Once the backup has been read in place of a file that is no longer there, its bytes become the file again, so
    /// that the next start finds the newest generation where it belongs. A storage that takes nothing leaves that to
    /// the next save.
    static void putBack(const std::string& name, ByteView backup);
    /// What the player is told of a file, followed by where the files of it that could not be read are kept, if any.
    static std::string withKept(std::string_view whatNow, const std::vector<std::string>& kept);

    /// Whether the list beside the file in that directory knows these bytes of it; true without a sound list.
    static bool isKnown(const FilePath& directory, const std::string& file, ByteView bytes);

    static std::string backupName(const std::string& name) { return name + ".bak"; }
    static std::string fingerprintsName(const std::string& name) { return name + ".sum"; }
};

}  // namespace game
