#pragma once

#include "game/display/anim/AnimHelper.h"
#include "orvel/assets/OAssetManager.h"
#include "platform/display/Image.h"

namespace game {

/// The demon castle as it stands on the world map for its last scene.
class MaouCastle : public Sprite {
public:
    Future<> load();
    /// Sinks into the ground in a cloud of smoke; completes when it is gone.
    Future<> collapse();
    void dispose() override;

private:
    const Ref<OAssetManager> _assets = make<OAssetManager>();
    const Ref<AnimHelper> _smoke = make<AnimHelper>("effect/maou_castle_kemuri_.zip");
    Ref<Image> _castle;
    Ref<Quad> _aboveGround;
};

}  // namespace game
