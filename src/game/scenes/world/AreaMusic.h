#pragma once

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSound.h"

namespace game {

/// The music of the world map, which darkens towards the north once the story has come that far.
class AreaMusic : public Object {
public:
    /// For the area that the player stands in.
    static std::string currentName();

    Future<> load();
    /// Silent during the ending.
    Future<> play();

private:
    const Ref<OAssetManager> _assets = make<OAssetManager>();
    Ref<OSound> _playingBgm;
};

}  // namespace game
