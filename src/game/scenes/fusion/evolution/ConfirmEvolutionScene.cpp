/*
 * Takes an evolution from a test result to the real thing in two stages. ChoiceBeforeEvolutionTask
 * collects the materials, then the skills, then the abilities to keep, and repeats the test in
 * between so that each question builds on the earlier answers. ConfirmEvolutionScene then shows
 * the member before and after, and only its commit method calls evolve.
 */
#include "game/scenes/fusion/evolution/ConfirmEvolutionScene.h"

#include "game/model/evolution/Evolution.h"
#include "game/model/job/Job.h"
#include "game/scenes/fusion/KeepChoice.h"
#include "game/scenes/fusion/evolution/EvolutioningScene.h"
#include "game/task/member/ShowChoiceItemWindowTask.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {
namespace {

class MemberComponent : public FramedWindow {
public:
    explicit MemberComponent(const MemberPtr& member) : FramedWindow(310, 90) {
        $figure(member->job, 4).pos(16, 21).untouchable().addTo(this);
        $cell(member->job->displayName, 76, 9, 170, 13).addTo(this);
        $typedName(member->displayName, 220, 20, 12).pos(77, 29).addTo(this);
        addValue("レベル", member->level, 76, 40);
        // The figure labelled MP is the parameter named maxSp.
        addValue("HP", member->parameter().maxHp, 156, 26);
        addValue("MP", member->parameter().maxSp, 232, 26);
        $cell(fmt::format("(MAX {})", member->maxLevel()), 76, 65, 64, 9).center().addTo(this);
        // The handler holds its own reference to the member, so it does not depend on this
        // window's fields.
        $(make<DetailInfoSmallButton>())
            .pos(248, 2)
            .onPush([member] { VelquinUi::showDetailStatus(member, $o()->topLayer()); })
            .addTo(this);
    }

private:
    // Sets the value directly to the right of its label: the level label starts at 76 and is 40
    // wide, so its value starts at 116.
    void addValue(const char* name, LabelText value, double x, double nameWidth) {
        $cellLabel(name, x, 50, nameWidth, 12).addTo(this);
        $cell(std::move(value), x + nameWidth, 50, 42, 12).addTo(this);
    }
};

}  // namespace

Future<std::optional<EvolutionChoices>> ChoiceBeforeEvolutionTask::start() {
    $userData().currentMember = _testResult.base;
    // Cancelling at this or any later question drops everything collected so far, and the
    // remaining questions are not asked.
    if (!co_await choiceMembers()) co_return std::nullopt;

    // The materials are settled now, so the skill question works on a result that takes them into
    // account.
    testAgain();
    const KeepChoice skills = co_await KeepChoice::ofSkills(_testResult, *_testResult.evolutionMember);
    if (skills.canceled) co_return std::nullopt;
    _choices.leaveSkills = skills.kept;

    // Repeats the test with the kept skills, because the ability question reads the refreshed
    // result.
    testAgain();
    const KeepChoice abilities = co_await KeepChoice::ofAbilities(_testResult, *_testResult.evolutionMember);
    if (abilities.canceled) co_return std::nullopt;
    // No test follows this answer; evolve is the first to see the kept abilities and may still
    // refuse them.
    _choices.leaveAbilities = abilities.kept;
    co_return _choices;
}

Future<bool> ChoiceBeforeEvolutionTask::choiceMembers() {
    const auto take = std::back_inserter(_choices.choicedMaterials);
    // Groups that match the needed number exactly leave nothing to decide and are taken without
    // asking.
    for (const MemberList& exact : _testResult.justFoundMaterials) std::ranges::copy(exact, take);

    const Evolution& recipe = *_testResult.evolution;
    for (const MemberList& surplus : _testResult.overMaterialsCandidate) {
        const Job* job = surplus.front()->job;
        // The two recipe lists run in parallel, so a job's position gives its number. With jobs A
        // and B and numbers 2 and 1, a surplus of B is found at index 1 and needs 1. Each surplus
        // group must hold at least one member, and its first member stands for the job of the
        // whole group.
        const int needed =
            recipe.materialNums.at(std::ranges::find(recipe.materialJobs, job) - recipe.materialJobs.begin());
        const std::string message = fmt::format("素材となる{}を{}人、選んでください", job->displayName, needed);
        // The lower and upper limits are equal, so the player has to pick exactly the needed
        // number.
        const auto chosen = co_await make<ShowChoiceItemWindowTask>(nullptr, message, toChoiceDatas(surplus),
                                                                    orvel::Range{needed, needed})
                                ->start();
        if (!chosen) co_return false;
        std::ranges::copy(fromChoiceDatas<MemberPtr>(*chosen), take);
    }
    co_return true;
}

// Replaces the whole test result, including the lists that choiceMembers walks through, so it must
// not run before that method has finished.
void ChoiceBeforeEvolutionTask::testAgain() {
    _testResult = $userData().testEvolve(_testResult.evolution, _testResult.base, _choices.choicedMaterials,
                                         _choices.leaveSkills);
}

void ConfirmEvolutionScene::initialize() {
    $quad(320, 26, UiColors::BAND).alpha(0.85).y(35).addTo(this);
    $label("以下の通り、転職進化合体をしますか？", 320, 26, 13).center().middle().y(35).addTo(this);
    $(make<MemberComponent>(_result.base)).pos(5, 73).addTo(this);
    $t(Atlas_component_new::map_arrow0000()).pivotCenter().rotation(90).pos(160, 194).addTo(this);
    $(make<MemberComponent>(_result.evolutionMember)).pos(5, 225).addTo(this);
    $(make<ReturnButtonShortFx>())
        .pos(10, 345)
        .onPush([] { $o()->container()->popScene(SlideTransition::leftToRight(0.3)); })
        .addTo(this);
    $(make<ShortOkButton>()).pos(166, 345).onPush(this, &ConfirmEvolutionScene::commit).addTo(this);
}

// Success replaces this scene with the show. On a refusal the alert is awaited first, so the
// player can read the reason before the scene is popped.
Future<> ConfirmEvolutionScene::commit() {
    const EvolutionResult result = $userData().evolve(_result.evolution, _result.base, _choices.choicedMaterials,
                                                      _choices.leaveSkills, _choices.leaveAbilities);
    if (result.isSuccess()) {
        $o()->container()->replaceScene<EvolutioningScene>(nullptr, result);
        co_return;
    }
    // Giving up an ability that added slots can leave too few for the rest.
    co_await VelquinUi::showAlert(*result.status);
    $o()->container()->popScene(SlideTransition::leftToRight(0.3));
}

}  // namespace game
