#pragma once

#include "game/assets/CountedAtlas.h"
#include "game/display/fog/Pulse.h"
#include "platform/display/Image.h"

namespace game {

enum class FogObjectOrder {
    MOST_FRONT,
    BEHIND_SCREEN_FOG,
    /// Above the characters, but below the topmost tiles.
    FRONT_CHARA,
};

/// A kind of light that single tiles give off.
struct FogObject {
    enum class Part { WHOLE, LEFT_HALF, RIGHT_HALF };

    /// Stands in place of a tile set's image for the lights that an event file places.
    static constexpr std::string_view EVENT_FOG = "__event_fog__";

    CountedAtlas& (*atlas)();
    std::string_view frame;
    Point pivot;
    /// From the middle of the tile.
    Point position;
    double scale;
    double alpha;
    std::optional<Pulse> pulse;
    FogObjectOrder layer = FogObjectOrder::MOST_FRONT;
    BlendMode blendMode = BlendMode::ADD;
    Part part = Part::WHOLE;

    /// The light of a tile, by its local id, or of an event file's fog type; null for most.
    static const FogObject* find(std::string_view imageSource, int id);

    Future<> load() const { return atlas().load(false); }
    void dispose() const { atlas().dispose(false); }
    /// Yet to be placed.
    Ref<Image> create() const;
};

}  // namespace game
