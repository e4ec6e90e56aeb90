/*
 * Plays an enlarged effect clip centred on a point of the container, and removes it afterwards.
 */
#include "game/scenes/map/hud/panels/EffectHelper.h"

#include "game/display/Kit.h"

namespace game {

Future<> EffectHelper::addAndPlayEffect(const Effect& effect, Point center, bool mute) const {
    // Enters the half size below as well: 40 pixels are 20 units, 60 when scaled, and half of that
    // is 40 * 3 / 4 = 30.
    constexpr double SCALE = 3;
    // The effect's size is in pixels, two to a unit.
    const Point halfSize{effect.width * SCALE / 4, effect.height * SCALE / 4};
    ExAnimClip* clip = _anim->createExAnimClip(effect.animationName);
    $(clip).smoothing(TextureSmoothing::NONE).untouchable().scale(SCALE).point(center - halfSize).addTo(_container);
    clip->setSoundMuted(mute);
    return clip->playOnce().chain(clip, [clip] { clip->removeFromParent(true); });
}

}  // namespace game
