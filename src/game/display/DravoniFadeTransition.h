#pragma once

#include <functional>

#include "game/model/Prelude.h"
#include "orvel/core/scene/SceneTransition.h"

namespace game {

/// The game's usual change of scene: the screen fades to a colour, the next scene is built, and the colour fades away.
class DravoniFadeTransition : public SceneTransition3 {
public:
    /// Runs while the screen is covered and the old scene is off it; what it returns, if anything, is waited for.
    using WhileCovered = std::function<Future<>()>;

    /// The wait time plays no part: the fade-in follows as soon as the next scene is there.
    DravoniFadeTransition(double fadeOutSeconds, double waitSeconds, double fadeInSeconds,
                          std::uint32_t color = 0x000000, WhileCovered whileCovered = {});

    /// When the function or the next scene's load fails, the old scene is put back and the future fails.
    Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) override;

private:
    double _fadeOutSeconds;
    double _fadeInSeconds;
    std::uint32_t _color;
    WhileCovered _whileCovered;
};

}  // namespace game
