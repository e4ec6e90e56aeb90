#pragma once

#include <zlib.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/InstalledFiles.h"

namespace game {

/// A copy of the install, made of links, in which one file is replaced by the bytes given, or is missing. A relisted
/// one has a list of its files that agrees, as when a packager rebuilt it.
class DamagedInstall {
public:
    DamagedInstall(const FilePath& name, const std::optional<Bytes>& bytes, bool isRelisted = false) {
        mirror(Files::installDirectory(), _directory.path(), name);
        if (bytes) Files::write(_directory.path() / name, *bytes);
        if (isRelisted) relist(name.string(), bytes);
        single<Disk>().installDirectory = _directory.path();
    }

private:
    void relist(const std::string& name, const std::optional<Bytes>& bytes) {
        std::map<std::string, std::string> digests;
        for (const auto& entry : InstalledFiles::read(Files::installDirectory())) digests[entry.path] = entry.digest;
        if (bytes) {
            digests[name] = toHex(sha256(*bytes));
        } else {
            digests.erase(name);
        }
        const FilePath list = _directory.path() / InstalledFiles::LIST;
        std::filesystem::remove(list);  // the sound install's
        Files::writeText(list, InstalledFiles::list(digests));
    }

    /// Links every entry of `from` but the one on the way to `damaged`, whose folders are made anew.
    static void mirror(const FilePath& from, const FilePath& to, const FilePath& damaged) {
        const FilePath first = *damaged.begin();
        for (const FilePath& entry : Files::list(from)) {
            if (entry.filename() != first) {
                std::filesystem::create_symlink(entry, to / entry.filename());
            } else if (damaged != first) {
                std::filesystem::create_directory(to / first);
                mirror(entry, to / first, damaged.lexically_relative(first));
            }
        }
    }

    TemporaryDirectory _directory;
};

inline Bytes randomised(Bytes png) {
    for (std::size_t i = 0; i < png.size(); ++i) png[i] = (i * 2654435761U) >> 13;
    return png;
}

/// The header claims 60000 × 60000 pixels, and its checksum agrees.
inline Bytes claimingHugeSize(Bytes png) {
    for (const std::size_t side : {16, 20}) std::ranges::copy(Bytes{0, 0, 0xEA, 0x60}, png.begin() + side);
    const uLong sum = crc32(0, png.data() + 12, 17);
    for (int shift = 24, at = 29; shift >= 0; shift -= 8, ++at) png[at] = static_cast<uint8_t>(sum >> shift);
    return png;
}

}  // namespace game
