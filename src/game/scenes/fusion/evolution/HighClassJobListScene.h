#pragma once

#include "game/scenes/fusion/FusionScene.h"

namespace game {

struct Job;

/// The sixteen jobs whose evolutions open those of the hero and the sage.
class HighClassJobListScene : public FusionScene {
public:
    explicit HighClassJobListScene(int doneEvolutionNum) : _doneEvolutionNum(doneEvolutionNum) {}

    bool globalTabVisible() const override { return true; }
    void initialize() override;

private:
    Ref<Sprite> createExplainUnlockHeroWinView() const;
    static void onPushJobButton(const Job* job);

    const int _doneEvolutionNum;
};

}  // namespace game
