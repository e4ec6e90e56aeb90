#pragma once

#include "game/display/map/objects/Character.h"

namespace game {

/// A treasure on the ground: a small spark that bursts into a twinkle every few seconds, so that it is never lost.
class TreasureMapObject : public Character {
public:
    TreasureMapObject(bool isFixed, int direction);

    /// Sparkles for as long as it lives.
    void startAnimation(OJuggler* clock);
    Image* currentImage() const override { return _sparkles.front(); }

protected:
    void update() override {}

private:
    Future<> sparkle(WeakRef<OJuggler> clock);
    void show(int index);

    std::array<Ref<Image>, 4> _sparkles;
};

}  // namespace game
