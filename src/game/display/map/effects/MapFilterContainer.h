#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

/// Fades, tints and flashes over the map. They run on the root clock, so they go on while the scene is covered.
class MapFilterContainer : public Sprite {
public:
    static constexpr double FADE_TIME = 0.4;

    /// To black, which keeps touches from the map until `fadeIn`. A second call changes nothing.
    Future<> fadeOut(bool wait = true, double seconds = FADE_TIME);
    Future<> fadeIn();
    /// A filter that is shown already keeps its colour.
    Future<> showColorFilter(std::uint32_t color, double alpha, double seconds);
    Future<> hideColorFilter(double seconds);
    Future<> flash(std::uint32_t color, int count);
    /// The blink of a harmful floor.
    Future<> poison(std::uint32_t color = 0xFF0000);

private:
    Ref<Quad> addCover(std::uint32_t color, double alpha);
    Future<> fadeAway(Ref<Quad> cover, double seconds);

    WeakRef<Quad> _fade;
    WeakRef<Quad> _colorFilter;
};

}  // namespace game
