/*
 * Prepares a strengthen fusion and commits it. Each choice of materials goes through
 * refreshLevelAndExp, which stores a dry run in _testResult; the view, the picker, the tutorial
 * finger and the final task all read that one result. The start button runs the task, which asks
 * what to keep and then strengthens, and a success replaces this scene with the show.
 */
#include "game/scenes/fusion/strengthen/StrengthenMaterialChoiceScene.h"

#include "game/model/flag/TutorialStatus.h"
#include "game/scenes/fusion/KeepChoice.h"
#include "game/scenes/fusion/strengthen/ChoiceStrengthenMaterialsMemberScene.h"
#include "game/scenes/fusion/strengthen/StrengtheningScene.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

// Both questions come before the commit, so going back at either one changes nothing. A result
// that is present can still be a failure, which the caller has to check.
Future<std::optional<StrengthenResult>> ExecuteStrengthenGattaiTask::start() {
    const KeepChoice skills = co_await KeepChoice::ofSkills(_testResult, *_testResult.base);
    if (skills.canceled) co_return std::nullopt;
    const KeepChoice abilities = co_await KeepChoice::ofAbilities(_testResult, *_testResult.base);
    if (abilities.canceled) co_return std::nullopt;
    co_return $userData().strengthen(_testResult.base, _testResult.materials, skills.kept, abilities.kept);
}

void StrengthenMaterialChoiceScene::initialize() {
    $userData().currentMember = _data.base;
    _view = addChild(make<StrengthenMaterialChoiceSceneView>(_data.base));
    for (const auto& slot : _view->materialButtons)
        slot->sigPush.add(this, &StrengthenMaterialChoiceScene::onPushMaterialButtons);
    _view->startButton->sigPush.add(this, &StrengthenMaterialChoiceScene::onPushStartStrengthenButton);
    addReturnButton(this, SlideTransition::leftToRight(0.3));
    // Needs the view made above. The empty list gives a first dry run, which fills the texts that
    // the view creates empty.
    refreshLevelAndExp({});
    sigActive.add(this, [this] { addFinger(); });
}

void StrengthenMaterialChoiceScene::refreshLevelAndExp(MemberList materials) {
    _testResult = $userData().testStrengthen(_data.base, std::move(materials));
    _view->refresh(_testResult);
    // The next free slot may have changed. Emptying the field as well lets addFinger make a new
    // finger, since it does nothing while one is set.
    if (_finger) std::exchange(_finger, nullptr)->removeFromParent(true);
}

void StrengthenMaterialChoiceScene::onPushMaterialButtons() {
    const auto picker = make<ChoiceStrengthenMaterialsMemberScene>(
        _data.base, UserData::current().getAllMembersAsVector({_data.base}), _testResult.materials);
    picker->choiceLimit = StrengthenMaterialChoiceSceneView::SLOT_COUNT;
    picker->allowMaterialJob = _data.allowMaterialJob;
    picker->fromStrengthenMaterialChoiceScene = true;
    picker->sigChoiced.addOnce(this, [this](const MemberList& materials) {
        refreshLevelAndExp(materials);
        $o()->container()->popScene(SlideTransition::leftToRight(0.3));
    });
    $o()->container()->pushScene(SceneProvider::fromInstance(picker), SlideTransition::rightToLeft(0.3));
}

Future<> StrengthenMaterialChoiceScene::onPushStartStrengthenButton() {
    if (_testResult.isErrorExcludesOverSkillAndAbility()) co_return Toast::show(*_testResult.status, 2);

    $userData().currentMember = _data.base;
    // Keeps a second push from starting another fusion while the task waits for answers. Touch
    // comes back before the result is looked at, because the player stays on this scene after
    // going back or after a failure.
    _view->setTouchable(false);
    const auto step = make<ExecuteStrengthenGattaiTask>(_testResult);
    const std::optional<StrengthenResult> result = co_await step->start();
    _view->setTouchable(true);
    if (!result) co_return;
    if (!result->isSuccess()) co_return Toast::show(*result->status, 2);
    $o()->container()->replaceScene<StrengtheningScene>(nullptr, *result);
}

void StrengthenMaterialChoiceScene::addFinger() {
    if (!TutorialStatus::current().strengthen || _finger) return;
    // With one material chosen the finger points at index 1, the second slot. From three on it
    // points at the start button.
    const std::size_t chosen = _testResult.materials.size();
    const Point place = chosen >= 3 ? _view->startButton->position() + Point{64, 36}
                                    : _view->materialButtons[chosen]->position() + Point{12, 32};
    _finger = addChild(make<BobbingFinger>(place.x, place.y, BobbingFinger::DOWN));
}

}  // namespace game
