/*
 * Drives a sketched field map through real frames and checks the fog drawn over it: which atlas is
 * chosen, where lights appear, how mist drifts and slides, and what the opening and the castle add
 * on a signal. Each test sets `sketched`, and where needed the record, before play(), which builds
 * the scene that the helpers then look into. Several tests end by taking the fog away, since
 * atlas, scene scale and scene position have to return to their resting state.
 */
#include "game/assets/Atlases.h"
#include "game/command/hooks/Generic.h"
#include "game/display/fog/MapFogLayer.h"
#include "game/display/screenFog/ScreenFogChoice.h"
#include "game/model/stage/Stage.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

class FogTest : public FieldMapTest {
protected:
    static MapFogLayer& fogLayer() { return *as<MapFogLayer>(scene().map->fogLayer()); }
    // Dereferences both the screen fog and its spawner, so call it only while both exist. Tests
    // that expect either to be null check the pointer itself.
    static DriftImageSpawner& spawner() { return *fogLayer().screenFog()->spawner(); }
    static int frontLights() { return as<Sprite>(fogLayer().getChildAt(2))->numChildren(); }
};

TEST_F(FogTest, TheEventFileWinsOverTheStageAndThatOverTheLayoutAndTheTiles) {
    struct Case {
        const char *file, *stageFog, *layout, *image;
        CountedAtlas* atlas;
    };
    // Each row takes away the source that won before it. "stage6_6.event" beats the stage's
    // "fine"; with "a.event" the stage's fog decides; an unknown stage fog falls through to the
    // layout, then to the tile image; with no match left the result is null.
    const Case cases[] = {
        {"stage6_6.event", "fine", "maou_castle5.tmx", "ice.png", &Atlas_fog_strong_wind::counted()},
        {"a.event", "ghost_sea", "maou_castle5.tmx", "ice.png", &Atlas_fog_nature_dark::counted()},
        {"a.event", "unknown", "maou_castle5.tmx", "ice.png", &Atlas_fog_maou_castle_5f::counted()},
        {"a.event", "", "a.tmx", "ice.png", &Atlas_fog_ice_cave::counted()},
        {"a.event", "", "a.tmx", "town.png", nullptr},
    };
    for (const Case& row : cases) {
        Stage stage({});
        stage.fog = row.stageFog;
        sketched->fileName = row.file;
        sketched->info.layout = row.layout;
        const auto fog = createScreenFog(*sketched, &stage, row.image);
        EXPECT_EQ(fog ? &fog->look.atlas() : nullptr, row.atlas) << row.file << " " << row.stageFog << " " << row.image;
    }
}

TEST_F(FogTest, LightsExistOnlyInViewAndGoWithTheSetting) {
    SketchedMaps::Sketch sketch = SketchedMaps::openGround(3);
    sketch[1][1] = sketch[2][2] = sketch[1][22] = '*';
    sketched = maps.draw("cave", sketch, "dokutsu");
    sketched->fogs = {{2, 2, FogItem::TYPE_CASTLE_LEFT}, {2, 2, FogItem::TYPE_LIGHT}, {3, 3, 9}};
    play();
    EXPECT_EQ(frontLights(), 3);
    // Column 22 lies in the third room of nine columns, so its light is counted only after this
    // warp, and those of the first room are gone.
    finish(scene().warp({.event = "cave.event", .x = 22, .y = 4}));
    EXPECT_EQ(frontLights(), 1);

    scene().map->removeFogLayer();
    EXPECT_FALSE(Atlas_fog_cave::assets());

    record().enableFog = false;
    play();
    EXPECT_EQ(frontLights(), 0);
    EXPECT_FALSE(fogLayer().screenFog());
}

TEST_F(FogTest, MistSlidesByAQuarterOfARoomChangeAndThenDriftsOn) {
    sketched = maps.draw("town1_meefa", SketchedMaps::openGround(2));
    play({.x = 8, .y = 4});
    EXPECT_THAT(spawner().driftingImages().size(), testing::AllOf(testing::Ge(8), testing::Le(10)));
    const auto patches = spawner().driftingImages();
    // The rightmost patch has the most way to go before the slide to the left could carry it out.
    const Ref<DriftImage> patch = *std::ranges::max_element(patches, {}, &DriftImage::x);
    const double before = patch->x();

    finish(events().moveRoom(Direction::RIGHT));
    // A room is 324 wide on screen, so a quarter of the change is 81, to the left.
    EXPECT_NEAR(patch->x() - before, -324.0 / 4, 1);
    EXPECT_LE(spawner().driftingImages().size(), 12);
    const double after = patch->x();
    advance(0.5);
    EXPECT_THAT(std::abs(patch->x() - after), testing::AllOf(testing::Gt(1), testing::Lt(8)));

    // Another scene on top has to halt the drift: x stays exactly the same for a second.
    enter<Scene>();
    const double covered = patch->x();
    advance(1);
    EXPECT_EQ(patch->x(), covered);
}

TEST_F(FogTest, DriftingImagesAreReused) {
    const auto sky = $o()->topLayer()->addChild(make<Sprite>());
    const auto spawner = make<DriftImageSpawner>(sky, Rectangle{0, 0, 100, 100});
    spawner->textures = {Texture::fromColor(4, 4)};
    spawner->settings = {.maxImageNum = 3, .firstNum = 0, .spawnMinInterval = 0, .speedX = {200, 200}};
    spawner->start();

    // Gathers every image seen over 300 frames; images made anew instead of reused would push the
    // count past the limit of 3.
    std::set<Ref<DriftImage>> seen;
    for (int frames = 0; frames < 300; ++frames) {
        frame();
        seen.insert(spawner->driftingImages().begin(), spawner->driftingImages().end());
    }
    EXPECT_EQ(seen.size(), 3);
    spawner->stop();
    advance(1);
    EXPECT_EQ(sky->numChildren(), 0);
}

TEST_F(FogTest, TheOpeningsDaylightGivesWayToTheFire) {
    sketched = maps.draw("opening_meefa", SketchedMaps::openGround(1));
    play();
    Generic::sigFire().dispatch();
    // The second dispatch must not stack another overlay on the first.
    Generic::sigFire().dispatch();
    advance(1.1);
    const auto* overlays = as<Sprite>(fogLayer().getChildAt(1));
    ASSERT_EQ(overlays->numChildren(), 1);
    EXPECT_EQ(overlays->getChildAt(0)->alpha(), 1);
}

TEST_F(FogTest, TheCastleShakesAndRainsRocksUntilItsFogIsRemoved) {
    sketched = maps.draw("maou_castle5", SketchedMaps::openGround(1), "mao_castle");
    play();
    EXPECT_FALSE(fogLayer().screenFog()->spawner());
    Generic::sigFallPlate().dispatch();
    advance(1);
    EXPECT_GT(spawner().driftingImages().size(), 3);
    EXPECT_GT(scene().scale(), 1);

    scene().map->removeFogLayer();
    advance(0.1);
    // The shaking works on the scene itself, so removing the fog has to restore scale and position
    // as well.
    EXPECT_EQ(scene().scale(), 1);
    EXPECT_EQ(scene().position(), Point{});
}

}  // namespace

}  // namespace game
