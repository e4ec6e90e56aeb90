#include "game/assets/CommonAssets.h"
#include "game/display/fog/MapFogLayer.h"
#include "game/display/map/objects/Character.h"
#include "game/model/flag/FlagId.h"
#include "game/model/util/Path.h"
#include "game/scenes/routing/StoryRoutes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

using testing::Each;
using testing::HasSubstr;

/// A file of the install, damaged after the boot has checked it, as a packager who rebuilt the list would leave it.
struct Damage {
    const char* name;
    std::function<Bytes(Bytes)> damage;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

const Damage ZEROS{"zeros", [](Bytes bytes) { return Bytes(bytes.size(), 0); }};

const Damage DAMAGES[] = {
    ZEROS,
    {"half",
     [](Bytes bytes) {
         bytes.resize(bytes.size() / 2);
         return bytes;
     }},
    {"sprinkled",
     [](Bytes bytes) {
         for (std::size_t i = 7; i < bytes.size(); i += 97) bytes[i] ^= 0x5A;
         return bytes;
     }},
    {"random", randomised},
    {"huge", claimingHugeSize},
};

class UnloadableNoticeTest : public FieldMapTest {
protected:
    UnloadableNoticeTest() {
        // The companion's portrait in the header is cut from the battle background.
        record().gflags.set(FlagId::EXIST_PIRUKE);
    }

    /// Damages the file, and enters the sketched forest.
    void playDamaged(const std::string& file, const Damage& damage = ZEROS) {
        install.emplace(file, damage.damage(Files::read(Files::installed(file))));
        play();
        advance(1);
    }

    /// The player is told of the file once, and plays on when the message is closed.
    void expectToldOnce(const std::string& file, const std::string& shotName) {
        shot("unloadable-" + shotName);
        EXPECT_TRUE(phone().shows("ゲームのファイルを読み込めませんでした")) << file;
        EXPECT_TRUE(phone().shows(file));
        EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr(FilePath(file).filename().string())));
        phone().tap("OK");
        advance(2);
        EXPECT_FALSE(phone().shows(file));
        EXPECT_EQ(&scene(), $o()->container()->currentScene());
        EXPECT_TRUE(phone().waitUntil([] { return scene().touchable() && controller().playable(); }, 5));
    }

    /// The map's notice names `file`, and is gone once closed.
    void expectMapToldAndClosed(const std::string& file) {
        EXPECT_TRUE(phone().shows("マップを読み込めませんでした"));
        EXPECT_TRUE(phone().shows(file));
        EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr(file)));
        phone().tap("OK");
        advance(3);
        EXPECT_FALSE(phone().shows("読み込めませんでした"));
    }

    std::optional<DamagedInstall> install;
    const LogCapture log;
};

class DamagedBattleBackgroundTest : public UnloadableNoticeTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedBattleBackgroundTest, TheStageGoesOnWithoutItAndSaysSo) {
    playDamaged("img/battle_bg_forest.png", GetParam());
    expectToldOnce("img/battle_bg_forest.png", std::string("battle-bg-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedBattleBackgroundTest, testing::ValuesIn(DAMAGES),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(UnloadableNoticeTest, TheMapPlaysOnWithoutTheFogThatDriftsOverItAndSaysSo) {
    playDamaged("img/fog_nature_fine.png");
    EXPECT_FALSE(as<MapFogLayer>(scene().map->fogLayer())->screenFog());
    expectToldOnce("img/fog_nature_fine.png", "screen-fog");
}

TEST_F(UnloadableNoticeTest, TheMapPlaysOnWithoutItsMusicAndSaysSo) {
    sketched->info.sound = "bgm_forest.mp3";
    playDamaged("sound/bgm_forest.mp3");
    expectToldOnce("sound/bgm_forest.mp3", "music");
}

TEST_F(UnloadableNoticeTest, AScriptsSoundIsLeftOutAndTheScriptGoesOn) {
    addEvent(1, {0, 0}, BootCondition::AUTO,
             makeScript(cmd::SePlay{.sound = "se_door.mp3"}, cmd::GFlagOn{601}, cmd::EventErase{}));
    playDamaged("sound/se_door.mp3");
    EXPECT_TRUE(record().gflags.get(601));
    expectToldOnce("sound/se_door.mp3", "sound-effect");
}

TEST_F(UnloadableNoticeTest, AnAnimationWithoutItsBundleIsLeftOutAndTheScriptGoesOn) {
    addEvent(1, {0, 0}, BootCondition::AUTO,
             makeScript(cmd::Animation{.fileName = "map.zip", .timelineName = "kirakira", .life = 1, .id = 3},
                        cmd::GFlagOn{601}, cmd::EventErase{}));
    playDamaged("effect/map.zip");
    EXPECT_TRUE(record().gflags.get(601));
    expectToldOnce("effect/map.zip", "animation");
}

TEST_F(UnloadableNoticeTest, ABundleWithoutTheTimelineThatAScriptPlaysIsNamedAndTheScriptGoesOn) {
    addEvent(1, {0, 0}, BootCondition::AUTO,
             makeScript(cmd::Animation{.fileName = "map.zip", .timelineName = "kirakira", .life = 1, .id = 3},
                        cmd::GFlagOn{601}, cmd::EventErase{}));
    // Another bundle of the install, sound but for this map's timelines.
    install.emplace("effect/map.zip", Files::read(Files::installed("effect/emotion.zip")));
    play();
    advance(1);
    EXPECT_TRUE(record().gflags.get(601));
    expectToldOnce("effect/map.zip", "timeline");
}

TEST_F(UnloadableNoticeTest, AFigureThatNoSheetHoldsIsLeftOutAndItsEventFileNamed) {
    // As a damaged event file would have it.
    addEvent(1, {1, 1}, BootCondition::TALK, {}, 2147483647);
    play();
    advance(1);
    expectToldOnce(Path::getEventFilePath(sketched->fileName), "figure");
}

/// A figure past the end of its sheet, though within what a sheet could hold: as when another, smaller picture has
/// taken the sheet's place.
struct LackedFigure {
    const char* name;
    int imageId;
    bool fromObjectSheet;
    const char* sheet;

    friend void PrintTo(const LackedFigure& figure, std::ostream* out) { *out << figure.name; }
};

class LackedFigureTest : public UnloadableNoticeTest, public testing::WithParamInterface<LackedFigure> {};

TEST_P(LackedFigureTest, NamesTheSheetThatLacksItNotTheEventFile) {
    const LackedFigure& figure = GetParam();
    const TexturePtr sheet =
        figure.fromObjectSheet ? CommonAssets::instance()->objTexture() : CommonAssets::instance()->charaTexture();
    // Past the sheet of the install, and not by much.
    ASSERT_FALSE(SheetCell::ofImage(sheet, figure.imageId).getImage());
    ASSERT_TRUE(SheetCell::ofImage(sheet, figure.imageId).fitsAnySheet());
    addEvent(1, {1, 1}, BootCondition::TALK, {}, figure.imageId).objTexture = figure.fromObjectSheet;
    play();
    advance(1);
    EXPECT_FALSE(phone().shows(Path::getEventFilePath(sketched->fileName)));
    expectToldOnce(figure.sheet, std::string("lacked-figure-") + figure.name);
}

TEST_F(UnloadableNoticeTest, AnEffectOnAFigureThatItsSheetLacksNamesTheSheetAlone) {
    // Its figure is past the character sheet, and a script lights it up.
    addEvent(1, {1, 1}, BootCondition::TALK, {}, 400);
    addEvent(2, {0, 0}, BootCondition::AUTO, makeScript(cmd::Generic{"bright_chara_ready1"}, cmd::EventErase{}));
    play();
    advance(1);
    EXPECT_FALSE(phone().shows(Path::getEventFilePath(sketched->fileName)));
    defects.clear();  // The script's own, which names the event that shows no figure.
    expectToldOnce("img/chara_velquin.png", "lacked-figure-lit");
}

INSTANTIATE_TEST_SUITE_P(Sheets, LackedFigureTest,
                         testing::Values(LackedFigure{"characters", 400, false, "img/chara_velquin.png"},
                                         LackedFigure{"objects", 200, true, "img/obj.png"}),
                         [](const testing::TestParamInfo<LackedFigure>& info) { return std::string(info.param.name); });

TEST_F(UnloadableNoticeTest, AScriptThatAsksForWhatIsNotThereNamesItsEventFile) {
    addEvent(1, {0, 0}, BootCondition::AUTO, makeScript(cmd::ItemOn{.item = "no_such_item"}, cmd::EventErase{}));
    play();
    advance(1);
    expectToldOnce(Path::getEventFilePath(sketched->fileName), "script");
}

TEST_F(UnloadableNoticeTest, AStageGoesOnWithoutASharedBundleWhoseEffectsEndAtOnce) {
    AnimLocator::dispose();
    install.emplace("effect/effect.zip", Bytes(64, 0));
    const Future<> loaded = AnimLocator::load();
    advance(0.5);
    ASSERT_TRUE(loaded.isCompleted() && !loaded.isFailed());
    shot("unloadable-shared-bundle");
    EXPECT_TRUE(phone().shows("effect/effect.zip"));
    phone().tap("OK");

    const auto effect = platform::Stage::current().addChild(AnimLocator::effectAnim()->createExAnimClip("fire"));
    const Future<> played = effect->playOnce();
    advance(0.2);
    EXPECT_TRUE(played.isCompleted());
    EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr("effect")));
    play();
    EXPECT_TRUE(phone().waitUntil([] { return scene().touchable() && controller().playable(); }, 5));
}

/// A map that a warp leads to, and one of its files that cannot be read.
struct MapDamage {
    const char* name;
    const char* file;

    friend void PrintTo(const MapDamage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedMapTest : public UnloadableNoticeTest, public testing::WithParamInterface<MapDamage> {
protected:
    /// A map of tiles of its own, which no map that is shown holds, with the file of the parameter damaged; the game
    /// plays on the world map. The damaged file.
    std::string damageTheCellar() {
        const MapEventPtr cellar = maps.draw("cellar", SketchedMaps::openGround(1), "mountain");
        maps.install(*cellar);
        play();
        const std::string file = GetParam().file;
        install.emplace(file, Bytes(64, 0));
        return file;
    }
};

TEST_P(DamagedMapTest, LeadsBackToTheWorldMapNamingTheFileInOneMessage) {
    const std::string file = damageTheCellar();
    const Future<> warp = scene().warp({.event = "cellar.event", .x = 1, .y = 1});
    advance(3);
    shot(std::string("unloadable-map-") + GetParam().name);

    EXPECT_TRUE(warp.isFailed());
    expectMapToldAndClosed(file);
    EXPECT_TRUE(scene().isWorldMap());
}

TEST_P(DamagedMapTest, IsToldAgainEachTimeThePlayerGoesThereAgain) {
    // As a player who takes the same door again, or starts the same stage again, goes there.
    const std::string file = damageTheCellar();
    scene().warp({.event = "cellar.event", .x = 1, .y = 1});
    advance(3);
    expectMapToldAndClosed(file);
    ASSERT_TRUE(scene().isWorldMap());

    for (int again = 1; again <= 2; ++again) {
        const Future<> warp = scene().warp({.event = "cellar.event", .x = 1, .y = 1});
        advance(3);
        EXPECT_TRUE(warp.isFailed()) << again;
        shot(std::string("unloadable-map-again-") + GetParam().name);
        expectMapToldAndClosed(file);
        EXPECT_TRUE(scene().isWorldMap()) << again;
        EXPECT_TRUE(phone().waitUntil([] { return scene().touchable() && controller().playable(); }, 5)) << again;
    }
}

TEST_F(UnloadableNoticeTest, AMapThatAScriptWarpsToIsNamedAloneNotTheEventFileOfTheScript) {
    const MapEventPtr cellar = maps.draw("cellar", SketchedMaps::openGround(1), "mountain");
    maps.install(*cellar);
    addEvent(1, {0, 0}, BootCondition::AUTO, makeScript(cmd::Warp{.event = "cellar.event", .x = 1, .y = 1}));
    const std::string file = "_tmx/cellar.tmx";
    install.emplace(file, Bytes(64, 0));
    play();
    advance(3);

    expectMapToldAndClosed(file);
    EXPECT_FALSE(phone().shows(Path::getEventFilePath(sketched->fileName)));
}

TEST_F(UnloadableNoticeTest, AMapWithAnEventWhereNoTileIsLeadsBackToTheWorldMapNamingItsFile) {
    // As the numbers of a damaged event file would have it, past any tile that the party could reach.
    const MapEventPtr cellar = maps.draw("cellar", SketchedMaps::openGround(1), "mountain");
    cellar->events.push_back(std::make_shared<Event>(Event{.id = 7, .x = 2147483647, .y = 1, .boot = "TALK"}));
    maps.install(*cellar);
    play();
    const Future<> warp = scene().warp({.event = "cellar.event", .x = 1, .y = 1});
    advance(3);

    EXPECT_TRUE(warp.isFailed());
    EXPECT_TRUE(phone().shows("_event/cellar.event"));
    EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr("cellar")));
    phone().tap("OK");
    advance(3);
    EXPECT_TRUE(scene().isWorldMap());
}

TEST_F(UnloadableNoticeTest, ACastleSceneThatCannotBeLoadedIsToldOnceAndTheWorldMapAnswers) {
    // Due once its stage is cleared, and called for again by the world map on each arrival until its flag is set.
    record().addClearStageCount(6);
    play();
    install.emplace("_event/demo_maou_castle01.event", Bytes(64, 0));
    TransitionSceneUtil::startNextMaouDemo();
    advance(3);
    ASSERT_TRUE(phone().shows("_event/demo_maou_castle01.event"));
    phone().tap("OK");
    advance(5);
    shot("unloadable-castle-scene");
    EXPECT_FALSE(phone().shows("読み込めませんでした"));
    EXPECT_TRUE(scene().isWorldMap());
    EXPECT_THAT(std::exchange(defects, {}), Each(HasSubstr("demo_maou_castle01")));
    // Nor is it due when the world map of its area next calls for it.
    EXPECT_FALSE(StoryRoutes::getNextMaouDemoEvent());
}

/// A map that reads as a tile map but cannot be drawn, or is another place's.
struct WrongMap {
    const char* name;
    /// The file that is replaced, and the one that the player is told of.
    const char* file;
    std::function<Bytes(std::string)> replace;
    /// Another file that may be the one to blame, which the player is told of as well.
    const char* alsoTold = nullptr;

    friend void PrintTo(const WrongMap& wrong, std::ostream* out) { *out << wrong.name; }
};

Bytes mapReplaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    if (at != text.npos) text.replace(at, from.size(), to);
    return Bytes(text.begin(), text.end());
}

const WrongMap WRONG_MAPS[] = {
    // As a picture of fewer tiles in the set's place would have it: the map or the picture may be at fault.
    {"tile_past_the_set", "_tmx/cellar.tmx",
     [](std::string tmx) { return mapReplaced(std::move(tmx), R"(<tile gid="0"/>)", R"(<tile gid="4000"/>)"); },
     "_tmxImg/mountain.png"},
    // One letter of the attribute's name in the other case: the set names no picture at all.
    {"tile_set_without_its_picture", "_tmx/cellar.tmx",
     [](std::string tmx) { return mapReplaced(std::move(tmx), R"(<image source=)", R"(<image sourcE=)"); }},
    // One letter of the picture's name in the other case: the map names a picture that the install lacks, as it
    // would if the picture were gone.
    {"tile_set_naming_a_picture_the_install_lacks", "_tmx/cellar.tmx",
     [](std::string tmx) {
         return mapReplaced(std::move(tmx), R"(source="mountain.png")", R"(source="mountain.pNg")");
     },
     "_tmxImg/mountain.pNg"},
    // Likewise in a layer's encoding, which the reader knows no more, or in the name of its attribute, when the
    // layer's cells are text that the reader does not look at: the layer has no rows.
    {"layer_of_an_unknown_encoding", "_tmx/cellar.tmx",
     [](std::string tmx) { return mapReplaced(std::move(tmx), "<data>", R"(<data encoding="bAse64">)"); }},
    {"layer_of_text_without_its_encoding", "_tmx/cellar.tmx",
     [](std::string tmx) {
         const std::size_t from = tmx.find("<data>");
         const std::string cells = tmx.substr(from, tmx.find("</data>") - from);
         return mapReplaced(std::move(tmx), cells, R"(<data encodiNg="base64">AQAAAA==)");
     }},
    // Likewise in the map's own size, which leaves it without a row of tiles.
    {"map_without_its_height", "_tmx/cellar.tmx",
     [](std::string tmx) {
         return mapReplaced(std::move(tmx), R"(<map width="9" height=)", R"(<map width="9" heigHt=)");
     }},
    {"negative_firstgid", "_tmx/cellar.tmx",
     [](std::string tmx) { return mapReplaced(std::move(tmx), R"(firstgid="1")", R"(firstgid="-3")"); }},
    {"tile_size_zero", "_tmx/cellar.tmx",
     [](std::string tmx) {
         return mapReplaced(std::move(tmx), R"(name="mountain" tilewidth="24" tileheight="24")",
                            R"(name="mountain" tilewidth="0" tileheight="0")");
     }},
    {"one_pixel_tile_picture", "_tmxImg/mountain.png",
     [](const std::string&) { return platform::Bitmap(1, 1, 0xFF808080).encodePng(); }},
    {"another_places_map", "_tmx/cellar.tmx",
     [](const std::string&) { return Files::read(Files::installed("_tmx/stage1_1.tmx")); }},
};

class WrongMapTest : public UnloadableNoticeTest, public testing::WithParamInterface<WrongMap> {};

TEST_P(WrongMapTest, LeadsBackToTheWorldMapNamingTheFileEachTime) {
    const MapEventPtr cellar = maps.draw("cellar", SketchedMaps::openGround(1), "mountain");
    maps.install(*cellar);
    play();
    const WrongMap& wrong = GetParam();
    const std::string tmx = Files::readText(Files::installed("_tmx/cellar.tmx"));
    // Its last layer, above the party, is empty.
    install.emplace(wrong.file, wrong.replace(tmx));
    // And again, as the player who starts the same stage again goes there.
    for (int time = 1; time <= 2; ++time) {
        const Future<> warp = scene().warp({.event = "cellar.event", .x = 1, .y = 1});
        advance(3);
        if (time == 1) shot(std::string("wrong-map-") + wrong.name);

        EXPECT_TRUE(warp.isFailed()) << time;
        EXPECT_TRUE(phone().shows("マップを読み込めませんでした")) << time;
        EXPECT_TRUE(phone().shows(wrong.file)) << time;
        if (wrong.alsoTold) EXPECT_TRUE(phone().shows(wrong.alsoTold)) << time;
        phone().tap("OK");
        advance(3);
        EXPECT_FALSE(phone().shows("読み込めませんでした")) << time;
        EXPECT_TRUE(scene().isWorldMap()) << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, WrongMapTest, testing::ValuesIn(WRONG_MAPS),
                         [](const testing::TestParamInfo<WrongMap>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Files, DamagedMapTest,
                         testing::Values(MapDamage{"event", "_event/cellar.event"}, MapDamage{"tmx", "_tmx/cellar.tmx"},
                                         MapDamage{"tiles", "_tmxImg/mountain.png"}),
                         [](const testing::TestParamInfo<MapDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
