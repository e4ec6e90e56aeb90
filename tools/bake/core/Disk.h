#pragma once

#include "bake/Prelude.h"
#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// SHA-256 in hexadecimal.
std::string digestOf(std::string_view bytes);

/// The bytes of a file, provided that it exists and has that digest.
std::optional<std::string> readIfIntact(const std::filesystem::path& path, const std::string& digest);

/// Writes a file and its folders so that no reader, even in another process, sees it half written.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Reads the baker's own bookkeeping. Losing it only costs time, so a missing or damaged file is simply none.
template <typename Value>
std::optional<Value> readJsonAs(const std::filesystem::path& path) {
    try {
        return nlohmann::json::parse(Files::readText(path)).get<Value>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace bake
