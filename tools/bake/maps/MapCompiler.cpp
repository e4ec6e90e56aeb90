/*
 * Compiles map sources into a CompiledMap. The common file and the map's own files are read as one
 * outline, which MapReader goes over in three passes: the ground, then places and speakers, then
 * events, fights and treasures. Each pass takes the statements whose keywords it knows, and what
 * none has taken is reported. Scripts are written last, when all that they can name is known.
 * Field maps and the world map share this reader; isWorld() decides which keywords apply.
 */
#include "bake/maps/MapCompiler.h"

#include "bake/maps/EventReader.h"
#include "bake/maps/RoomWays.h"
#include "bake/maps/Verbs.h"
#include "bake/maps/WorldRoutes.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"

namespace bake {
namespace {

constexpr const char* COMMON_FILE = "maps/common.inc";
constexpr const char* WORLD_FILE = "stage_select_test3.stage";

/// How a treasure looks, by the keyword that places it.
const std::map<std::string, int> TREASURE_PICTURES = {{"chest", 0}, {"buried", 1}, {"glint", 2}};
// These two have no keyword: readTreasure() picks them by the item inside a chest or by the option
// "figure".
constexpr int TREASURE_BOX_PICTURE = 3;
constexpr int TREASURE_FIGURE_PICTURE = 4;

// Reads one outline into one map. Its fields are never reset, so each map needs a reader of its
// own.
class MapReader {
public:
    MapReader(Catalogue& catalogue, CompiledMap& map) : _scope(catalogue, map), _map(map) {}

    void read(const Outline& outline) {
        runPass(outline, &MapReader::readGround);
        if (!_tileSet) _scope.faults.add({_map.path}, "the map names no tiles");
        // Stops here if the ground is faulty: layOut() needs the tile set, and the later passes
        // would work on a broken grid.
        _scope.faults.raise();
        _map.grid.layOut(*_tileSet, _fill, _isSailed, {_map.path});
        // Comes before the passes below, whose "goal", "exit" and "way" statements change the ways
        // between rooms.
        if (!isWorld()) joinRooms(_map);

        runPass(outline, &MapReader::readPlaces);
        // Routes come after the spots of the world map, wherever they stand in the sources. For
        // the same reason an event's voice replaces that of a speaker with the same name.
        runPass(outline, &MapReader::readContents);
        for (const Statement& statement : outline) {
            if (!_read.contains(&statement)) {
                _scope.faults.add(statement.place(), "this map has no statement \"{}\"", statement.keyword());
            }
        }
        if (!_hasStart) _scope.faults.add({_map.path}, "the map has no start");
        _events.writeScripts();
        _scope.finishLocalFlags();
        limitWaysBySide(_map);
        _scope.faults.raise();
    }

private:
    bool isWorld() const { return _map.event->isStageSelectFile(); }

    /// `pass` says whether the statement was one of its own.
    void runPass(const Outline& outline, bool (MapReader::*pass)(const std::string&, Arguments&)) {
        for (const Statement& statement : outline) {
            // Marked before the pass runs, so that a statement that throws stays marked: no later
            // pass tries it again, and it is not reported as unknown on top. Only a pass that
            // returns false clears the mark, which leaves the statement to the next one.
            if (!_read.insert(&statement).second) continue;
            _scope.faults.attempt([&] {
                const std::string& keyword = statement.keyword();
                Arguments arguments(statement);
                if (!(this->*pass)(keyword, arguments)) return void(_read.erase(&statement));
                arguments.finish();
                // Only rooms and events use the lines below them; elsewhere such lines would be
                // lost without a word.
                if (!statement.body.empty() && keyword != "rooms" && !EventReader::isEvent(keyword)) {
                    throw ContentError(statement.body.front().place(), "nothing belongs below \"{}\"", keyword);
                }
            });
        }
    }

    bool readGround(const std::string& keyword, Arguments& arguments) {
        const SourceLine& line = arguments.statement().line;
        if (keyword == "tiles") {
            _isSailed = arguments.take("sailed");
            // Only the first character of the option counts.
            if (const auto fill = arguments.option("fill")) _fill = (*fill)[0];
            _tileSet = &_scope.catalogue.tileSet(arguments.next("a tile set"), line);
        } else if (keyword == "rooms") {
            // The words are taken just so that finish() finds none left over; addRooms() gets the
            // statement itself.
            arguments.takeAll();
            _map.grid.addRooms(arguments.statement());
        } else if (keyword == "patch") {
            PointInt tile = _scope.tile(arguments.next("a place"), line);
            // Each word is a row of its own, and the rows go down: three words that begin at row 7
            // fill the rows 7, 8 and 9.
            for (const std::string& letters : arguments.takeAll()) _map.grid.patch({tile.x, tile.y++}, letters, line);
        } else if (keyword == "local") {
            const std::string name = arguments.next("a name");
            _scope.fixLocalFlag(name, arguments.nextInteger("a number"));
        } else {
            return false;
        }
        return true;
    }

    bool readPlaces(const std::string& keyword, Arguments& arguments) {
        const SourceLine& line = arguments.statement().line;
        if (keyword == "start") {
            readStart(arguments);
        } else if (keyword == "entry") {
            _scope.link("here", arguments.next("a place"), line);
        } else if (keyword == "music") {
            _map.event->info.sound = _scope.catalogue.music(arguments.next("a tune"), line);
        } else if (keyword == "cut-scene") {
            _map.isCutScene = true;
        } else if (keyword == "speaker") {
            readSpeaker(arguments);
        } else if (keyword == "goal" && !isWorld()) {
            // Handled one pass before "exit" and "way", so its change is in place when those are
            // read.
            changeWay(_scope, arguments);
        } else if ((keyword == "stage" || keyword == "town") && isWorld()) {
            // On other maps the pass declines these keywords, and they end up among the unknown
            // statements.
            _routes.addSpot(arguments);
        } else {
            return false;
        }
        return true;
    }

    bool readContents(const std::string& keyword, Arguments& arguments) {
        if (EventReader::isEvent(keyword)) {
            _events.declare(arguments);
        } else if (keyword == "route" && isWorld()) {
            _routes.addRoutes(arguments);
        } else if ((keyword == "exit" || keyword == "way") && !isWorld()) {
            changeWay(_scope, arguments);
        } else if (keyword == "fight") {
            readFight(arguments);
        } else if (TREASURE_PICTURES.contains(keyword)) {
            readTreasure(arguments);
        } else if (keyword == "light") {
            const int type = arguments.option("type", game::FogItem::TYPE_LIGHT);
            for (const std::string& word : arguments.takeAll()) {
                const PointInt tile = _scope.tile(word, arguments.statement().line);
                _map.event->fogs.push_back({tile.x, tile.y, type});
            }
        } else {
            return false;
        }
        return true;
    }

    void readStart(Arguments& arguments) {
        // Set before anything can throw, so that a faulty start is not also reported as missing.
        _hasStart = true;
        const PointInt tile = _scope.tile(arguments.next("a place"), arguments.statement().line);
        _map.event->setPlayerPosition(tile, arguments.takeDirection().value_or(game::Direction::DOWN));
        // The start is listed as a link of the map to itself, so whatever goes through the links
        // finds this way in too.
        _map.links.push_back({_map.file(), tile, arguments.place()});
    }

    void readSpeaker(Arguments& arguments) {
        Speaker speaker;
        // Without the option, -1 leaves the speaker's face unset; 0 is a face like any other.
        if (const int face = arguments.option("face", -1); face >= 0) speaker.face = face;
        const std::optional<std::string> figure = arguments.option("figure");
        const std::optional<std::string> shownName = arguments.option("as");
        const std::string name = arguments.next("a name");
        if (figure) speaker.talker = _scope.catalogue.figure(*figure, arguments.statement().line).talkerKey() + ',';
        // Unlike an event, a speaker without "as" is shown by its own name. With a figure in cell
        // 12, "Guard" becomes "image12,Guard".
        speaker.talker += shownName.value_or(name);
        _scope.speakers[name] = speaker;
    }

    void readFight(Arguments& arguments) {
        const SourceLine& line = arguments.statement().line;
        // The id is the position in the list. A faulty fight is never pushed, so its number goes
        // to the next one.
        game::EnemyBattle battle{.id = static_cast<int>(_map.event->battles.size()),
                                 .conflictSpeed = 1,
                                 .stageCleared = arguments.take("again"),
                                 .hpCorrection = arguments.option("hp", 1.0),
                                 .enableEscape = !arguments.take("cornered")};
        const int direction = arguments.takeDirection().value_or(game::Direction::DOWN);
        const PointInt tile = _scope.tile(arguments.next("a place"), line);
        const FigureRef figure = _scope.catalogue.figure(arguments.next("a figure"), line);
        // Walking takes all directions and steps of a cell, so a figure that shares its cell with
        // others will not do.
        if (!figure.canTurn() || !figure.canStep()) throw ContentError(line.place, "that figure cannot walk");
        battle.x = tile.x;
        battle.y = tile.y;
        battle.imageId = figure.entry->cell;
        battle.direction = figure.facing(direction);
        std::tie(battle.enemies, battle.enemies2) = takeEnemies(_scope, arguments);
        _map.event->battles.push_back(battle);
        _map.landmarks.push_back({"fight", tile, line.place, Landmark::Reach::ON, figure});
    }

    void readTreasure(Arguments& arguments) {
        const Statement& statement = arguments.statement();
        const std::optional<std::string> look = arguments.option("figure");
        const PointInt tile = _scope.tile(arguments.next("a place"), statement.line);
        const std::string word = arguments.next("an item, gold or crystals");
        const game::TreasureContent content = _scope.catalogue.treasure(word, statement.line);
        game::Treasure treasure{.id = static_cast<int>(_map.event->treasures.size()),
                                .x = tile.x,
                                .y = tile.y,
                                .treasureType = content.treasureType,
                                .item = content.item,
                                .pictType = TREASURE_PICTURES.at(statement.keyword())};
        (treasure.isCrystal() ? treasure.crystal : treasure.money) = content.amount;

        const bool isChest = statement.keyword() == "chest";
        // The cast gives null for any other item and for a null pointer alike, and the chest then
        // keeps the picture of its keyword.
        if (isChest && dynamic_cast<const game::ItemInfoTreasureBox*>(treasure.getItem())) {
            treasure.pictType = TREASURE_BOX_PICTURE;
        }
        // Without the option this figure serves the landmark alone; the treasure itself keeps the
        // picture chosen above.
        const FigureRef figure = _scope.catalogue.figure(look.value_or(isChest ? "chest" : "glint"), statement.line);
        if (look) {
            if (figure.isObject) throw ContentError(statement.place(), "a treasure can only look like a creature");
            // Overrules the picture chosen by keyword or by item.
            treasure.pictType = TREASURE_FIGURE_PICTURE;
            treasure.imageId = figure.entry->cell;
            treasure.imageDirection = figure.entry->facing();
            treasure.imageAnimation = figure.canStep();
        }
        _map.event->treasures.push_back(treasure);
        // Filed under the same id as in the event, so the two must be stored together.
        _map.treasures.treasures[treasure.id] = content;
        const auto reach = statement.keyword() == "buried" ? Landmark::Reach::ON : Landmark::Reach::BESIDE;
        _map.landmarks.push_back({word, tile, statement.place(), reach, figure});
        // A chest stays where it stood once it is open; a sparkle bars its tile until it is found, and a
        // buried find never does.
        _map.landmarks.back().isObstacle = isChest;
        _map.landmarks.back().isBarrier = statement.keyword() != "buried";
    }

    MapScope _scope;
    CompiledMap& _map;
    // This reader holds a reference to _scope, which therefore has to be declared before it.
    EventReader _events{_scope};
    WorldRoutes _routes{_scope};
    // Statements that a pass has taken, faulty ones included. They are known by their address, so
    // the outline must stay in place while it is read.
    std::set<const Statement*> _read;
    const TileSet* _tileSet = nullptr;
    std::optional<char> _fill;
    bool _isSailed = false;
    bool _hasStart = false;
};

CompiledMap compileMap(Catalogue& catalogue, std::vector<std::string> paths, const std::string& file,
                       PointInt roomSize) {
    CompiledMap map{.path = paths.front(), .grid = MapGrid(roomSize, file)};
    // Has to be set before reading, because links to the map itself and the check of automatic
    // events compare with this name.
    map.event->fileName = file;
    map.event->info.layout = stemOf(file) + ".tmx";
    // Goes in front only after map.path was taken, which so names the map's own first file. A
    // speaker that the map defines replaces one of the same name from the common file.
    paths.insert(paths.begin(), COMMON_FILE);
    // The outline and the reader are temporaries that live until this expression ends, so the
    // statement pointers that the reader keeps stay valid throughout.
    MapReader(catalogue, map).read(readOutline(catalogue.sources(), paths));
    return map;
}

}  // namespace

std::vector<std::string> fieldMapPaths(Sources& sources) {
    return sources.list("maps", ".map");
}

CompiledMap compileFieldMap(Catalogue& catalogue, const std::string& path) {
    // For example, "maps/forest.map" becomes "forest.event", with "forest.tmx" as its layout.
    return compileMap(catalogue, {path}, stemOf(path) + ".event", {game::Room::FIELD_SIZE, game::Room::FIELD_SIZE});
}

CompiledMap compileWorldMap(Catalogue& catalogue) {
    const std::vector<std::string> paths = catalogue.sources().list("maps", ".world");
    if (paths.empty()) throw ContentError({"maps"}, "there is no world map");
    // All .world files together make up a single map, whereas each .map file makes one of its own.
    return compileMap(catalogue, paths, WORLD_FILE, {game::Room::WORLD_WIDTH, game::Room::WORLD_HEIGHT});
}

}  // namespace bake
