#include "bake/core/Disk.h"

#include "bake/Prelude.h"
#include "platform/core/Error.h"
#include "platform/io/Digest.h"

#include <unistd.h>

#include <fstream>

namespace bake {

std::string digestOf(std::string_view bytes) {
    return toHex(sha256(asBytes(bytes)));
}

std::optional<std::string> readIfIntact(const std::filesystem::path& path, const std::string& digest) {
    if (!std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    std::string bytes = Files::readText(path);
    return digestOf(bytes) == digest ? std::optional(std::move(bytes)) : std::nullopt;
}

// Not Files::replace: several bakers may write one cache entry at once, and nothing here is worth a flush to the disk.
void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::string draft = path.string() + ".draft" + std::to_string(gettid());
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw IoError("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

}  // namespace bake
