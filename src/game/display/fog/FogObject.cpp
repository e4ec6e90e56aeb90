/*
 * Keeps the table of which tiles and event fogs give off which light, and builds the picture of
 * one. `find` answers with a pointer into that table, which callers may hold and compare while the
 * program runs. `create` takes its frame from the kind's atlas, so `load` comes before it, and the
 * caller adds `position` to the middle of the tile.
 */
#include "game/display/fog/FogObject.h"

#include "game/assets/Atlases.h"
#include "game/model/event/PlacedObjects.h"
#include "game/model/util/Lists.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {
namespace {

using enum FogObjectOrder;

// One leg takes 1.2 seconds, so there and back takes 2.4. A cave light at scale 2 and alpha 1
// shrinks to 1.9 and dims to 0.9.
constexpr Pulse TORCH_PULSE{1.2, 0.9, 1.9};

// clang-format off
//                                         atlas                           frame                pivot     position   scale alpha pulse
constexpr FogObject CaveLightObject       {Atlas_fog_cave::counted,        "light0000",         {24, 24}, {},         2,   1,    TORCH_PULSE};
constexpr FogObject LightFogObject        {Atlas_fog_cave::counted,        "light0000",         {24, 24}, {},         1,   1,    Pulse{0.7, 0.8, 3.4}};
// Without a pivot, the position is that of the picture's top left corner: 12 left of the tile's
// middle and 31 above it.
constexpr FogObject CaveOuterLightObject  {Atlas_fog_cave::counted,        "outer_light10000",  {},       {-12, -31}, 2,   1};
constexpr FogObject CaveOuterLightObject2 {Atlas_fog_cave::counted,        "outer_light20000",  {},       {-8, -20},  2,   1};
constexpr FogObject CastleLightObject     {Atlas_fog_castle::counted,      "object_light0000",  {12, 12}, {},         2,   1,    TORCH_PULSE};
constexpr FogObject FireLightObject       {Atlas_fog_fire_cave::counted,   "fire_light0000",    {12, 12}, {},         2.3, 1,    Pulse{2.4, 0.6, 2}};
constexpr FogObject IceCaveLightObject    {Atlas_fog_ice_cave::counted,    "object_light0000",  {24, 24}, {},         2,   0.9,  Pulse{2.4, 0.6, 1.9}, FRONT_CHARA};
constexpr FogObject MaouCastleLightObject {Atlas_fog_maou_castle::counted, "object_light0000",  {12, 12}, {},         2,   0.3,  Pulse{2.4, 1, 3}};
// clang-format on

/// A torch on a side wall shines only into the room, which is on its other side.
constexpr FogObject halfOfCastleLight(FogObject::Part part, Point pivot, Point position) {
    FogObject half = CastleLightObject;
    half.part = part;
    half.pivot = pivot;
    half.position = position;
    return half;
}

// Both halves cover the same ground: with a frame of 24 by 24 at scale 2, each reaches 12 to
// either side of the tile's middle and 24 up and down. The left half hangs by its right edge, the
// right half by its top left corner.
constexpr FogObject CastleLeftHalfLightObject = halfOfCastleLight(FogObject::Part::RIGHT_HALF, {}, {-12, -24});
constexpr FogObject CastleRightHalfLightObject = halfOfCastleLight(FogObject::Part::LEFT_HALF, {12, 12}, {12, 0});

constexpr FogObject ghostMountainLight(std::string_view frame) {
    return {Atlas_fog_ghost_mountain::counted,
            frame,
            {9, 9},
            {2.5, -2.5},
            2,
            1,
            Pulse{2.4, 0.6, 1.8},
            FRONT_CHARA,
            BlendMode::SCREEN};
}

// Has to stand above `LIGHT_SOURCES`, which copies it while the file's statics are set up from top
// to bottom.
const std::vector MAGMA_BORDER_CHIPS{5,  6,  7,  8,  9,  17, 18, 24, 26, 27, 28, 36, 37, 43, 44, 45, 46, 47, 55, 57,
                                     63, 64, 65, 66, 70, 71, 74, 75, 76, 77, 82, 83, 84, 85, 89, 90, 92, 93, 95, 96};

struct LightSource {
    std::string_view image;
    std::vector<int> ids;
    FogObject light;
};

// Each row holds its own copy of its light, so tile 38 of fire.png and tile 42 of ice.png have
// different addresses and count as two kinds.
const LightSource LIGHT_SOURCES[] = {
    {"dokutsu.png", {105, 124}, CaveLightObject},
    {"dokutsu.png", {1}, CaveOuterLightObject},
    {"dokutsu.png", {57}, CaveOuterLightObject2},
    {"castle.png", {140, 178}, CastleLightObject},
    {"fire.png", MAGMA_BORDER_CHIPS, FireLightObject},
    {"fire.png", {38}, IceCaveLightObject},
    {"ice.png", {42}, IceCaveLightObject},
    {"mao_castle.png", {62}, MaouCastleLightObject},
    {"ghost_mountain.png", {136}, ghostMountainLight("green_light0000")},
    {"ghost_mountain.png", {155}, ghostMountainLight("red_light0000")},
    {"ghost_mountain.png", {156}, ghostMountainLight("blue_light0000")},
    {"ghost_mountain.png", {157}, ghostMountainLight("purple_light0000")},
    {"ghost_mountain.png", {158}, ghostMountainLight("yellow_light0000")},
    {FogObject::EVENT_FOG, {FogItem::TYPE_LIGHT}, LightFogObject},
    {FogObject::EVENT_FOG, {FogItem::TYPE_CASTLE_LEFT}, CastleLeftHalfLightObject},
    {FogObject::EVENT_FOG, {FogItem::TYPE_CASTLE_RIGHT}, CastleRightHalfLightObject},
};

}  // namespace

const FogObject* FogObject::find(std::string_view imageSource, int id) {
    for (const LightSource& source : LIGHT_SOURCES)
        if (source.image == imageSource && contains(source.ids, id)) return &source.light;
    return nullptr;
}

Ref<Image> FogObject::create() const {
    TexturePtr texture = atlas().frame(frame);
    // The cut comes before the pivot, which is measured in the half. Of a frame 24 wide, the right
    // half starts at 12.
    if (const double half = texture->width() / 2; part != Part::WHOLE)
        texture = texture->subTexture({part == Part::RIGHT_HALF ? half : 0, 0, half, texture->height()});

    const auto light = $t(texture).pivot(pivot.x, pivot.y).scale(scale).alpha(alpha).get();
    $(light).blendMode(blendMode).untouchable();
    // The new light is not on the stage yet, so the swing begins only when it is put there.
    if (pulse) pulse->runWhileOnStage(light);
    return light;
}

}  // namespace game
