#pragma once

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSound.h"

namespace game {

/// The sprite sheets and sounds that all scenes share. The boot loads them, and they stay for the run.
class CommonAssets : public OAssetManager {
public:
    /// Where a sheet of figures has its cells, in points: each `cell` square, `pitch` apart, the first `margin` in.
    struct FigureGrid {
        double cell;
        double pitch;
        double margin;
    };
    /// The creatures' cells have a gutter of a point between them; the objects' lie edge to edge.
    static constexpr FigureGrid CHARA_GRID{12, 13, 0.5};
    static constexpr FigureGrid OBJ_GRID{12, 12, 0};

    static CommonAssets* instance();

    /// Adds the fonts of the game's own to the queue.
    void enqueueFonts();

    TexturePtr charaTexture() { return getTexture("chara_velquin"); }
    TexturePtr charaVelquinTexture() { return charaTexture(); }
    TexturePtr objTexture() { return getTexture("obj"); }
    /// What scenes play when the music is to fall silent; always the same object.
    OSound* noSoundBgm();

protected:
    CommonAssets();

private:
    Ref<OSound> _noSoundBgm;
};

}  // namespace game
