/*
 * Chooses the fog of a map and describes each fog as data. Constants and small functions build a
 * `FogLook`, `fogOf` wraps it in a maker, and three tables lead from names to makers.
 * `createScreenFog` tries the event file, the stage, the throne room's layout and the tile set in
 * that order, and runs the maker it finds, so no fog exists before a map asks for it. The result
 * is null when nothing matches or when the maker itself returns null.
 */
#include "game/display/screenFog/ScreenFogChoice.h"

#include "game/assets/Atlases.h"
#include "game/display/screenFog/SpecialFogs.h"
#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/model/util/Lists.h"

namespace game {
namespace {

using enum BlendMode;
using enum FogOverlay::Placement;
using MistColors = DriftParameterConfig::ColorRanges;

// ---- What the fogs are made of

constexpr FogOverlay LIGHT_AREA{"screen_light0000", TOP, SCREEN};
constexpr FogOverlay DARKNESS{"screen_dark0000", CENTRED, MULTIPLY};

constexpr FogOverlay sunlight(double alpha, Pulse pulse) {
    return {"sunlight0000", TOP, ADD, alpha, pulse};
}

constexpr FogOverlay breathingLight(BlendMode blendMode) {
    return {"screen_light0000", BREATHING, blendMode, 0.7, Pulse{3.2, 1, 2}};
}

constexpr MistColors mistTint(int red, int green, int blue) {
    return DriftParameterConfig::fixedColor(red, green, blue);
}

// The first number and the maximum are the same, so the mist does not have to build up. Patches
// begin at alpha 0 and settle between 128 and 255. They drift only sideways, as the vertical speed
// stays 0 unless `risingAndSinking` replaces it.
DriftSettings mistOf(int imageNum, double interval, Range speed, BlendMode blendMode = AUTO,
                     std::optional<MistColors> colors = {}) {
    return {.maxImageNum = imageNum,
            .firstNum = imageNum,
            .spawnMinInterval = interval,
            .speedX = speed,
            .speedY = {0, 0},
            .horizontalBoth = true,
            .inTime = {100, 250},
            .showingTime = {800, 2000},
            .outTime = {200, 600},
            .inParam = {.alpha = Range{0, 0}, .scale = Range{70, 240}, .color = colors},
            .waitParam = {.alpha = Range{128, 255}},
            .blendMode = blendMode};
}

DriftSettings risingAndSinking(DriftSettings mist, int fastest) {
    mist.speedY = {0, fastest};
    mist.verticalBoth = true;
    return mist;
}

// ---- The fogs

using FogMaker = std::function<Ref<ScreenFog>()>;

template <class Fog = ScreenFog>
FogMaker fogOf(FogLook look) {
    // The maker holds its own copy of the look and makes a new fog on each call, because one fog
    // serves only one map.
    return [look] { return Ref<ScreenFog>(make<Fog>(look)); };
}

const FogMaker CaveFog = fogOf({Atlas_fog_cave::counted, {{"dark0000", CENTRED, MULTIPLY}}});
const FogMaker CastleFog =
    fogOf({Atlas_fog_castle::counted,
           {DARKNESS, {"screen_light0000", MIRRORED, SCREEN}, {"center_light0000", CENTRE_LIGHT, ADD}}});
const FogMaker FireCaveFog = fogOf({Atlas_fog_fire_cave::counted, {breathingLight(ADD)}});
// Uses the same atlas as `IceCaveFog`, but without mist.
const FogMaker SeiryuTainaiFog = fogOf({Atlas_fog_ice_cave::counted, {breathingLight(SCREEN)}});
const FogMaker FineFog = fogOf({Atlas_fog_nature_fine::counted, {LIGHT_AREA, sunlight(1, {3.2, 0.35})}});
const FogMaker IceCaveFog = fogOf(
    {Atlas_fog_ice_cave::counted, {breathingLight(ADD)}, mistOf(6, 1, {4, 8}, SCREEN, mistTint(121, 122, 255)), 2});
const FogMaker GhostMountainFog =
    fogOf({Atlas_fog_ghost_mountain::counted, {breathingLight(ADD)}, mistOf(12, 1, {4, 8}), 4});
const FogMaker MaouCastleFog = fogOf({Atlas_fog_maou_castle::counted,
                                      {{"dark0000", MIRRORED, MULTIPLY}, {"center_light0000", CENTRE_LIGHT, ADD, 0.6}},
                                      risingAndSinking(mistOf(8, 1, {6, 12}, ADD, mistTint(75, 255, 255)), 1),
                                      3});
const FogMaker THRONE_ROOM_FOG =
    fogOf<MaouCastleFog5>({Atlas_fog_maou_castle_5f::counted, {{"screen_light0000", CENTRED, ADD}}});
const FogMaker OPENING_FOG =
    fogOf<OpeningMeefaFog>({Atlas_fog_opening_meefa::counted, {LIGHT_AREA, sunlight(1, {2.8, 0.4})}});

FogMaker LightMistFog(int imageNum, double interval, double sunlightAlpha) {
    // A quarter of the patches, rounded down, may come in on a change of room: 15 gives 3, 10
    // gives 2 and 5 gives 1. Below 4 the count would be 0 but still set, so the mist would go on
    // following the scroll.
    FogLook look{Atlas_fog_nature_fine::counted, {LIGHT_AREA}, mistOf(imageNum, interval, {5, 15}), imageNum / 4};
    look.mistUnderOverlays = true;
    // The pulse is tied to the sunlight: an alpha of 0.85 gives it about 0.28. An alpha of 0
    // leaves the overlay out.
    if (sunlightAlpha > 0) look.overlays.push_back(sunlight(sunlightAlpha, {2.4, sunlightAlpha / 3}));
    return fogOf(look);
}

// A glow both tints the patches and switches them to ADD; without one they keep their own colours
// and AUTO.
FogMaker DarkMistFog(int imageNum, double interval, double darkAlpha, std::optional<MistColors> glow = {}) {
    FogOverlay darkness = DARKNESS;
    darkness.alpha = darkAlpha;
    return fogOf({Atlas_fog_nature_dark::counted,
                  {darkness},
                  mistOf(imageNum, interval, {5, 15}, glow ? ADD : AUTO, glow),
                  imageNum / 4});
}

FogMaker GhostSeaFog(int imageNum, double interval) {
    return DarkMistFog(imageNum, interval, 1, MistColors{{{0, 255}, {0, 255}, {0, 255}}});
}

FogMaker PoisonLightMistFog(int imageNum) {
    // Only the first range leaves room for chance; the second is pinned at 0 and the third at 255,
    // so the patches are shades of one tint.
    return DarkMistFog(imageNum, 0.1, 1, MistColors{{{102, 204}, {0, 0}, {255, 255}}});
}

FogMaker MaouDessertFog() {
    FogOverlay darkness = DARKNESS;
    darkness.offsetX = -5;
    DriftSettings mist = risingAndSinking(mistOf(20, 1, {10, 25}, ADD, mistTint(38, 37, 77)), 1);
    // Pins the alpha that `mistOf` would spread from 128 to 255.
    mist.waitParam.alpha = {255, 255};
    return fogOf({Atlas_fog_maou_dessert::counted, {darkness}, mist, 6});
}

FogMaker strongWind(int imageNum) {
    DriftSettings wisps = risingAndSinking(mistOf(imageNum, 0, {220, 300}, SCREEN, mistTint(70, 108, 114)), 5);
    wisps.horizontalBoth = false;
    // Much shorter than the 100 to 250 and 200 to 600 of `mistOf`, to go with speeds of 220 and
    // more, where the other mists reach 25 at most.
    wisps.inTime = wisps.outTime = {40, 80};
    // `preSpawnCount` stays unset, so the base `followScroll` leaves the wisps alone.
    return fogOf<StrongWindFog>({Atlas_fog_strong_wind::counted, {}, wisps});
}

Ref<ScreenFog> worldMapFog() {
    // The flag is read each time a fog is made, not at start-up, because this function is itself
    // the maker in its table. The null goes on to the caller of `createScreenFog`.
    if (Progress::isOn(FlagId::SHOWING_ENDING)) return nullptr;
    DriftSettings clouds = mistOf(6, 2.5, {4, 7});
    clouds.inParam.scale = {100, 240};
    clouds.waitParam.alpha = {153, 204};
    clouds.inTime = {180, 300};
    clouds.showingTime = {1600, 3200};
    return make<StageSelectFog>(FogLook{Atlas_fog_stage_select::counted, {}, clouds, 6});
}

// ---- Where they lie

struct NamedFog {
    // A view is enough, as the rows name string literals, which live as long as the program.
    std::string_view name;
    FogMaker create;
};

// This table is searched first, so its rows override the stage and the tile set: "stage6_6.event"
// gets its wind whatever its tiles are.
const NamedFog FOGS_BY_EVENT_FILE[] = {
    {"opening_meefa.event", OPENING_FOG},
    {"town1_meefa.event", DarkMistFog(10, 0.4, 1)},
    {"town1_rolan.event", LightMistFog(10, 1.2, 0.7)},
    {"town2_chloe.event", FineFog},
    {"town3_tadan_1f.event", LightMistFog(15, 0.8, 0.5)},
    {"town4_rude_lv1.event", LightMistFog(15, 0.8, 0.5)},
    {"town4_rude_lv2.event", LightMistFog(10, 1.2, 0.7)},
    {"town4_rude_lv3.event", LightMistFog(5, 1.5, 0.85)},
    {"town4_rude_lv4.event", LightMistFog(5, 1.5, 0.85)},
    {"town4_rude_lv5.event", FineFog},
    {"town4_rude_lv6.event", FineFog},
    {"town4_rude_lv6_2f.event", FineFog},
    {"town5_monstil.event", DarkMistFog(10, 0.4, 1)},
    {"town6_ragadan.event", FineFog},
    {"stage6_3.event", LightMistFog(10, 1.5, 0.85)},
    {"stage6_4.event", DarkMistFog(10, 0.4, 0.7)},
    {"stage6_5.event", DarkMistFog(15, 0.4, 1)},
    {"stage6_6.event", strongWind(15)},
    {"stage6_7.event", strongWind(30)},
    {"ending01.event", FineFog},
};

const NamedFog FOGS_BY_STAGE[] = {
    {"mist_few", LightMistFog(10, 1.2, 0.7)},
    {"mist_normal", LightMistFog(15, 0.8, 0.5)},
    {"poison_mist_few", PoisonLightMistFog(15)},
    {"poison_mist_normal", PoisonLightMistFog(30)},
    {"strong_wind", strongWind(30)},
    {"fine", FineFog},
    {"dark_mist_few", DarkMistFog(10, 0.4, 1)},
    {"dark_mist_normal", DarkMistFog(15, 0.2, 1)},
    {"dark_mist_lot", DarkMistFog(40, 0.05, 1)},
    {"wind", strongWind(15)},
    {"ghost_sea", GhostSeaFog(25, 0.1)},
};

// `MaouDessertFog()` is called while the table is built and returns a maker, whereas `worldMapFog`
// is the maker itself and must stand without parentheses.
const NamedFog FOGS_BY_TILE_SET[] = {
    {"field.png", worldMapFog},
    {"dokutsu.png", CaveFog},
    {"forest2.png", FineFog},
    {"dessert.png", FineFog},
    {"mountain.png", FineFog},
    {"castle.png", CastleFog},
    {"ice.png", IceCaveFog},
    {"fire.png", FireCaveFog},
    {"dessert_mao.png", MaouDessertFog()},
    {"forest2_mao.png", MaouDessertFog()},
    {"mountain_mao.png", MaouDessertFog()},
    {"mao_castle.png", MaouCastleFog},
    {"ghost_mountain.png", GhostMountainFog},
    {"seiryu_tainai.png", SeiryuTainaiFog},
};

}  // namespace

Ref<ScreenFog> createScreenFog(const MapEvent& mapEvent, const Stage* stage, std::string_view imageSource) {
    const NamedFog* fog = findRow(FOGS_BY_EVENT_FILE, mapEvent.fileName, &NamedFog::name);
    // A map may have no stage, and a stage's fog may have no row; either way the search goes on.
    if (!fog && stage) fog = findRow(FOGS_BY_STAGE, stage->fog, &NamedFog::name);
    // This has to come before the tile sets, or the throne room could take the fog of its tiles. A
    // row for its event file or stage still wins.
    if (!fog && mapEvent.info.layout == MAOU_THRONE_LAYOUT) return THRONE_ROOM_FOG();
    if (!fog) fog = findRow(FOGS_BY_TILE_SET, imageSource, &NamedFog::name);
    return fog ? fog->create() : nullptr;
}

}  // namespace game
