#pragma once

#include "game/model/effect/Effect.h"
#include "game/scenes/battle/steps/SpriteTasks.h"

namespace game {

/// An action's effect over each target. It sounds once, and the clips finish by themselves after the step.
class ShowEffectTask : public SpriteTask {
public:
    /// A null effect shows nothing.
    ShowEffectTask(const Effect* effect, BattlerSprites targets, double offsetY)
        : SpriteTask(std::move(targets)), _effect(effect), _offsetY(offsetY) {}
    Future<> start() override;

private:
    double topOver(BattlerSprite* target) const;

    const Effect* _effect;
    double _offsetY;
};

/// A ball of thunder leaves its caster for the sky.
class ShowThunderBallTask : public BattleTask {
public:
    explicit ShowThunderBallTask(BattlerSprite* caster) : _caster(caster) {}
    Future<> start() override;

private:
    Ref<BattlerSprite> _caster;
};

}  // namespace game
