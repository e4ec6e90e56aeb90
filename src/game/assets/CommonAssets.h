#pragma once

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSound.h"

namespace game {

/// The sprite sheets and sounds that all scenes share. The boot loads them, and they stay for the run.
class CommonAssets : public OAssetManager {
public:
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
