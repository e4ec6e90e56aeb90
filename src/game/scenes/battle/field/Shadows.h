#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/display/texture/Texture.h"

namespace game {

class BattlerSprite;
struct EnemyInfo;

/// Draws the soft ellipses that the battlefield packs into one atlas.
struct EnemyShadowCreator {
    EnemyShadowCreator() = delete;

    static Bitmap createShadowBitmap(const EnemyInfo& info);
    static Bitmap createMemberBitmap();
};

/// Follows its sprite's place and scale, but stays on the ground and is never dimmed.
class EnemyShadow : public Sprite {
public:
    EnemyShadow(TexturePtr texture, const EnemyInfo& info, BattlerSprite* sprite);

    Future<> erase();
    /// An enemy that casts none stays without.
    void show();

private:
    const EnemyInfo& _info;
};

/// Follows its sprite's place, scale and alpha.
class MemberShadow : public Sprite {
public:
    MemberShadow(TexturePtr texture, BattlerSprite* sprite);
};

}  // namespace game
