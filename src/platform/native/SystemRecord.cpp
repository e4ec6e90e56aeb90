/*
 * Reads and writes JSON files under "system" in the data directory, one per record name, logging a
 * warning when a record cannot be used or written.
 */
#include "platform/native/SystemRecord.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace platform {
namespace {

FilePath systemRecordFile(std::string_view name) {
    return Files::dataDirectory() / "system" / fmt::format("{}.json", name);
}

}  // namespace

void SystemRecord::load(std::string_view name, const std::function<void(const Json&)>& read) {
    const FilePath file = systemRecordFile(name);
    if (!Files::exists(file)) return;
    try {
        // Parsing and `read` share the try, so a `read` that throws halfway keeps whatever it had
        // already taken in.
        read(parseJson(Files::readText(file), file.filename().string()));
    } catch (const std::exception& error) {
        Log::warning("{} is ignored: {}", file.string(), error.what());
    }
}

bool SystemRecord::save(std::string_view name, const Json& record) {
    try {
        Files::replace(systemRecordFile(name), asBytes(writeJson(record)));
        return true;
    } catch (const IoError& error) {
        Log::warning("{}", error.what());
        return false;
    }
}

}  // namespace platform
