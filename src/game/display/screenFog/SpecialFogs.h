#pragma once

#include "game/display/Shaker.h"
#include "game/display/screenFog/ScreenFog.h"

namespace game {

// The screen fogs that need more than a look.

/// Its wisps blow in from beyond the left edge.
class StrongWindFog : public ScreenFog {
public:
    using ScreenFog::ScreenFog;

protected:
    void build() override;
};

/// The world map's: shade at the top and the bottom, and large clouds that race past when the view moves.
class StageSelectFog : public ScreenFog {
public:
    using ScreenFog::ScreenFog;

protected:
    void build() override;
    void followScroll(bool isPlayer, double seconds, Point distance) override;

private:
    bool _hasScrolledByScript = false;
};

/// Its overlays give way to the glow of the burning village.
class OpeningMeefaFog : public ScreenFog {
public:
    using ScreenFog::ScreenFog;

protected:
    void build() override;

private:
    Future<> catchFire();
    Ref<Image> addFireLight(double alpha);
};

/// The throne room's, where the castle comes down.
class MaouCastleFog5 : public ScreenFog {
public:
    using ScreenFog::ScreenFog;

    void dispose() override;

protected:
    void build() override;

private:
    void onFallPlate();

    Ref<Shaker> _shaker;
};

}  // namespace game
