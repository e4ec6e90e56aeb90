#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/core/Bytes.h"

namespace platform {

/// A ZIP archive in memory, wholly inflated.
class ZipArchive {
public:
    static constexpr std::size_t MAX_INFLATED_SIZE = 128 << 20;

    ZipArchive() = default;
    /// Throws a FormatError that names `source` when the bytes are damaged or inflate to more than `limit` in all.
    static ZipArchive decode(ByteView bytes, std::string source, std::size_t limit = MAX_INFLATED_SIZE);
    /// The same entries always give the same bytes.
    Bytes encode() const;

    /// By name; folders are left out.
    const std::map<std::string, Bytes>& entries() const { return _entries; }
    bool contains(const std::string& name) const { return _entries.contains(name); }
    /// Throws a FormatError that names the archive and the entry when it is missing.
    const Bytes& read(const std::string& name) const;
    void add(std::string name, Bytes bytes) { _entries[std::move(name)] = std::move(bytes); }

private:
    std::string _source;
    std::map<std::string, Bytes> _entries;
};

}  // namespace platform
