/*
 * Builds fog layers out of image spawners that run over given rectangles. Both factories make an
 * untouchable layer, so that taps pass through it, and start its spawners at once; the layer keeps
 * them in _spawners for stop().
 */
#include "game/scenes/opening/OpeningFog.h"

#include <fmt/format.h>

#include "game/assets/Atlases.h"

namespace game {

Ref<OpeningFog> OpeningFog::behindText() {
    const auto fog = $(make<OpeningFog>()).untouchable().get();
    fog->addMainSpawner(ScreenResolutionUtil::drawableArea(), 50, 30, 80);
    return fog;
}

Ref<OpeningFog> OpeningFog::alongEdges() {
    const Rectangle area = ScreenResolutionUtil::drawableArea().inflated(15, 0);
    const auto fog = $(make<OpeningFog>()).untouchable().get();
    // Two strips, 10 high at the top and 5 at the bottom, reach 15 past the screen on either side.
    fog->addMainSpawner({area.x, area.y, area.width, 10}, 26, 153, 220);
    fog->addMainSpawner({area.x, area.bottom() - 5, area.width, 5}, 26, 153, 220);
    return fog;
}

void OpeningFog::stop() {
    for (const auto& spawner : _spawners) spawner->stop();
}

void OpeningFog::addMainSpawner(const Rectangle& area, int count, int lowestAlpha, int highestAlpha) {
    constexpr int WISP_KINDS = 6;
    const auto spawner = _spawners.emplace_back(make<DriftImageSpawner>(this, area));
    for (int kind = 1; kind <= WISP_KINDS; ++kind)
        spawner->textures.push_back(Atlas_fog_nature_dark::frame(fmt::format("fog_small{}0000", kind)));
    // A spawner begins with its full number of wisps, since firstNum equals maxImageNum. They come
    // in from alpha 0 and then take one in the given range.
    spawner->settings = {
        .maxImageNum = count,
        .firstNum = count,
        .spawnMinInterval = 0.2,
        .speedX = {5, 15},
        .speedY = {0, 0},
        .horizontalBoth = true,
        .inTime = {100, 250},
        .showingTime = {800, 2000},
        .outTime = {200, 600},
        .inParam = {.alpha = orvel::Range{0, 0}, .scale = orvel::Range{150, 300}},
        .waitParam = {.alpha = orvel::Range(lowestAlpha, highestAlpha)},
        .blendMode = BlendMode::NORMAL,
    };
    spawner->start();
}

}  // namespace game
