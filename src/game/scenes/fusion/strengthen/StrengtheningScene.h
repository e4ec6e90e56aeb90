#pragma once

#include "game/scenes/fusion/show/GattaiShowScene.h"

namespace game {

/// The show of a strengthen fusion, and of sending creatures to the town.
class StrengthenGattaiTask : public AbstractStrengthenGattaiTask {
public:
    StrengthenGattaiTask(Scene* host, StrengthenResult result, OAssetManager* sounds);

    Future<> start() override;

private:
    Future<> showNewIndividuality(LearnedAbility individuality);
    Future<> beat();
    Future<> enlarge();
    Future<> showTownMessages();
};

class StrengtheningScene : public GattaiShowScene {
public:
    explicit StrengtheningScene(StrengthenResult result) {
        task = make<StrengthenGattaiTask>(this, std::move(result), assets());
    }

    Future<> load() override;
};

}  // namespace game
