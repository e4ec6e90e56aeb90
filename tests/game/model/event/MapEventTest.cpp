/*
 * Follows a map from loose JSON through reading, saving, indexing its rooms and loading from disk.
 * MapEventUtil turns JSON into a MapEvent and back, while write and read carry the same JSON in
 * compressed form. Spots, rooms and exits are then looked up on the finished map, and rooms need
 * init with a tile map first. The loading cases use a temporary install directory and have to
 * advance the clock before a result is ready.
 */
#include "game/model/event/MapEvent.h"

#include "game/model/event/Command.h"
#include "game/model/event/GetTreasures.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/world/SpotRoute.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/Zlib.h"
#include "support/orvel/FrameworkTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MapEventTest = RunTest;

MapEventPtr mapFrom(std::string_view json) {
    return MapEventUtil::fromJSON(parseJson(json, "test"));
}

// Goes through the real byte format, so it also proves that what write emits can be read again.
MapEventPtr savedAndLoaded(const MapEvent& map) {
    DataWriter writer;
    map.write(writer);
    DataReader reader(writer.getByteArray());
    return reader.read<MapEventPtr>();
}

TEST_F(MapEventTest, ConvertsLooseValuesAndKeepsDefaults) {
    // 4294967299.9 loses its fraction and then all but its low 32 bits: 2^32 + 3 leaves 3. Text
    // and booleans turn into numbers, and unknown keys are ignored.
    const auto map = mapFrom(R"({"unknown": [1], "startX": "12", "startY": 4294967299.9, "doors": [{"type": true}],
        "battles": [{"enableEscape": 0, "enemies": [1, "2"], "enemies2": null}, {}],
        "events": [{"hitArea": {"x": 1}, "script": [
            {"@c": ".Battle", "flag": null}, {"@c": ".HitogataSelect", "jobIds": 7, "jobRefNames": ["DOG"]},
            {"@c": ".MakeItem", "needMaterials": [{"itemInfoId": 5, "num": 2, "name": "x"}]}]}]})");
    EXPECT_EQ(map->startX, 12);
    EXPECT_EQ(map->startY, 3);
    EXPECT_EQ(map->doors.at(0).type, 1);
    EXPECT_EQ(map->info.startDirection, Direction::DOWN);
    EXPECT_EQ(map->battles.at(0).enemies, (std::vector{1, 2}));
    EXPECT_FALSE(map->battles.at(0).enableEscape);
    // The second battle is an empty object, so it shows the default that the 0 in the first one
    // overrides.
    EXPECT_TRUE(map->battles.at(1).enableEscape);

    const Event& event = *map->events.at(0);
    // A hit area with nothing but x is incomplete and counts as none.
    EXPECT_FALSE(event.hitArea);
    EXPECT_EQ(event.script.at(0)->as<cmd::Battle>()->bgm, "bgm_battle.mp3");
    EXPECT_EQ(event.script.at(1)->as<cmd::HitogataSelect>()->jobRefNames.at(0), "DOG");
    EXPECT_EQ(event.script.at(2)->as<cmd::MakeItem>()->needMaterials.at(0).num, 2);
}

TEST_F(MapEventTest, ABadFileNamesThePlaceAndChangesNothing) {
    // Each text sets startX to 9 ahead of the bad part, so a reader that filled the map as it went
    // would leave the 9 behind.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"startX": 9, "events": [{}, {"script": [{"@c": ".Dance"}]}]})", "events[1].script[0]: unknown command"},
        {R"({"startX": 9, "rooms": [null]})", "rooms[0]: an object"},
        {R"({"startX": 9, "fogs": 3})", "fogs: a list"},
        {R"({"startX": 9, "info": {"layout": []}})", "info.layout: a number"},
    };
    for (const auto& [json, message] : cases) {
        MapEvent map;
        EXPECT_THAT([&] { MapEventUtil::fromJSON(parseJson(json, "test"), map); },
                    ThrowsMessage<FormatError>(HasSubstr(message)));
        // Still 0: the target map is touched only when the whole text has been read.
        EXPECT_EQ(map.startX, 0);
    }
}

/// Gives every plain value below `json` another one.
void changeAllValues(Json& json, int& counter) {
    // Works in place and walks into objects and lists. Strings stay as they are, which keeps the
    // "@c" tags valid. The shared counter makes every new number different, so two swapped fields
    // would show.
    for (Json& value : json) {
        if (value.is_structured()) changeAllValues(value, counter);
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_number()) value = ++counter;
        if (value.is_null()) value = fmt::format("文{}", ++counter);
    }
}

TEST_F(MapEventTest, EveryFieldOfEveryCommandSurvivesASave) {
    // Each kind named alone reads as that kind with its fields as they start, and is written with all of them.
    Json tags = Json::array();
    for (std::size_t kind = 0; kind < cmd::All::SIZE; ++kind)
        tags.push_back({{"@c", fmt::format(".{}", cmd::nameOf(kind))}});
    Json script =
        parseJson(MapEventUtil::toJson(*MapEventUtil::fromJSON({{"startupScript", tags}})), "test")["startupScript"];
    // Adding or removing a command kind changes this count. It guards the comparison below, which
    // would also pass on an empty script.
    ASSERT_EQ(script.size(), 105u);
    int counter = 1000;
    changeAllValues(script, counter);

    // The altered script is read, saved, loaded and written again. A field forgotten on the way
    // would return to its default and break the equality.
    const auto loaded = savedAndLoaded(*MapEventUtil::fromJSON({{"startupScript", script}}));
    EXPECT_EQ(parseJson(MapEventUtil::toJson(*loaded), "test")["startupScript"], script);
}

TEST_F(MapEventTest, IsSavedAsCompressedJsonWithTheScenesLastWord) {
    const auto map = mapFrom(R"({"fileName": "a.event", "events": [{"id": 4}], "startupScript": [{"@c": ".FadeIn"}]})");
    // An empty rectangle is written as null, as checked at the end.
    map->events[0]->hitArea = TileRect{};
    EXPECT_TRUE(savedAndLoaded(*map)->startupScript.at(0)->is<cmd::FadeIn>()) << "no scene shows the map yet";

    // The listener runs inside write, before the script is turned into JSON, so a scene can still
    // put its current state into the save.
    map->sigBeforeWrite.add(&owner, [&] { map->startupScript = makeScript(cmd::Animation{.id = 7}); });
    DataWriter writer;
    map->write(writer);
    const Bytes block = zlibUncompress(DataReader(writer.getByteArray()).readByteArray(), "test");
    // The block begins with a four-byte length that does not count itself: 100 bytes of JSON would
    // make a block of 104. The text starts right after it.
    EXPECT_EQ(ByteReader(block).readInt(), std::ssize(block) - 4);
    const std::string_view text = asText(block).substr(4);
    EXPECT_TRUE(text.starts_with("{\n  \"fileName\": \"a.event\""));
    const Json json = parseJson(text, "test");
    EXPECT_EQ(json.at("events")[0].at("hitArea"), nullptr);
    EXPECT_EQ(json.at("startupScript")[0].at("@c"), ".Animation");
}

TEST_F(MapEventTest, RoutesShareTheMapsSpots) {
    const auto map =
        savedAndLoaded(*mapFrom(R"({"spots": [{"x": 1, "name": "derived"}, {"x": 2, "town": {"name": "村"}}],
        "routes": [{"spots": [{"x": 2}, {"x": 9}]}, {"spots": [{"x": 1}, {"x": 2}]}, {"spots": [{"x": 2}, {"x": 1}]}]})"));
    const Spot& stage = *map->spots.at(0);
    const Spot& town = *map->spots.at(1);
    EXPECT_FALSE(stage.town);
    EXPECT_EQ(town.town->name, "村");
    // Route spots are matched to the map's own by position. Nothing lies at x 9, so that place
    // holds null and the route remains in the list.
    EXPECT_EQ(map->routes.at(0)->spots[1], nullptr);
    // Direction does not matter and the first match wins: routes[1] runs from stage to town, yet
    // it answers before routes[2], which runs the way asked.
    EXPECT_EQ(map->findRoute(town, stage), map->routes[1]);
    EXPECT_EQ(map->findRoute(town, town), nullptr);
    // The route with the unmatched spot does not touch the stage, so the other two remain.
    EXPECT_EQ(map->findRoutes(stage).size(), 2u);
}

TEST_F(MapEventTest, IndexesTheRoomsOfItsTileMapWhateverTheEntrySide) {
    const auto map = mapFrom(R"({"fromDirection": 0, "rooms": [
        {"x": 0, "rightRoute": {"exit": 4, "enableDirect": 0}}, {"x": 1}, {"x": 2, "mmInvisible": true}, {"x": 3},
        {"x": 4}, {"x": 1, "y": 1}]})");
    TmxMap tileMap;
    // Rooms are 9 by 9 tiles, and partial ones do not count: 44 / 9 gives 4 columns and 17 / 9
    // gives 1 row. The rooms at x 4 and at y 1 fall outside and are dropped.
    tileMap.width = 44;
    tileMap.height = 17;
    map->init(tileMap);
    EXPECT_EQ(map->rooms.size(), 4u);
    std::vector<int> reachTypes;
    for (int column = 0; column < 5; ++column) reachTypes.push_back(map->getReachType(column, 0));
    // The list has five columns for four rooms: asking beyond the last one is allowed and gives
    // the same answer as columns 2 and 3.
    EXPECT_EQ(reachTypes, (std::vector{2, 0, 1, 1, 1}));
    EXPECT_EQ(map->getRoomByPoint(14, 8), map->rooms[1]);

    // This file name makes the lookup use larger rooms. In 9 by 9 rooms the point (27, 20) would
    // lie in column 3, row 2, but here it falls in the second room.
    map->fileName = "world.stage";
    const RoomPtr second = map->rooms[1];
    map->rooms.clear();
    // The rooms list is empty now, so rebuilding the index would lose the room that is expected
    // below.
    map->init(tileMap);
    EXPECT_EQ(map->getRoomByPoint(27, 20), second) << "the first index stays";
}

TEST_F(MapEventTest, AnExitIsOpenOnlyFromTheSidesOfItsMask) {
    const Room room{
        .x = 1, .y = 2, .upRoute{.exit = 3}, .downRoute{.exit = 4}, .rightRoute{.exit = 5, .enableDirect = 0b0010}};
    // Room (1, 2) begins at tile (9, 18). The exit number counts along the wall: up gives 9 + 3 =
    // 12 in the first row, down 9 + 4 = 13 in the last row, 26, and right 18 + 5 = 23 in the last
    // column, 17.
    EXPECT_EQ(room.getExit(Direction::UP, Direction::LEFT), (PointInt{12, 18}));
    EXPECT_EQ(room.getExit(Direction::DOWN, Direction::LEFT), (PointInt{13, 26}));
    EXPECT_EQ(room.getExit(Direction::RIGHT, Direction::UP), (PointInt{17, 23}));
    // NONE as the entry side passes whatever the mask says, while LEFT is stopped by it. A side
    // without a route has no exit at all.
    EXPECT_TRUE(room.getExit(Direction::RIGHT, Direction::NONE));
    EXPECT_FALSE(room.getExit(Direction::RIGHT, Direction::LEFT));
    EXPECT_FALSE(room.getExit(Direction::LEFT, Direction::NONE));
    EXPECT_FALSE(room.getExit(Direction::NONE, Direction::NONE));
}

TEST_F(MapEventTest, FoundTreasuresAreSavedWithoutTheirPictures) {
    GetTreasures found;
    found.add("a", {.id = 1, .x = 2, .y = 3, .treasureType = 1, .money = 6, .crystal = 7, .pictType = 4, .imageId = 9});
    // Written out by hand because the order of the fields is the save format, and a change would
    // make existing saves unreadable. The imageId of 9 appears nowhere in it.
    DataWriter expected;
    expected.writeInt(1);
    expected.writeUTF("a");
    for (const int number : {1, 1, 2, 3}) expected.writeInt(number);
    expected.writeUTF("");
    for (const int number : {4, 1, 6, 7}) expected.writeInt(number);
    DataWriter writer;
    found.write(writer);
    EXPECT_EQ(writer.getByteArray(), expected.getByteArray());

    const auto loaded = DataReader(writer.getByteArray()).read<GetTreasures>();
    EXPECT_EQ(loaded.getAllTreasures().at(0).money, 6);
    EXPECT_TRUE(loaded.isContains("a", 1));
    EXPECT_FALSE(loaded.isContains("a", 2));
    // A map without finds gives null, not an empty list.
    EXPECT_EQ(loaded.getTreasures("b"), nullptr);
}

class MapLoadingTest : public FrameworkTest {
protected:
    // Sends every installed path to a directory of this test, which has to exist before put can
    // write there.
    MapLoadingTest() { single<Disk>().installDirectory = _install.path(); }

    void put(std::string_view name, std::string_view text) { Files::writeText(Files::installed(name), text); }

    template <class T>
    T settled(Future<T> future) {
        // A load is never complete at once, not even for a cached map, so callers can rely on one
        // behaviour. The clock has to move before the value may be taken.
        EXPECT_FALSE(future.isCompleted());
        advance(0.1);
        return future.value();
    }

private:
    TemporaryDirectory _install;
};

TEST_F(MapLoadingTest, OnlyTheLatestWorldMapIsCached) {
    for (const char* name : {"_event/a.event", "_event/a.stage", "_event/b.stage"})
        put(name, R"({"battles": [{}, {}]})");
    const auto load = [&](const char* name) { return settled(MapEventUtil::loadEvent(name)); };

    const MapEventPtr field = load("a.event");
    EXPECT_EQ(field->fileName, "a.event");
    EXPECT_EQ(field->battleCount, 2);
    // An ".event" map is built anew on each load, so changes made during play do not leak into the
    // next visit.
    EXPECT_NE(load("a.event"), field);

    const MapEventPtr world = load("a.stage");
    EXPECT_EQ(load("a.stage"), world);
    // There is room for one ".stage" map: loading b pushes out a, and the next load of a builds a
    // new object.
    load("b.stage");
    EXPECT_NE(load("a.stage"), world);

    put("_tmx/a.tmx", "<map width='3'/>");
    const auto tiles = settled(MapEventUtil::loadTmx("a.tmx", true));
    // Loading without the cache flag gives a separate map and leaves the cached one in place, as
    // the next line shows.
    EXPECT_NE(settled(MapEventUtil::loadTmx("a.tmx", false)), tiles);
    EXPECT_EQ(settled(MapEventUtil::loadTmx("a.tmx", true)), tiles);
    MapEventUtil::clearCache();
    EXPECT_NE(settled(MapEventUtil::loadTmx("a.tmx", true)), tiles);
}

TEST_F(MapLoadingTest, AFailureNamesTheFile) {
    // One file exists but has a command without a kind, and the other is not there at all. Both
    // errors arrive through the future and not as an exception from loadEvent.
    put("_event/bad.stage", R"({"startupScript": [{}]})");
    for (const std::string name : {"bad.stage", "missing.event"}) {
        const auto loading = MapEventUtil::loadEvent(name);
        advance(0.1);
        ASSERT_TRUE(loading.isFailed());
        EXPECT_THAT(loading.failure().message(), HasSubstr(name));
    }
}

}  // namespace
}  // namespace game
