/*
 * Stores encoded values in files and reads them back, with backups as the fallback. The calls by
 * name resolve it in the documents or caches directory and end in writeToFile or readFromFile,
 * which hold the common rules. Both judge a file by decoding it with tryToDecode, where an Error
 * is logged and becomes an empty result.
 */
#include "kestrun/file/FileUtil.h"

#include "kestrun/file/BackupService.h"
#include "kestrun/file/Directories.h"
#include "kestrun/native/NativeUi.h"
#include "orvel/util/Console.h"
#include "orvel/util/OsUtil.h"
#include "platform/core/Json.h"
#include "platform/io/ObjectCodec.h"

namespace kestrun {
namespace {

FilePath inDocuments(std::string_view name) {
    return Files::resolve(Directories::documentsDirectory(), name);
}

FilePath inCaches(std::string_view name) {
    return Files::resolve(Directories::cachesDirectory(), name);
}

std::optional<Json> tryToDecode(const FilePath& file) {
    try {
        return std::make_optional(decodeObject(Files::read(file), file.filename().string()));
    } catch (const Error& error) {
        Console::log(error.what());
        return std::nullopt;
    }
}

void tellPlayer(const std::string& title, const std::string& message) {
    if (OsUtil::isEmulator()) {
        Console::warning(title + "\n" + message);
    } else {
        NativeUi::showAlert(title, message);
    }
}

}  // namespace

void FileUtil::write(std::string_view name, const Json& value, int generations) {
    writeToFile(inDocuments(name), value, generations);
}

std::optional<Json> FileUtil::read(std::string_view name, int generations) {
    return readFromFile(inDocuments(name), generations);
}

// A later read that asks for generations can therefore still return the newest backup.
void FileUtil::remove(std::string_view name) {
    Files::remove(inDocuments(name));
}

void FileUtil::writeToCache(std::string_view name, const Json& value, int generations) {
    writeToFile(inCaches(name), value, generations);
}

std::optional<Json> FileUtil::readFromCache(std::string_view name, int generations) {
    return readFromFile(inCaches(name), generations);
}

void FileUtil::removeFromCache(std::string_view name) {
    Files::remove(inCaches(name));
}

void FileUtil::writeToFile(const FilePath& file, const Json& value, int generations) {
    // Encoding comes first, so a value that cannot be encoded throws before the file or its
    // backups are touched.
    const Bytes bytes = encodeObject(value);
    // A file that cannot be read is no generation: it would push a sound one out of the backups.
    if (generations > 0 && (Files::size(file) == 0 || tryToDecode(file))) BackupService::backup(file, generations);
    // Comes after the backup, which needs the old content still in place.
    Files::replace(file, bytes);
}

std::optional<Json> FileUtil::readFromFile(const FilePath& file, int generations) {
    const bool hasContent = Files::size(file) > 0;
    if (auto value = hasContent ? tryToDecode(file) : std::nullopt) return value;

    // One backup is tried, the newest that has content; if it cannot be decoded, older ones are
    // not looked at. The value is not written back, so the same message comes again at the next
    // read until the file is rewritten.
    const auto backup = BackupService::getBackupFile(file, generations);
    auto value = backup ? tryToDecode(*backup) : std::nullopt;
    const std::string name = file.filename().string();
    if (value) {
        tellPlayer("バックアップ復元", name + "のデータが破損しているため、バックアップからデータを読み込みました。");
    } else if (hasContent) {
        // A missing or empty file without a readable backup stays silent, as on a first start.
        tellPlayer("データ読込失敗", name + "のデータとバックアップが破損しているため、読み込むことができません。");
    }
    return value;
}

}  // namespace kestrun
