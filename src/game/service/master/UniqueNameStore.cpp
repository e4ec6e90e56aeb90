/*
 * Turns a name into the text of its records in two steps: the hash of the name is looked up in an
 * index held in memory, and the offset and length found there are read from a data file on demand.
 * load() chooses the index and data file from a stored pack or from the installation. update()
 * downloads a newer pack, cuts it into parts, writes them to the storage and then swaps the set in
 * force. Index, data file and timestamp travel together in one value, so a lookup does not mix two
 * packs. Until load() or update() has filled that value, the index is empty and no name is found.
 */
#include "game/service/master/UniqueNameStore.h"

#include "game/model/master/MasterJson.h"
#include "game/model/util/Path.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Requests.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Unicode.h"
#include "platform/io/Files.h"

namespace game {

namespace {

constexpr const char* PACK_VERSION_FILE = "_names/version.json";
constexpr const char* SHIPPED_DATA = "_name/names.data";

// A pack is its index, its names data and a third part that the game has no use for, back to back.
struct PackVersion {
    double timestamp = 0;
    double indexLength = 0;
    double dataLength = 0;
    double unusedLength = 0;

    // File names are made from the number, never from text that the server sent.
    std::string stamp() const { return numberToString(timestamp); }
    FilePath indexFile() const { return Files::stored("_names/index" + stamp() + ".json"); }
    FilePath dataFile() const { return Files::stored("_names/names" + stamp() + ".data"); }
};

// Fractions, negative numbers and counts above INT32_LARGEST throw. The bound also keeps the sum
// of three counts exact in a double, which update() relies on when it compares that sum with the
// size of the download.
double parseByteCount(const Json& value) {
    const MasterCell count = toMasterCell(value);
    if (!count.isWholeNumber() || count.toNumber() < 0 || count.toNumber() > INT32_LARGEST) {
        throw FormatError("name data: " + writeJson(value) + " is no count of bytes");
    }
    return count.toNumber();
}

// The list is positional: timestamp, index length, data length, unused length. For example, [1700,
// 200, 5000, 30] describes a pack of 5230 bytes.
PackVersion parsePackVersion(const Json& list) {
    if (!list.at(0).is_number()) throw FormatError("name data: the timestamp is no number");
    return {list.at(0).get<double>(), parseByteCount(list.at(1)), parseByteCount(list.at(2)),
            parseByteCount(list.at(3))};
}

// Any exception from reading or parsing counts as having no stored version. load() then falls back
// to the shipped names, and update() accepts whatever timestamp is offered.
std::optional<PackVersion> readStoredVersion() {
    try {
        return parsePackVersion(parseJson(Files::readText(Files::stored(PACK_VERSION_FILE)), PACK_VERSION_FILE));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

UniqueNameStore::Index parseNameIndex(ByteView text, std::string_view source) {
    // An index has thousands of keys, which the order-keeping Json would take quadratic time to read.
    const auto entries = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions switched off, a syntax error gives a discarded value, which is no object
    // either, so this check catches both cases.
    if (!entries.is_object()) throw FormatError(fmt::format("{}: it is no JSON object", source));

    UniqueNameStore::Index index;
    for (const auto& [hash, range] : entries.items()) {
        // The parser stores a whole number without a minus sign as unsigned, so negative and
        // fractional values fail here. One bad entry rejects the whole index.
        const bool isRange =
            range.is_array() && range.size() == 2 && range[0].is_number_unsigned() && range[1].is_number_unsigned();
        if (!isRange) throw FormatError(fmt::format("{}: entry {} is no offset and length", source, hash));
        index[MasterCell(hash).toInt()] = {range[0].get<size_t>(), range[1].get<size_t>()};
    }
    return index;
}

// Gives the copy; the shipped file itself serves when the storage is full.
FilePath copyShippedNames() {
    const FilePath shipped = Files::installed(SHIPPED_DATA);
    const FilePath copy = Files::stored("names.data");
    // The read stays outside the try block: a failure here leaves load() as an exception, while a
    // failed write falls back to the shipped file.
    const Bytes names = Files::read(shipped);
    try {
        Files::write(copy, names);
        return copy;
    } catch (const IoError& error) {
        Log::warning("{}", error.what());
        return shipped;
    }
}

// Call this when the version file no longer names the pack. A failure is then harmless, since
// load() finds its files through that version.
void removePack(const PackVersion& version) {
    try {
        Files::remove(version.indexFile());
        Files::remove(version.dataFile());
    } catch (const IoError& error) {
        Log::debug("An old name pack stays behind: {}", error.what());
    }
}

}  // namespace

void UniqueNameStore::load() {
    const FilePath shippedData = copyShippedNames();
    if (auto pack = readStoredPack()) {
        _names = std::move(*pack);
    } else {
        constexpr const char* SHIPPED_INDEX = "_name/index.json";
        // The timestamp keeps its default of 0, by which reportUnreadable() tells shipped names
        // from a pack.
        _names = {parseNameIndex(Files::read(Files::installed(SHIPPED_INDEX)), SHIPPED_INDEX), shippedData};
    }
}

// Reads and checks the index but does not open the data file. If that one is gone, it shows when
// readRecords() asks for a range.
std::optional<UniqueNameStore::Names> UniqueNameStore::readStoredPack() {
    const std::optional<PackVersion> version = readStoredVersion();
    if (!version) return std::nullopt;
    try {
        return Names{parseNameIndex(Files::read(version->indexFile()), "name pack"), version->dataFile(),
                     version->timestamp};
    } catch (const Error& error) {
        Log::debug("The stored name pack is passed over: {}", error.what());
        return std::nullopt;
    }
}

Future<bool> UniqueNameStore::update() {
    try {
        const std::optional<PackVersion> stored = readStoredVersion();
        const Json versionList = co_await Requests::loadJson(Path::getS3ResourcePath("/names_version.json"));
        const PackVersion offered = parsePackVersion(versionList);
        // An equal timestamp is not newer: with 200 stored, an offer of 200 is refused and 201 is
        // taken.
        if (stored && offered.timestamp <= stored->timestamp) co_return false;

        const Bytes pack =
            co_await Requests::loadByteArray(Path::getS3ResourcePath("/names_pack_" + offered.stamp() + ".data"));
        // Must come before the slicing, as it guarantees that both views lie inside the download.
        // With lengths 100, 50 and 10 the pack must hold 160 bytes; the index is bytes 0 to 99 and
        // the data 100 to 149.
        if (pack.size() != offered.indexLength + offered.dataLength + offered.unusedLength) co_return false;
        // Both views borrow from pack, which has to stay alive until the files are written.
        const ByteView index = ByteView(pack).first(offered.indexLength);
        const ByteView data = ByteView(pack).subspan(offered.indexLength, offered.dataLength);
        // The index is parsed before the first write, so a malformed one throws while the storage
        // and the names in force are still as they were.
        Names names{parseNameIndex(index, "name pack"), offered.dataFile(), offered.timestamp};

        // The version comes last, so that an interrupted update is tried again.
        Files::write(offered.indexFile(), index);
        Files::write(offered.dataFile(), data);
        Files::replace(Files::stored(PACK_VERSION_FILE), asBytes(writeJson(versionList)));
        // Swapped once the files exist, because readRecords() opens the data file by its path. The
        // old pack is removed last, when neither the version file nor _names refers to it.
        _names = std::move(names);
        if (stored) removePack(*stored);
        co_return true;
    } catch (const std::exception& error) {
        Log::debug("No new name pack: {}", error.what());
        co_return false;
    }
}

// The same result as Java's String.hashCode, taken over UTF-16 units: "ab" gives 31 * 97 + 98 =
// 3105. The arithmetic is unsigned so that overflow wraps around; the cast may then give a
// negative number. The keys of the index depend on this exact formula.
int UniqueNameStore::calcHashCode(std::string_view name) {
    uint32_t hash = 0;
    for (const char16_t unit : toUtf16(name)) hash = 31 * hash + unit;
    return static_cast<int>(hash);
}

std::optional<UniqueNameStore::Range> UniqueNameStore::find(std::string_view name) const {
    const auto found = _names.index.find(calcHashCode(name));
    return found == _names.index.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> UniqueNameStore::readRecords(std::string_view name) const {
    const std::optional<Range> range = find(name);
    if (!range) return std::nullopt;
    try {
        return std::string(asText(Files::readRange(_names.dataFile, range->offset, range->length)));
    } catch (const IoError& error) {
        reportUnreadable(error.what());
        return std::nullopt;
    }
}

void UniqueNameStore::reportUnreadable(const std::string& reason) const {
    // A pack's data may be gone for a moment while the next one is put in force.
    if (_names.timestamp > 0) {
        Log::debug("{}", reason);
        return;
    }
    Runtime::reportDefect(fmt::format("{} could not be loaded: {}", SHIPPED_DATA, reason));
    orvel::UnloadableFiles::current().report(SHIPPED_DATA);
}

}  // namespace game
