#pragma once

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSound.h"

namespace game {

/// The music of the home side of the game: loaded on coming home, released before a field map.
class HomeAssets : public OAssetManager {
public:
    /// A new, unloaded one when there is none.
    static HomeAssets* instance();
    static bool ready();
    static void disposeInstance();

    /// Makes it `ready` when it completes.
    Future<> loadQueueAsync();

    // A new object at each call, which is silent unless the assets are ready.
    Ref<OSound> bgmVelquin() const { return createBgm("bgm_velquin"); }
    Ref<OSound> bgmFormation() const { return createBgm("bgm_formation"); }

protected:
    HomeAssets();

private:
    Ref<OSound> createBgm(const std::string& name) const;

    bool _isReady = false;
};

}  // namespace game
