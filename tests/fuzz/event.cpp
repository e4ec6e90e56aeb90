// Whatever an event file holds, it is refused or gives a map that can be entered, saved and read again.

#include <cstdlib>

#include "game/model/event/MapEventUtil.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Bytes.h"
#include "platform/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    MapEventPtr map;
    try {
        map = MapEventUtil::fromJSON(parseJson(asText({data, size}), "input"));
    } catch (const FormatError&) {
        return 0;
    }
    TmxMap tileMap;
    tileMap.width = tileMap.height = 45;
    map->init(tileMap);

    const std::string saved = MapEventUtil::toJson(*map);
    if (MapEventUtil::toJson(*MapEventUtil::fromJSON(parseJson(saved, "saved"))) != saved) std::abort();
    return 0;
}
