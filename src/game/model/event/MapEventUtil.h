#pragma once

#include <memory>
#include <string>

#include "game/model/Prelude.h"
#include "game/model/event/MapEvent.h"
#include "orvel/async/Future.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// Loads event files and tile maps, and turns a map into JSON and back.
class MapEventUtil {
public:
    MapEventUtil() = delete;

    /// A field map is read afresh every time; the world map is one shared object for as long as it is cached.
    static Future<MapEventPtr> loadEvent(const std::string& fileName);
    static Future<std::shared_ptr<TmxMap>> loadTmx(const std::string& tmxFile, bool isStageSelectFile);
    static void clearCache();

    /// Copies the keys that the records know. An unknown command, or a value of the wrong shape, is a FormatError
    /// that names its place, such as "events[3].script[0]".
    static MapEventPtr fromJSON(const Json& json);
    static void fromJSON(const Json& json, MapEvent& target);
    /// With every field of every command, run state included.
    static std::string toJson(const MapEvent& mapEvent);
};

}  // namespace game
