#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// SHA-256 in hexadecimal.
std::string digestOf(std::string_view bytes);

std::string readWhole(const std::filesystem::path& path);

/// The bytes of a file, provided that it exists and has that digest.
std::optional<std::string> readIfIntact(const std::filesystem::path& path, const std::string& digest);

/// Writes a file and its folders so that no reader, even in another process, sees it half written.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Reads the baker's own bookkeeping. Losing it only costs time, so a missing or damaged file is simply none.
template <typename Value>
std::optional<Value> readJsonAs(const std::filesystem::path& path) {
    try {
        return nlohmann::json::parse(readWhole(path)).get<Value>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace bake
