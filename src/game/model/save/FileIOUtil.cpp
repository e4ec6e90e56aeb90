#include "game/model/save/FileIOUtil.h"

#include <fmt/format.h>

#include <set>

#include "kestrun/native/NativeUi.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Digest.h"
#include "platform/io/Files.h"

namespace game {
namespace {

/// Whether the player has been told that saves fail.
struct SaveTrouble {
    bool isTold = false;
};

/// The files that failed to load in this run: none of them is ever taken for a sound generation.
struct DamagedFiles {
    std::set<std::string> names;
};

/// What a generation of a file is known by.
struct Fingerprint {
    uint64_t size = 0;
    Bytes digest;

    static Fingerprint of(ByteView bytes) { return {bytes.size(), sha256(bytes)}; }
    bool operator==(const Fingerprint&) const = default;
};

using Fingerprints = std::vector<Fingerprint>;

constexpr size_t DIGEST_SIZE = 32;
constexpr size_t ENTRY_SIZE = 8 + DIGEST_SIZE;
/// The new generation, the current one, the backup, and what saves that were cut short may have left.
constexpr size_t MOST_FINGERPRINTS = 8;

/// The file's generations: "name.bak" belongs to "name".
std::string ownerOf(const std::string& file) {
    const std::string suffix = FileIOUtil::backupName("");
    return file.ends_with(suffix) ? file.substr(0, file.size() - suffix.size()) : file;
}

/// Something that no save can write over, such as a folder, is set aside first.
void clearWay(const std::string& name) {
    if (std::filesystem::is_directory(Files::stored(name))) FileIOUtil::setAside(name);
}

/// Writes a file that nothing reads, whatever stood in its place: a leftover, a folder, one without permission.
void writeAfresh(const std::string& name, ByteView bytes) {
    Files::remove(Files::stored(name));
    Files::write(Files::stored(name), bytes);
}

/// All or nothing: a kill leaves the file as it was or as it is meant to be.
void replaceFile(const std::string& name, ByteView bytes) {
    clearWay(name);
    writeAfresh(name + ".tmp", bytes);
    Files::move(Files::stored(name + ".tmp"), Files::stored(name));
}

/// The list, big-endian sizes and digests, then the digest of all that. None when it is missing or damaged.
std::optional<Fingerprints> readFingerprints(const FilePath& file) {
    if (!Files::exists(file)) return std::nullopt;
    try {
        const Bytes bytes = Files::read(file);
        if (bytes.size() < DIGEST_SIZE || (bytes.size() - DIGEST_SIZE) % ENTRY_SIZE != 0)
            throw FormatError(fmt::format("{} bytes are no list of digests", bytes.size()));
        const ByteView entries = ByteView(bytes).first(bytes.size() - DIGEST_SIZE);
        if (!std::ranges::equal(sha256(entries), ByteView(bytes).last(DIGEST_SIZE)))
            throw FormatError("the list does not match its own digest");
        Fingerprints known;
        for (size_t offset = 0; offset < entries.size(); offset += ENTRY_SIZE) {
            Fingerprint& entry = known.emplace_back();
            for (const uint8_t byte : entries.subspan(offset, 8)) entry.size = entry.size << 8 | byte;
            entry.digest.assign(entries.begin() + offset + 8, entries.begin() + offset + ENTRY_SIZE);
        }
        return known;
    } catch (const std::exception& error) {
        Log::warning("{} is passed over, and the files are judged by their contents alone: {}",
                     file.filename().string(), error.what());
        return std::nullopt;
    }
}

std::optional<Fingerprints> readFingerprints(const std::string& name) {
    return readFingerprints(Files::stored(FileIOUtil::fingerprintsName(name)));
}

void writeFingerprints(const std::string& name, const Fingerprints& known) {
    Bytes bytes;
    for (const Fingerprint& entry : known) {
        for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(entry.size >> shift));
        bytes.insert(bytes.end(), entry.digest.begin(), entry.digest.end());
    }
    const Bytes digest = sha256(bytes);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    replaceFile(FileIOUtil::fingerprintsName(name), bytes);
}

bool knows(const Fingerprints& known, ByteView bytes) {
    return std::ranges::find(known, Fingerprint::of(bytes)) != known.end();
}

/// Neither failed to load in this run nor, when there is a list, unknown to it.
bool isSound(const std::string& name, const std::optional<Fingerprints>& known, ByteView bytes) {
    return !single<DamagedFiles>().names.contains(name) && (!known || knows(*known, bytes));
}

}  // namespace

void FileIOUtil::saveByteArray(const std::string& name, ByteView bytes) {
    const FilePath current = Files::stored(name);
    const FilePath temporary = Files::stored(name + ".tmp");
    const FilePath backup = Files::stored(backupName(name));
    writeAfresh(name + ".tmp", bytes);
    clearWay(name);

    // The current file becomes the backup only when it is a sound generation.
    const std::optional<Fingerprints> known = readFingerprints(name);
    const bool hasCurrent = Files::exists(current);
    std::optional<Bytes> sound;
    if (hasCurrent) {
        Bytes held = Files::read(current);
        if (isSound(name, known, held)) sound = std::move(held);
    }

    // The new generation, and those that may still lie on the disk until this save is through.
    Fingerprints kept = {Fingerprint::of(bytes)};
    if (sound) kept.push_back(Fingerprint::of(*sound));
    const uint64_t backupSize = Files::size(backup);
    for (const Fingerprint& entry : known.value_or(Fingerprints{})) {
        if (kept.size() < MOST_FINGERPRINTS && entry.size == backupSize && std::ranges::find(kept, entry) == kept.end())
            kept.push_back(entry);
    }
    writeFingerprints(name, kept);

    if (sound) {
        replaceFile(backupName(name), *sound);
    } else if (hasCurrent) {
        setAside(name);
    }
    Files::move(temporary, current);
    single<DamagedFiles>().names.erase(name);
}

bool FileIOUtil::replaceHead(const std::string& name, ByteView head) {
    const FilePath current = Files::stored(name);
    if (!Files::exists(current)) return false;
    Bytes bytes = Files::read(current);
    const std::optional<Fingerprints> known = readFingerprints(name);
    if (!isSound(name, known, bytes)) return false;
    bytes.resize(std::max(bytes.size(), head.size()));
    std::ranges::copy(head, bytes.begin());
    saveByteArray(name, bytes);
    return true;
}

bool FileIOUtil::saveOrTell(const std::function<void()>& save) {
    SaveTrouble& trouble = single<SaveTrouble>();
    try {
        save();
        trouble.isTold = false;
        return true;
    } catch (const IoError& error) {
        Log::warning("Not saved: {}", error.what());
        if (!std::exchange(trouble.isTold, true)) {
            NativeUi::showAlert("データ保存失敗",
                                "端末の空き容量が不足しているか、書き込みができない状態のため、"
                                "データを保存できませんでした。"
                                "不要なアプリやデータを削除するなどして容量を確保してください。"
                                "このまま終了すると、最後に保存できたところから先の進行は失われます。");
        }
        return false;
    }
}

bool FileIOUtil::checkWritable() {
    const FilePath probe = Files::stored("probe.tmp");
    const bool isWritable = saveOrTell([&] { Files::write(probe, Bytes{0}); });
    try {
        Files::remove(probe);
    } catch (const IoError&) {
        // An empty file on a storage that takes nothing; the next start tries again.
    }
    return isWritable;
}

std::optional<Bytes> FileIOUtil::loadByteArray(const std::string& name, const Check& check, std::string_view toldAs) {
    const std::string backup = backupName(name);
    bool hasFailed = isMissing(name);
    std::optional<Bytes> bytes = loadFile(name, check);
    if (bytes) return bytes;
    bytes = loadFile(backup, check);
    std::vector<std::string> kept;
    for (const std::string& file : {name, backup}) {
        if (!single<DamagedFiles>().names.contains(file)) continue;
        hasFailed = true;
        try {
            kept.push_back(setAside(file));
        } catch (const IoError& error) {
            // It stays where it is, and no save takes it for a sound one.
            Log::warning("{}", error.what());
            kept.push_back(file);
        }
    }
    if (bytes && !Files::exists(Files::stored(name))) putBack(name, *bytes);
    if (hasFailed && !toldAs.empty()) {
        if (bytes) {
            NativeUi::showAlert("バックアップ復元", withKept(fmt::format("{}のさいごの保存が読み込めなかったので、\n"
                                                                         "ひとつ前の保存から続けます。",
                                                                         toldAs),
                                                             kept));
        } else {
            NativeUi::showAlert("データ読込失敗", withKept(fmt::format("{}を読み込めませんでした。", toldAs), kept));
        }
    }
    return bytes;
}

std::optional<Bytes> FileIOUtil::loadFile(const std::string& name, const Check& check) {
    const FilePath file = Files::stored(name);
    if (!Files::exists(file)) return std::nullopt;
    try {
        Bytes bytes = Files::read(file);
        // The caller's check sees every file, whatever the list says after it.
        if (check) check(bytes);
        const std::optional<Fingerprints> known = readFingerprints(ownerOf(name));
        if (known && !knows(*known, bytes)) throw FormatError("its bytes are not those of any save");
        return bytes;
    } catch (const std::exception& error) {
        Log::debug("{} is passed over: {}", name, error.what());
        single<DamagedFiles>().names.insert(name);
        return std::nullopt;
    }
}

bool FileIOUtil::isKnown(const FilePath& directory, const std::string& file, ByteView bytes) {
    const std::optional<Fingerprints> known = readFingerprints(directory / fingerprintsName(ownerOf(file)));
    return !known || knows(*known, bytes);
}

std::string FileIOUtil::setAside(const std::string& name) {
    const FilePath file = Files::stored(name);
    if (!Files::exists(file)) return {};

    const auto asideName = [&](int number) { return fmt::format("{}.unreadable{}", name, number); };
    int number = 1;
    while (Files::exists(Files::stored(asideName(number)))) ++number;
    Files::move(file, Files::stored(asideName(number)));
    single<DamagedFiles>().names.erase(name);
    Log::warning("{} cannot be read, and is kept as {}", name, asideName(number));
    return asideName(number);
}

bool FileIOUtil::isMissing(const std::string& name) {
    if (Files::exists(Files::stored(name))) return false;
    if (Files::exists(Files::stored(backupName(name)))) return true;
    const std::optional<Fingerprints> known = readFingerprints(name);
    if (!known) return false;
    std::optional<Fingerprint> leftover;
    try {
        const FilePath temporary = Files::stored(name + ".tmp");
        if (Files::exists(temporary)) leftover = Fingerprint::of(Files::read(temporary));
    } catch (const IoError&) {
        // Then every generation that the list knows was written whole.
    }
    return std::ranges::any_of(*known, [&](const Fingerprint& entry) { return entry != leftover; });
}

void FileIOUtil::putBack(const std::string& name, ByteView backup) {
    try {
        replaceFile(name, backup);
    } catch (const IoError& error) {
        Log::warning("{} is not put back from its backup: {}", name, error.what());
    }
}

std::string FileIOUtil::withKept(std::string_view whatNow, const std::vector<std::string>& kept) {
    if (kept.empty()) return std::string(whatNow);
    std::vector<std::string> quoted;
    for (const std::string& file : kept) quoted.push_back(fmt::format("「{}」", file));
    return fmt::format("{}\n読み込めなかったファイルは\n{}として\n消さずに残してあります。", whatNow,
                       fmt::join(quoted, "と\n"));
}

}  // namespace game
