/*
 * Plays effect clips among the sprites of the battlefield. Each clip is made at the battle's
 * speed, placed by its target's position and the effect's own offsets, and removed once it is
 * done. A clip over an enemy goes beneath the party's layer, one over a member on top of
 * everything in the space.
 */
#include "game/scenes/battle/steps/EffectTasks.h"

#include "game/display/anim/AnimLocator.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

/// On the screen, against the size that the effect table gives.
constexpr double EFFECT_ENLARGEMENT = 1.5;

// The speed factor is read here, once for each clip.
Ref<ExAnimClip> createEffectClip(std::string_view name) {
    const auto clip = AnimLocator::effectAnim()->createExAnimClip(name);
    clip->setFrameRate(clip->frameRate() * UserData::current().getBattleSpeedFactor());
    return $(clip).scale(3).smoothing(TextureSmoothing::NONE).untouchable().get();
}

int indexOfPartyLayer(const Space& space) {
    return space.getChildIndex(space.memberSpritesContainer);
}

}  // namespace

Future<> ShowEffectTask::start() {
    if (!_effect) return Futures::success();
    Space* space = scene->space;
    bool hasSounded = false;
    for (BattlerSprite* target : _targets) {
        ExAnimClip* clip = createEffectClip(_effect->animationName);
        // The exchange returns the old flag, so the first clip sounds and the later ones are
        // muted.
        clip->setSoundMuted(std::exchange(hasSounded, true));
        // Half the enlarged width centres the clip: a width of 100 is drawn as 150 and starts 75
        // left of the target.
        $(clip)
            .pos(target->x() - _effect->width * EFFECT_ENLARGEMENT / 2 + _effect->offsetX, topOver(target) + _offsetY)
            .addToAt(space, as<EnemySprite>(target) ? indexOfPartyLayer(*space) : space->numChildren());
        clip->playOnce().then(clip, [clip] { clip->removeFromParent(true); });
    }
    return Futures::delayed(_effect->waitTime);
}

// Gives the y of the clip's upper edge. With feet at 300, a target 100 high, no floating and an
// effect height of 80, drawn as 120, CENTER gives 300 - 50 - 60 = 190.
double ShowEffectTask::topOver(BattlerSprite* target) const {
    // The feet of a member in the party's row are hidden by the status panel.
    constexpr double HIDDEN_LEGS = 35;
    const bool isEnemy = as<EnemySprite>(target) != nullptr;
    const double feet = target->y() + _effect->offsetY;
    const double height = _effect->height * EFFECT_ENLARGEMENT;
    switch (_effect->position) {
        case EffectPosition::BOTTOM: return feet - height - (!isEnemy && target->scaleY() > 0.9 ? HIDDEN_LEGS : 0);
        case EffectPosition::TOP: return feet - target->height() + target->floatingY();
        case EffectPosition::CENTER: return feet - target->height() / 2 - height / 2 + target->floatingY();
        case EffectPosition::ALL: break;
    }
    // ALL leaves the effect's height and offsetY out.
    return isEnemy ? target->y() - scene->space->yAtPivotYZero : 0;
}

Future<> ShowThunderBallTask::start() {
    constexpr double RADIUS = 25 * EFFECT_ENLARGEMENT;
    Space* space = scene->space;
    const auto ball =
        $(createEffectClip("thunder_ball"))
            .pos(_caster->x() - RADIUS, _caster->y() - _caster->height() / 2 - RADIUS + _caster->floatingY())
            .addToAt(space, indexOfPartyLayer(*space) - (as<EnemySprite>(_caster) ? 0 : 1));
    // A looping clip does not end by itself, so it is removed after the flight.
    ball->setLoop(true);
    ball->play();
    co_await $o()->juggler()->otween(ball, 1, Easing::EASE_IN).y(BattleLayout::screenTop() - 100).play();
    ball->removeFromParent(true);
}

}  // namespace game
