/*
 * Checks what the field map draws and where: scrolling, culling, figures, animations, filters,
 * ripples and the mini map. Some tests build a single display object and feed it tiles or time;
 * others call play() and look at the whole scene. The numbers rest on tiles of 24 that the map
 * shows at 1.5 times their size, so 36 on screen. Time passes only through advance() and finish(),
 * which makes the moments between two checks exact.
 */
#include "game/display/anim/ExAnimClip.h"
#include "game/display/map/TileLayer.h"
#include "game/display/map/effects/TouchEffect.h"
#include "game/display/map/objects/TreasureMapObject.h"
#include "game/scenes/map/MiniMap.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

using MapViewTest = FieldMapTest;

TEST_F(MapViewTest, ScrollsWithinTheContentAndDrawsOnlyTheTilesInView) {
    const auto large = maps.draw("large", SketchedMaps::openGround(3, 3));
    const auto map = make<Map>(320, 400);
    finish(map->load(large, large->info.layout, false));

    // 320 / 36 and 400 / 36 round up to 9 and 12 tiles. One more column and row are drawn, so that
    // a view scrolled by part of a tile has no gap.
    const TileRect view = map->visibleTileRect();
    EXPECT_EQ((std::array{view.x, view.y, view.width, view.height}), (std::array{0, 0, 9, 12}));
    EXPECT_EQ(as<TileLayer>(map->mapContainer->getChildAt(0))->numQuads(), 10 * 13);
    EXPECT_EQ(map->mapContainer->getChildIndex(map->eventLayer), 3) << "below the last of three tile layers";

    // The argument is in map units, the result in screen units. The middle, 324, is 486 on screen,
    // and 160 - 486 = -326 centres it. At the corners the result is clamped: the content is 27 *
    // 36 = 972 wide, and 320 - 972 = -652.
    EXPECT_EQ(map->getScrollPoint({0, 0}), (Point{0, 0}));
    EXPECT_EQ(map->getScrollPoint({324, 324}), (Point{-326, -286}));
    EXPECT_EQ(map->getScrollPoint({648, 648}), (Point{-652, -572}));
    EXPECT_EQ(Map::convertImagePath("_tmx/a/b.tmx", "../c/d.png"), "_tmx/c/d.png");
}

TEST_F(MapViewTest, HidesFiguresBeyondAMarginRoundTheView) {
    const auto layer = make<ObjectLayer>();
    const auto figure = layer->addChild(make<EmptyCharacter>());
    figure->event = std::make_shared<Event>();
    layer->updateLayer({10, 10, 9, 9});
    EXPECT_FALSE(figure->visible());
    // The view covers tiles 10 to 18 both ways. The margin is two columns at the sides (8 to 20)
    // and three rows above and below (7 to 21).
    const std::pair<PointInt, bool> cases[] = {{{8, 10}, true},  {{7, 10}, false}, {{10, 7}, true},
                                               {{10, 6}, false}, {{20, 10}, true}, {{21, 10}, false},
                                               {{10, 21}, true}, {{10, 22}, false}};
    for (const auto& [tile, shown] : cases) {
        figure->setTile(tile);
        layer->cull(figure);
        EXPECT_EQ(figure->visible(), shown) << tile.x << ", " << tile.y;
    }
}

TEST_F(MapViewTest, ACharacterTurnsAlongTheLongerAxisUnlessItIsFixed) {
    const auto character = make<Character>(SheetCell::onCharacterSheet(0, 0), true, Direction::UP);
    character->setDirection(Direction::DOWN);
    character->setAnimationState(1);
    // The figure was made fixed, so setDirection(DOWN) changed nothing; animation state 1 gives
    // the suffix 2.
    EXPECT_EQ(character->toEventDirection(), "UP2");

    character->fixed = false;
    const auto other = make<EmptyCharacter>();
    // A tie such as (2, 2) goes to the horizontal axis. On (0, 0) the figure turns to RIGHT
    // instead of keeping the UP of the case before.
    for (const auto& [tile, facing] :
         {std::pair{PointInt{2, 2}, Direction::RIGHT}, {{-1, -3}, Direction::UP}, {{0, 0}, Direction::RIGHT}}) {
        other->setTile(tile);
        character->look(other);
        EXPECT_EQ(character->direction(), facing);
    }

    character->startBehindGhost($o()->juggler(), 22, 21);
    advance(0.7);
    EXPECT_EQ(character->numQuads(), 2);
    EXPECT_EQ(character->height(), 24);
}

TEST_F(MapViewTest, ASparkleStaysInSightAndTappableBetweenItsTwinkles) {
    const auto sparkle = make<TreasureMapObject>(true, Direction::DOWN);
    sparkle->startAnimation($o()->juggler());
    EXPECT_EQ(sparkle->numQuads(), 1);
    advance(1);
    EXPECT_EQ(sparkle->numQuads(), 1) << "a find that vanished would seem to bar its tile for nothing";
    EXPECT_EQ(sparkle->bounds(), (Rectangle{0, 0, 24, 24}));
    // waitUntil gives false when its time runs out, so this passes only if the quad count stays at
    // 1 throughout.
    EXPECT_FALSE(phone().waitUntil([&] { return sparkle->numQuads() != 1; }, 8)) << "through a whole twinkle";
}

TEST_F(MapViewTest, AnimationsAreAlignedInTheirCellAndRestartWithTheLifeThatIsLeft) {
    play();
    Map& map = *scene().map;
    finish(map.playAnimation({.fileName = "emotion.zip",
                              .timelineName = "effect_heart",
                              .scale = 200,
                              .x = 2,
                              .y = 3,
                              .vAlign = cmd::Animation::VALIGN_BOTTOM,
                              .hAlign = cmd::Animation::HALIGN_CENTER,
                              .life = 10,
                              .id = 7,
                              .layer = 1}));
    const Ref<ExAnimClip> clip = map.getPlaingAnnimation(7);
    EXPECT_EQ(clip->parent(), map.eventLayer.get());
    // 200 percent is divided by the map's own 1.5, so that the clip appears at twice its size on
    // screen.
    EXPECT_DOUBLE_EQ(clip->scale(), 200.0 / 150);
    // Column 2 spans 48 to 72 with its centre at 60; row 3 ends at 96, where the clip's lower edge
    // rests.
    EXPECT_NEAR(clip->x() + clip->width() / 2, 2.5 * 24, 1e-6);
    EXPECT_NEAR(clip->y() + clip->height(), 4 * 24, 1e-6);

    advance(3.4);
    // Of 10 seconds 6.6 are left, and the script keeps whole seconds.
    EXPECT_EQ(map.toStartupScript().at(0)->as<cmd::Animation>()->life, 6);
    map.removeAnimation(Map::ALL_ANIMATIONS, true);
    EXPECT_THAT(map.toStartupScript(), testing::IsEmpty());
    // The clip leaves the startup script at once but stays on stage for a moment to fade out.
    EXPECT_TRUE(clip->isOnStage());
    advance(0.4);
    EXPECT_FALSE(clip->isOnStage());
}

TEST_F(MapViewTest, OneFadeInLiftsAnyNumberOfFadesAndFlashesLeaveNothingBehind) {
    const auto filters = make<MapFilterContainer>();
    finish(filters->fadeOut());
    finish(filters->fadeOut(), 0.05);
    finish(filters->fadeIn());
    // Both fades are gone after a single fade-in; a leftover child would keep the map dark.
    EXPECT_EQ(filters->numChildren(), 0);

    const Future<> flashes = filters->flash(0xFFFFFF, 3);
    advance(0.22);
    EXPECT_FALSE(flashes.isCompleted());
    advance(0.05);
    EXPECT_TRUE(flashes.isCompleted());
    EXPECT_EQ(filters->numChildren(), 0);
}

TEST_F(MapViewTest, RipplesKeepTheirDistanceInTime) {
    const auto layer = make<Sprite>();
    // Ripples are asked for at 0, 0.17 and 0.34 seconds. The second comes too soon after the first
    // and is dropped; the third is far enough away and joins the first, which is still showing.
    for (const int expected : {1, 1, 2}) {
        TouchEffect::add(layer, 0, 0);
        EXPECT_EQ(layer->numChildren(), expected);
        advance(0.17);
    }
}

TEST_F(MapViewTest, TheMiniMapShrinksToASmallMapAndScrollsOverALargeOne) {
    sketched = maps.draw("wide", SketchedMaps::openGround(8, 2));
    play({.x = 40, .y = 4});
    scene().showMiniMap();

    const MiniMapWindow& window = *scene().miniMapContainer;
    EXPECT_EQ(window.bounds(), (Rectangle{10, -44 + (518 - 120) / 2, 300, 120}));
    // The window spans 10 to 310, so a hero in the middle of a wide map sits at its centre, 160.
    EXPECT_NEAR(window.miniMap->heroFace->globalBounds().center().x, 160, 1);
    EXPECT_EQ(window.verticalScrollPosition(), 0);
    // Column 40 is in room 4 (40 / 9), the only one entered so far; its neighbour stays hidden.
    EXPECT_TRUE(record().getMiniMapStatus("wide.event").isVisible(4, 0));
    EXPECT_FALSE(record().getMiniMapStatus("wide.event").isVisible(5, 0));
}

}  // namespace

}  // namespace game
