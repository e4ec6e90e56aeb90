/*
 * Builds a directory of links to the baked content, points the run at it, and puts maps drawn from
 * rows of letters into it. The constructor has to come first, since the other steps write into the
 * folders that it creates. From a sketch, `draw` writes the tile map at once and returns an event
 * map with rooms but no events; `install` later saves that event map under the name that the tile
 * map refers to.
 */
#include "support/screens/SketchedMaps.h"

#include <fstream>

#include "game/model/event/MapEventUtil.h"
#include "game/service/MasterService.h"
#include "game/tmx/TmxMap.h"
#include "game/tmx/TmxTileSet.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Takes the first of tiles 0 to 399 whose passage and damage both suit the letter. A tile blocks
// if its passage entry is 0, and one without an entry does not. So '#' needs a blocking tile that
// does not cost 5, '~' an open one that does, and '.' an open one that does not.
int localTileId(char letter, const std::string& image) {
    const TmxTileSet tileSet{.imageSource = image};
    const TilePassages& passages = *$master().getTilePassages(image);
    if (letter == '*') return image == "fire.png" ? 5 : 105;
    for (int id = 0; id < 400; ++id) {
        const bool blocks = passages.contains(id) && passages.at(id) == 0;
        if (blocks == (letter == '#') && (tileSet.getDamage(id) == 5) == (letter == '~')) return id;
    }
    throw ArgumentError(fmt::format("{} has no tile for '{}'", image, letter));
}

std::string layerOf(const SketchedMaps::Sketch& sketch, auto gidOf) {
    std::string cells;
    for (const std::string& row : sketch)
        for (const char letter : row) cells += fmt::format(R"(<tile gid="{}"/>)", gidOf(letter));
    return fmt::format(R"(<layer width="{}" height="{}"><data>{}</data></layer>)", sketch[0].size(), sketch.size(),
                       cells);
}

}  // namespace

SketchedMaps::SketchedMaps() {
    const FilePath baked = Files::installDirectory();
    // These two become real folders with a link for each file, so that a test's map can be added
    // or take a link's place without touching the baked folder.
    for (const char* folder : {"_tmx", "_event"}) {
        fs::create_directory(_directory.path() / folder);
        for (const FilePath& file : Files::list(baked / folder))
            fs::create_symlink(file, _directory.path() / folder / file.filename());
    }
    // The rest is linked whole. The two folders made above already exist and are skipped, so this
    // loop has to come second.
    for (const FilePath& entry : Files::list(baked))
        if (const FilePath link = _directory.path() / entry.filename(); !fs::exists(link))
            fs::create_symlink(entry, link);
    single<Disk>().installDirectory = _directory.path();
}

SketchedMaps::Sketch SketchedMaps::openGround(int roomColumns, int roomRows) {
    return Sketch(roomRows * Room::FIELD_SIZE, std::string(roomColumns * Room::FIELD_SIZE, '.'));
}

MapEventPtr SketchedMaps::draw(const std::string& name, const Sketch& sketch, const std::string& tileSet) const {
    const auto map = std::make_shared<MapEvent>();
    map->fileName = name + ".event";
    map->info.layout = name + ".tmx";
    map->startX = map->startY = 4;
    const int width = static_cast<int>(sketch[0].size());
    const int height = static_cast<int>(sketch.size());
    const RoomRoute middle{.exit = 4};
    // The divisions round down, so a sketch of 20 columns with rooms of 9 has two rooms across,
    // and its last two columns belong to none.
    for (int y = 0; y < height / Room::FIELD_SIZE; ++y)
        for (int x = 0; x < width / Room::FIELD_SIZE; ++x)
            map->rooms.push_back(std::make_shared<Room>(Room{
                .x = x, .y = y, .upRoute = middle, .downRoute = middle, .leftRoute = middle, .rightRoute = middle}));

    const std::string image = tileSet + ".png";
    const FilePath file = _directory.path() / "_tmx" / map->info.layout;
    fs::remove(file);  // It may be a link to a baked map.
    // The layers are plain ground everywhere, then the tile of each letter, then nothing. Tile ids
    // count from 0 but the set's first gid is 1, hence the + 1; gid 0 means an empty cell.
    std::ofstream(file) << fmt::format(R"(<map width="{}" height="{}" tilewidth="24" tileheight="24">)", width, height)
                        << fmt::format(R"(<properties><property name="{}" value="{}"/></properties>)",
                                       TmxMap::EVENT_PROPERTY, map->fileName)
                        << fmt::format(R"(<tileset firstgid="1" name="{}" tilewidth="24" tileheight="24">)", tileSet)
                        << fmt::format(R"(<image source="{}"/></tileset>)", image)
                        << layerOf(sketch, [&](char) { return localTileId('.', image) + 1; })
                        << layerOf(sketch, [&](char letter) { return localTileId(letter, image) + 1; })
                        << layerOf(sketch, [](char) { return 0; }) << "</map>";
    return map;
}

void SketchedMaps::install(const MapEvent& map) const {
    const FilePath file = _directory.path() / "_event" / map.fileName;
    // Opening a link for writing would overwrite the baked event that it points to.
    fs::remove(file);
    std::ofstream(file) << MapEventUtil::toJson(map);
}

}  // namespace game
