#pragma once

#include "game/assets/CountedAtlas.h"
#include "game/display/drift/DriftImageSpawner.h"
#include "game/display/fog/Pulse.h"
#include "platform/display/Sprite.h"

namespace game {

class Map;

/// A picture that lies still over the map's window.
struct FogOverlay {
    enum Placement {
        CENTRED,
        /// Centred, and a little larger, so that it can shrink about its middle. It pulses only while on the stage.
        BREATHING,
        TOP,
        /// From the top, and again upside down from the bottom.
        MIRRORED,
        /// A small picture in the middle.
        CENTRE_LIGHT,
    };

    std::string_view frame;
    Placement placement;
    BlendMode blendMode;
    double alpha = 1;
    std::optional<Pulse> pulse;
    double offsetX = 0;
};

/// All that tells one ordinary screen fog from another.
struct FogLook {
    CountedAtlas& (*atlas)();
    /// From the bottom up.
    std::vector<FogOverlay> overlays;
    std::optional<DriftSettings> mist;
    /// So many patches may come into view when the party changes room; unset for mist that ignores the scroll.
    std::optional<int> preSpawnCount;
    bool mistUnderOverlays = false;
};

/// The light and the weather of a whole map: overlays, and perhaps drifting mist. One serves one map.
class ScreenFog : public Object {
public:
    explicit ScreenFog(FogLook look) : look(std::move(look)) {}

    Future<> load() const { return look.atlas().load(false); }
    bool isCompleteLoad() const { return look.atlas().assets() != nullptr; }
    /// Once it has loaded. `area` is the map's window, in the units of `target`.
    void add(Sprite* target, const Rectangle& area, Map* map);
    /// Takes the overlays off.
    void remove();
    virtual void dispose();

    /// Null while nothing drifts.
    DriftImageSpawner* spawner() const { return _spawner; }

    const FogLook look;

protected:
    virtual void build();
    /// `distance` is how far the view has moved over the map.
    virtual void followScroll(bool isPlayer, double seconds, Point distance);

    Ref<Image> addImage(std::string_view frame, BlendMode blendMode);
    Ref<Image> addOverlay(const FogOverlay& overlay);
    std::vector<TexturePtr> frames(std::span<const std::string_view> names) const;
    void startMist(DisplayObjectContainer* container, const Rectangle& spawnArea);
    void startDrift(DriftImageSpawner* spawner);

    WeakRef<Sprite> _target;
    Rectangle _area;

private:
    std::vector<Ref<Image>> _overlays;
    Ref<DriftImageSpawner> _spawner;
};

}  // namespace game
