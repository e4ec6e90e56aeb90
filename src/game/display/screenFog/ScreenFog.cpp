/*
 * Builds the fog of one map from its `FogLook`: the overlays go onto the target first, from the
 * bottom up, and then a spawner starts the drifting mist. While there is a spawner, timed scrolls
 * of the map reach `followScroll`, which shifts the mist. `remove` takes off only the overlays;
 * `dispose` also ends the spawner and then releases the atlas.
 */
#include "game/display/screenFog/ScreenFog.h"

#include "game/display/map/Map.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

/// Of the pictures that cover the window, before they are scaled.
constexpr Point COVER_SIZE{107, 137};
constexpr double OVERLAY_SCALE = 2;
constexpr double BREATHED_IN_SCALE = 2.3;

/// The mist hangs high above the ground, and moves by this share of a change of room.
constexpr double MIST_PARALLAX = 0.25;

constexpr std::string_view MIST_FRAMES[] = {"fog_small10000", "fog_small20000", "fog_small30000",
                                            "fog_small40000", "fog_small50000", "fog_small60000"};

}  // namespace

void ScreenFog::add(Sprite* target, const Rectangle& area, Map* map) {
    _target = target;
    _area = area;
    build();
    map->sigScrollMap.add(this, [this](bool isPlayer, double seconds, double dx, double dy) {
        // Scrolls that take no time are passed over, and so is a fog without mist, which lets
        // `followScroll` use `_spawner` unchecked.
        if (_spawner && seconds > 0) followScroll(isPlayer, seconds, {dx, dy});
    });
}

void ScreenFog::remove() {
    // The list is emptied first, so `dispose` can call this again after the overlays are gone.
    for (Image* overlay : std::exchange(_overlays, {})) {
        Pulse::stop(overlay);
        overlay->removeFromParent();
    }
}

void ScreenFog::dispose() {
    cancelBindings();
    remove();
    if (_spawner) _spawner->dispose();
    // This comes last, because the overlays and the mist use textures of this atlas.
    look.atlas().dispose(false);
}

void ScreenFog::build() {
    for (const FogOverlay& overlay : look.overlays) addOverlay(overlay);
    if (look.mist)
        startMist(look.mistUnderOverlays ? _target->addChildAt(make<Sprite>(), 0).get() : _target.get(), _area);
}

void ScreenFog::followScroll(bool isPlayer, double seconds, Point distance) {
    // The mist moves against the view: a distance of 80 shifts it by -20.
    if (isPlayer && look.preSpawnCount) _spawner->scrollImage(seconds, distance * -MIST_PARALLAX, *look.preSpawnCount);
}

// ---- Overlays

Ref<Image> ScreenFog::addImage(std::string_view frame, BlendMode blendMode) {
    const auto image =
        $t(look.atlas().frame(frame)).scale(OVERLAY_SCALE).blendMode(blendMode).untouchable().addTo(_target);
    return _overlays.emplace_back(image);
}

Ref<Image> ScreenFog::addOverlay(const FogOverlay& overlay) {
    const auto image = $(addImage(overlay.frame, overlay.blendMode)).alpha(overlay.alpha);
    const Point cover = COVER_SIZE * OVERLAY_SCALE;
    // In a window 260 high, the cover of 274 starts 7 above the top and ends 7 below the bottom.
    const Point centred{_area.x - 0.5 + overlay.offsetX, _area.y + (_area.height - cover.y) / 2};
    switch (overlay.placement) {
        case FogOverlay::CENTRED: image.point(centred); break;
        case FogOverlay::BREATHING:
            // With its pivot in the middle, the picture has to be placed by its middle, hence the
            // half cover that is added. It then stays centred while its scale changes.
            image.pivot(COVER_SIZE.x / 2, COVER_SIZE.y / 2).point(centred + cover * 0.5).scale(BREATHED_IN_SCALE);
            break;
        case FogOverlay::TOP: image.pos(0, _area.y); break;
        case FogOverlay::MIRRORED:
            image.pos(centred.x, _area.y);
            // Turned about its top left corner, the copy reaches up and left from its position, so
            // it is placed at the bottom right.
            $(addImage(overlay.frame, overlay.blendMode))
                .rotation(180)
                .pos(centred.x + _area.width, _area.bottom() + 1);
            break;
        case FogOverlay::CENTRE_LIGHT: image.adjustPos(_area.x, _area.y, _area.width, _area.height); break;
    }
    if (overlay.pulse && overlay.placement == FogOverlay::BREATHING)
        overlay.pulse->runWhileOnStage(image.get());
    else if (overlay.pulse)
        overlay.pulse->start(image.get());
    return image.get();
}

// ---- Drifting images

std::vector<TexturePtr> ScreenFog::frames(std::span<const std::string_view> names) const {
    std::vector<TexturePtr> textures;
    for (const std::string_view name : names) textures.push_back(look.atlas().frame(name));
    return textures;
}

void ScreenFog::startMist(DisplayObjectContainer* container, const Rectangle& spawnArea) {
    const auto mist = make<DriftImageSpawner>(container, spawnArea);
    mist->screnArea = _area;
    mist->textures = frames(MIST_FRAMES);
    mist->settings = look.mist.value();
    startDrift(mist);
}

void ScreenFog::startDrift(DriftImageSpawner* spawner) {
    // From here on scrolls reach this spawner and `dispose` ends it. A second call would replace
    // it, and `dispose` would no longer know the first.
    _spawner = spawner;
    spawner->start();
    _target->signals().removedFromStage.add(spawner, [spawner] {
        if ($o()) spawner->pause();
    });
    _target->signals().addedToStage.add(spawner, &DriftImageSpawner::resume);
}

}  // namespace game
