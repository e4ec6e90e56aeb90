/*
 * Loads event files and tile maps asynchronously, through readers that parse a file and report its
 * path to UnloadableFiles when loading or parsing fails. World-map files pass through a cache of
 * one entry per file type, so a world map's events and its tile map do not push each other out;
 * other files bypass it. The readers are coroutines that take their names by value, since a
 * caller's reference may be gone once a load has suspended.
 */
#include "game/model/event/MapEventUtil.h"

#include <map>

#include "game/model/util/Path.h"
#include "game/tmx/TmxMap.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Futures.h"
#include "orvel/async/Requests.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/io/Xml.h"

namespace game {
namespace {

/// Holds the one world-map file of its kind that was loaded last.
template <class File>
struct WorldMapCache {
    std::string name;
    std::shared_ptr<File> file;
};

/// Runs a reader, and puts the file's install path in front of what it complains of.
auto readNamed(const std::string& fileName, auto read) {
    try {
        return read();
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", fileName, error.what()));
    }
}

Future<MapEventPtr> readEventFile(std::string fileName) {
    const std::string path = Path::getEventFilePath(fileName);
    try {
        // Stays outside readNamed, so a failed load keeps its own message; only errors from the
        // conversion below get the path in front.
        const Json json = co_await Requests::loadJson(path);
        MapEventPtr mapEvent = readNamed(path, [&] { return MapEventUtil::fromJSON(json); });
        mapEvent->fileName = fileName;
        mapEvent->battleCount = static_cast<int>(mapEvent->battles.size());
        co_return mapEvent;
    } catch (const std::exception&) {
        UnloadableFiles::current().report(path);
        throw;
    }
}

Future<std::shared_ptr<TmxMap>> readTmxFile(std::string fileName) {
    const std::string path = Path::getMapFilePath(fileName);
    try {
        const auto xml = co_await Requests::loadXml(path);
        co_return readNamed(path, [&] { return std::make_shared<TmxMap>(xml->document_element()); });
    } catch (const std::exception&) {
        UnloadableFiles::current().report(path);
        throw;
    }
}

template <class File>
Future<std::shared_ptr<File>> throughCache(std::string name, Future<std::shared_ptr<File>> (*readFile)(std::string)) {
    WorldMapCache<File>& cache = single<WorldMapCache<File>>();
    if (cache.file && cache.name == name) co_return co_await Futures::success(cache.file);
    // Emptied before the load, so that when readFile throws, the next call reads its file again,
    // and the cache does not keep the old file alive beside the new one.
    cache = {};
    std::shared_ptr<File> file = co_await readFile(name);
    cache = {name, file};
    co_return file;
}

}  // namespace

Future<MapEventPtr> MapEventUtil::loadEvent(const std::string& fileName) {
    return MapEvent::isStageSelectFile(fileName) ? throughCache(fileName, readEventFile) : readEventFile(fileName);
}

Future<std::shared_ptr<TmxMap>> MapEventUtil::loadTmx(const std::string& tmxFile, bool isStageSelectFile) {
    return isStageSelectFile ? throughCache(tmxFile, readTmxFile) : readTmxFile(tmxFile);
}

void MapEventUtil::clearCache() {
    // Drops only the cache's own reference; a caller that still holds the file keeps it alive.
    single<WorldMapCache<MapEvent>>() = {};
    single<WorldMapCache<TmxMap>>() = {};
}

}  // namespace game
