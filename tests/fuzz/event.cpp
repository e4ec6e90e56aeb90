// Whatever an event file holds, it is refused or gives a map that can be entered, saved and read again.

#include <cstdlib>

#include "Seeding.h"
#include "game/model/event/MapEventUtil.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Bytes.h"
#include "platform/core/Json.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    // Built once, on the first call. It holds a little of each part, rooms, an event and a script,
    // so that mutations start from input that gets past the parser.
    static const platform::Bytes sound = platform::toBytes(R"({"fileName": "a.event", "startX": 4, "startY": 4,
        "rooms": [{"x": 0, "y": 0}, {"x": 1, "y": 0}], "events": [{"id": 4, "x": 3, "y": 5}],
        "startupScript": [{"@c": ".FadeIn"}, {"@c": ".Animation", "id": 7}]})");
    return seedOrMutate(sound, data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    MapEventPtr map;
    try {
        map = MapEventUtil::fromJSON(parseJson(asText({data, size}), "input"));
    } catch (const FormatError&) {
        // A FormatError is the one accepted refusal; any other exception leaves the function and
        // ends the run.
        return 0;
    }
    TmxMap tileMap;
    tileMap.width = tileMap.height = 45;
    map->init(tileMap);

    const std::string saved = MapEventUtil::toJson(*map);
    // This stands outside the try block, so a map whose own output is refused fails just like one
    // whose second saving differs from the first.
    if (MapEventUtil::toJson(*MapEventUtil::fromJSON(parseJson(saved, "saved"))) != saved) std::abort();
    return 0;
}
