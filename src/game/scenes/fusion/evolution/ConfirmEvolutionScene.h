#pragma once

#include "game/scenes/fusion/FusionScene.h"
#include "game/service/UserDataService.h"
#include "game/task/ModalTask.h"

namespace game {

struct EvolutionChoices {
    MemberList choicedMaterials;
    UserDataService::Kept leaveSkills;
    UserDataService::Kept leaveAbilities;
};

/// Asks which materials to give up and which skills to keep, where there is a choice. It changes nothing, and answers
/// nothing when the player goes back.
class ChoiceBeforeEvolutionTask : public FutureTask<std::optional<EvolutionChoices>> {
public:
    explicit ChoiceBeforeEvolutionTask(EvolutionResult testResult) : _testResult(std::move(testResult)) {}

    Future<std::optional<EvolutionChoices>> start() override;

private:
    /// False when it was cancelled.
    Future<bool> choiceMembers();
    void testAgain();

    EvolutionResult _testResult;
    EvolutionChoices _choices;
};

/// The creature before and after, and the last word.
class ConfirmEvolutionScene : public FusionScene {
public:
    ConfirmEvolutionScene(EvolutionResult result, EvolutionChoices choices)
        : _result(std::move(result)), _choices(std::move(choices)) {}

    void initialize() override;

private:
    Future<> commit();

    const EvolutionResult _result;
    const EvolutionChoices _choices;
};

}  // namespace game
