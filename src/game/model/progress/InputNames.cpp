/*
 * Records typed names with their jobs as text keys, and stores them in a file of their own. Each
 * add goes to the end of `latest`, which drops its oldest entry when over the limit, and to
 * `head10` until that is full. Searches and random draws use `latest`; the keys are split back
 * into name and job only on the way out.
 */
#include "game/model/progress/InputNames.h"

#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/util/Lists.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

constexpr const char* INPUT_NAMES_FILE = "names.bin";
constexpr size_t HEAD_NAME_LIMIT = 10;
constexpr size_t LATEST_NAME_LIMIT = 3000;

std::string toHistoryKey(int jobId, std::string_view name) {
    return fmt::format("{}:{}", jobId, name);
}

// Splits at the first colon, so a name may contain colons itself: "12:a:b" gives job 12 and the
// name "a:b".
InputName fromHistoryKey(const std::string& key) {
    const size_t colon = key.find(':');
    return {.name = key.substr(colon + 1), .jobId = MasterCell(key.substr(0, colon)).toInt()};
}

}  // namespace

const Job* InputName::job() const {
    return JobHolder::get(jobId);
}

std::string InputName::toString() const {
    return fmt::format("InputName{{name={},jobId={}}}", name, jobId);
}

InputNames InputNames::load() {
    // Serves twice: as the check that loadByteArray applies to a file, and then to build the
    // result from the bytes it gave back.
    const auto read = [](ByteView bytes) {
        DataReader reader(bytes);
        // Zeros read as an empty list of version 0, and bytes after the lists are no part of them: both are damage.
        if (reader.version() < UserData::OLDEST_VERSION)
            throw FormatError(fmt::format("schema version {} is older than any save", reader.version()));
        InputNames names = reader.read<InputNames>();
        if (reader.bytesAvailable() > 0)
            throw FormatError(fmt::format("{} bytes go on after the names", reader.bytesAvailable()));
        return names;
    };
    // Only a file that has passed every check is taken.
    const std::optional<Bytes> bytes = FileIOUtil::loadByteArray(INPUT_NAMES_FILE, read, "入力した名前の記録");
    return bytes ? read(*bytes) : InputNames();
}

void InputNames::save() const {
    DataWriter writer;
    writer.writeItem(*this);
    FileIOUtil::saveOrTell([&] { FileIOUtil::saveByteArray(INPUT_NAMES_FILE, writer.getByteArray()); });
}

// Repeated names are not filtered out, so each typing takes a place of its own. At 3,000 entries a
// further one makes 3,001, and the oldest goes.
void InputNames::add(int jobId, std::string_view name) {
    const std::string key = toHistoryKey(jobId, name);
    if (head10.size() < HEAD_NAME_LIMIT) head10.push_back(key);
    latest.push_back(key);
    if (latest.size() > LATEST_NAME_LIMIT) latest.erase(latest.begin());
}

bool InputNames::contains(std::string_view name, int jobId) const {
    if (jobId != ANY_JOB) return game::contains(latest, toHistoryKey(jobId, name));

    const std::string ending = fmt::format(":{}", name);
    return std::ranges::any_of(latest, [&](const std::string& key) {
        // The length test must come first. For a key one character shorter than the ending, the
        // unsigned subtraction would wrap round to npos, and a failed find would pass as a match.
        return key.size() > ending.size() && key.find(ending) == key.size() - ending.size();
    });
}

std::vector<InputName> InputNames::getHeadInputNames() const {
    std::vector<InputName> names;
    std::ranges::transform(head10, std::back_inserter(names), fromHistoryKey);
    return names;
}

// Shuffles only as far as needed, on a list of indices, so `latest` keeps its order. Of five
// entries, the first draw picks among positions 0 to 4 and the second among 1 to 4, so no index
// comes twice. The same name can still appear twice if it was typed twice. A count of zero or less
// gives an empty list.
std::vector<InputName> InputNames::getRandomInputNames(int count) const {
    const int total = static_cast<int>(latest.size());
    std::vector<int> undrawn(total);
    std::iota(undrawn.begin(), undrawn.end(), 0);

    std::vector<InputName> names;
    for (int drawn = 0; drawn < std::min(count, total); ++drawn) {
        std::swap(undrawn[drawn], undrawn[RandomUtil::generateInt(drawn, total - 1)]);
        names.push_back(fromHistoryKey(latest[undrawn[drawn]]));
    }
    return names;
}

// The lists have no labels in the file, so the order must match write.
void InputNames::read(DataReader& reader) {
    head10 = reader.readItems<std::string>();
    latest = reader.readItems<std::string>();
}

void InputNames::write(DataWriter& writer) const {
    writer.writeItems(head10);
    writer.writeItems(latest);
}

}  // namespace game
