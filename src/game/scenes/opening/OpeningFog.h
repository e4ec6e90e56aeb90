#pragma once

#include <vector>

#include "game/display/Kit.h"
#include "game/display/drift/DriftImageSpawner.h"

namespace game {

/// A layer of the mist that drifts over the prologue.
class OpeningFog : public Sprite {
public:
    /// Thin, over the whole screen.
    static Ref<OpeningFog> behindText();
    /// Dense, where the text scrolls in and out.
    static Ref<OpeningFog> alongEdges();

    /// No more wisps appear.
    void stop();

private:
    /// The alpha is of 255.
    void addMainSpawner(const Rectangle& area, int count, int lowestAlpha, int highestAlpha);

    std::vector<Ref<DriftImageSpawner>> _spawners;
};

}  // namespace game
