/*
 * Pairs the evolution show's scene with the task that runs it: the scene builds the task from the
 * result and loads the sounds the task plays.
 */
#pragma once

#include "game/model/result/EvolutionResult.h"
#include "game/scenes/fusion/show/GattaiShowScene.h"

namespace game {

class EvolutionGattaiTask : public AbstractGattaiTask {
public:
    // The base class is initialized before _result, so result.base is read while the result is
    // still whole, and only then is it moved.
    EvolutionGattaiTask(Scene* host, EvolutionResult result, OAssetManager* sounds)
        : AbstractGattaiTask(host, result.base, sounds), _result(std::move(result)) {}

    Future<> start() override;

private:
    Future<> playTransformation();
    Future<> beat(double scale);
    Future<> shine();
    void showInformation();
    void showSerifu();
    Future<> showButtons();

    const EvolutionResult _result;
    const Ref<AnimHelper> _anim = make<AnimHelper>("effect/evolution_seiko.zip");
    const Ref<OAssetManager> _pictures = make<OAssetManager>();
};

class EvolutioningScene : public GattaiShowScene {
public:
    explicit EvolutioningScene(EvolutionResult result) {
        task = make<EvolutionGattaiTask>(this, std::move(result), assets());
    }

    Future<> load() override;
};

}  // namespace game
