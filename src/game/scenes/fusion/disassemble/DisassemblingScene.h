/*
 * Pairs the disassembly animation with the scene that hosts it: the scene builds the task from a
 * finished result and lists the sounds to load for it.
 */
#pragma once

#include "game/model/result/DisassembleResult.h"
#include "game/scenes/fusion/show/GattaiShowScene.h"

namespace game {

/// The creature trembles, shrinks and bursts into its books.
class DisassembleTask : public AbstractGattaiTask {
public:
    // The base class is initialised first, so it reads the member before the result is moved into
    // the field.
    DisassembleTask(Scene* host, DisassembleResult result, OAssetManager* sounds)
        : AbstractGattaiTask(host, result.member, sounds), _result(std::move(result)) {}

    Future<> start() override;

private:
    Future<> press();
    Future<> eraseAndShootItems();
    void shootItems();

    const DisassembleResult _result;
};

class DisassemblingScene : public GattaiShowScene {
public:
    explicit DisassemblingScene(DisassembleResult result) {
        task = make<DisassembleTask>(this, std::move(result), assets());
    }

    Future<> load() override {
        // The task plays its sounds by these names, so a renamed sound has to change in both
        // places.
        return loadSounds(assets(), {"se_base_chara_in", "se_disassemble_end", "se_disassemble_start"});
    }
};

}  // namespace game
