#include "bake/core/Disk.h"

#include "bake/Prelude.h"
#include "platform/core/Error.h"

#include <glib.h>
#include <unistd.h>

#include <fstream>

namespace bake {

std::string digestOf(std::string_view bytes) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, (const guchar*)bytes.data(), bytes.size()), g_free);
    return digest.get();
}

std::string readWhole(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw IoError("cannot read " + path.string());
    }
    return bytes;
}

std::optional<std::string> readIfIntact(const std::filesystem::path& path, const std::string& digest) {
    if (!std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    std::string bytes = readWhole(path);
    return digestOf(bytes) == digest ? std::optional(std::move(bytes)) : std::nullopt;
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::string draft = path.string() + ".draft" + std::to_string(gettid());
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw IoError("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

}  // namespace bake
