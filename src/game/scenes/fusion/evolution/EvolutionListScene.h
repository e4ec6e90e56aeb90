#pragma once

#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/evolution/EvolutionComponent.h"
#include "game/view/ui/ScrollList.h"

namespace game {

struct Job;

/// Which creature can evolve into which job.
class EvolutionListScene : public FusionScene {
public:
    /// A dry run for each of these recipes and each creature that can use it. Those that only wait for a choice or
    /// for gold come first.
    static std::vector<EvolutionResult> testAllEvolution(const std::vector<const Evolution*>& recipes);

    /// Over every recipe that is open.
    EvolutionListScene();
    /// Over the dry runs for one job.
    EvolutionListScene(std::vector<EvolutionResult> results, const Job* job)
        : _allTestResults(std::move(results)), _evolutionJob(job) {}

    void initialize() override;

private:
    void createMainSprite();
    void onScroll();
    Future<> onPushEvolutionComponent(EvolutionResult result);

    const std::vector<EvolutionResult> _allTestResults;
    const Job* const _evolutionJob;
    Ref<ScrollList> _list;
    std::vector<Ref<EvolutionComponent>> _buttons;
};

}  // namespace game
