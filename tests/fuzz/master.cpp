// Whatever a master table, the passages or the event index hold, they load or are refused with a FormatError.
// An input is an object of tables, to which the missing ones are added empty.

#include "Seeding.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "support/rules/TestMaster.h"

using namespace game;

namespace {

const Json& soundTables() {
    static const Json tables = [] {
        Json master = testMasterJson();
        master["passages"] = {{"forest2.png", "AAIBBA8BBAM="}};
        master["eventIndex"] = Json::parse(R"([{"a": {"rel": ["b"], "2": [0, "KEY"], "-3": [[1, 5]]}}, {"1": ["a"]}])");
        return master;
    }();
    return tables;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    const auto table = std::next(soundTables().begin(), random / 64 % soundTables().size());
    return seedOrMutate(asBytes(writeJson(Json::object({{table.key(), table.value()}}))), data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Runtime runtime;
    const LogCapture warnings;
    try {
        Json tables = parseJson(asText({data, size}), "input");
        if (!tables.is_object()) return 0;
        for (const auto& [name, sound] : soundTables().items()) tables.emplace(name, Json::array());
        $master().parseJson(tables);
        $master().parsePassages(tables["passages"]);
        $master().parseEventIndex(tables["eventIndex"]);
    } catch (const FormatError&) {
    }
    return 0;
}
