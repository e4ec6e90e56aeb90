#include "orvel/wobbix/cache/DatedFile.h"

#include "platform/core/Log.h"
#include "platform/io/ObjectCodec.h"

namespace orvel {

std::optional<DatedFile> DatedFile::read(const FilePath& path) try {
    const Bytes bytes = Files::read(path);
    ByteView rest = bytes;
    const Millis date = toMillis(takeObject(rest, path.string()));
    return DatedFile{date, decodeObject(rest, path.string())};
} catch (const std::exception&) {
    return std::nullopt;
}

void DatedFile::write(const FilePath& path) const try {
    Bytes bytes = encodeObject(date);
    std::ranges::copy(encodeObject(value), std::back_inserter(bytes));
    Files::replace(path, bytes);
} catch (const IoError& error) {
    Log::debug("Not cached: {}", error.what());
}

}  // namespace orvel
