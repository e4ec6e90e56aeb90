/*
 * Turns ZIP bytes into a map of inflated entries and such a map back into ZIP bytes, wholly in
 * memory, through libzip. Decoding opens a read-only archive over the caller's bytes and inflates
 * the entries one after another against one shared budget. Encoding opens an empty source for
 * writing, registers the entries, closes the archive and then reads the source back. The handles
 * free what they own when an exception leaves a function, so a handle is released just where
 * libzip has taken over or freed the object.
 */
#include "platform/io/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

ZipSource zipSourceOver(ByteView bytes) {
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the bytes
    // must outlive the source.
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

/// Null when the source holds no archive. The source stays the caller's.
ZipHandle openZip(const ZipSource& source, int flags) {
    ZipHandle archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // An opened archive takes over one reference to the source. This extra one lets both handles
    // free theirs, and lets encode() read the source after the archive is gone.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Goes by what really comes out, never by the size that the archive claims.
Bytes inflateZipEntry(zip_t* archive, zip_uint64_t index, std::size_t limit, const std::string& place) {
    const ZipEntry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw FormatError(fmt::format("{}: {}", place, zip_strerror(archive)));
    Bytes bytes;
    std::array<std::uint8_t, 16384> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        // Tested before the sum below, where a negative count would spoil the comparison.
        if (count < 0) throw FormatError(fmt::format("{}: {}", place, zip_file_strerror(entry.get())));
        // With a limit of 20000, an entry of 20000 bytes passes as 16384 + 3616, while one more
        // byte throws before it is appended.
        if (bytes.size() + count > limit) throw FormatError(place + ": inflates to too many bytes");
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

// Registers the entry without compressing it yet. libzip reads `bytes` when the archive is closed,
// so they must stay alive and unchanged until then.
void addZipEntry(zip_t* archive, const std::string& name, const Bytes& bytes) {
    ZipSource source = zipSourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // On failure the source is still ours, and its handle frees it during the throw.
    if (index < 0) throw IoError(fmt::format("{}: {}", name, zip_strerror(archive)));
    source.release();  // NOLINT(bugprone-unused-return-value): the archive owns it now.
    // The format keeps local times, so this one is written alike in every time zone.
    zip_file_set_mtime(archive, index, CalendarTime{.year = 2000, .hours = 12}.asLocal() / MILLIS_PER_SECOND, 0);
}

// Call it after zip_close has written the archive into the source; the size comes from the
// finished data.
Bytes readZipSource(const ZipSource& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) < 0 || zip_source_open(source.get()) < 0) {
        throw IoError("The archive cannot be read back");
    }
    Bytes bytes(status.size);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

ZipArchive ZipArchive::decode(ByteView bytes, std::string source, std::size_t limit) {
    const ZipSource data = zipSourceOver(bytes);
    const ZipHandle archive = openZip(data, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive || bytes.empty()) throw FormatError(source + ": not a sound ZIP archive");

    ZipArchive result;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) throw FormatError(fmt::format("{}: {}", source, zip_strerror(archive.get())));
        if (std::string_view(name).ends_with('/')) continue;
        Bytes content = inflateZipEntry(archive.get(), index, limit, source + ": " + name);
        // What is left for the later entries. It cannot wrap, since inflateZipEntry throws beyond
        // the limit: with 100, entries of 60 and 30 leave 10, and a third of 11 fails.
        limit -= content.size();
        result.add(name, std::move(content));
    }
    // Moved last, because the messages in the loop still need it.
    result._source = std::move(source);
    return result;
}

Bytes ZipArchive::encode() const {
    // libzip writes no archive without entries when it closes one, so there would be nothing to
    // read back.
    if (_entries.empty()) throw ArgumentError("An archive needs an entry");
    const ZipSource target = zipSourceOver({});
    ZipHandle archive = openZip(target, ZIP_TRUNCATE);
    if (!archive) throw std::bad_alloc();
    for (const auto& [name, bytes] : _entries) addZipEntry(archive.get(), name, bytes);
    // The compressing and writing happen here. A failed close leaves the archive allocated, so its
    // handle still has to discard it.
    if (zip_close(archive.get()) < 0) throw IoError(zip_strerror(archive.get()));
    archive.release();  // NOLINT(bugprone-unused-return-value): closing it has freed it.
    return readZipSource(target);
}

const Bytes& ZipArchive::read(const std::string& name) const {
    const auto entry = _entries.find(name);
    if (entry == _entries.end()) throw FormatError(fmt::format("{}: holds no {}", _source, name));
    return entry->second;
}

}  // namespace platform
