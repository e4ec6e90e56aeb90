/*
 * Runs the steps between choosing an item and leaving its show. ConfirmUseItemTask::run calls the
 * subclass's confirmAndUse, which asks through confirm, applies the item to the user data and
 * presents the show; run then clears away the backdrop and the back key handler. Two flags set by
 * the subclass decide whether the window and the backdrop are awaited or left to finish by
 * themselves. A false answer means that no item was used, whether the player declined or the use
 * was refused.
 */
#include "game/scenes/fusion/item/ConfirmUseItemTasks.h"

#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/item/UseStrengthenItemScene.h"
#include "game/service/UserDataService.h"
#include "game/task/member/ShowChoiceItemWindowTask.h"
#include "game/ui/Ui.h"
#include "game/view/skill/ConfirmUseSkillItemDisplay.h"
#include "game/view/ui/Cells.h"

namespace game {
namespace {

/// Where the book's and the seed's displays wait above the screen.
constexpr double SKILL_ITEM_ABOVE_SCREEN = -380;

/// Holds the object until its motion has ended, and then takes it off.
Future<> removeAfter(Ref<DisplayObject> object, Future<> motion) {
    // Callers drop the returned future and may finish first. Both parameters are taken by value,
    // so the object and its motion live on in this coroutine's frame.
    co_await motion;
    object->removeFromParent();
}

class ConfirmUseHappySeedWin : public FramedWindow {
public:
    explicit ConfirmUseHappySeedWin(const StrengthenResult& test)
        : FramedWindow(290, 150, "しあわせの種でレベルアップ", 10) {
        addMessage("しあわせの種を使いますか？", 33, 12, HAlign::CENTER);
        $cellLabel("レベル", 70, 56, 56, 11).right().addTo(this);
        const bool isAtLimit = test.status == LevelupItemResultStatus::REACH_LIMIT;
        // At the limit there is no next level to show, so a message takes the place of the two
        // numbers.
        $cell(isAtLimit ? "レベルは最大です" : fmt::format("{} → {}", test.beforeLevel, test.level()), 134, 56, 130, 11)
            .addTo(this);
        $icon(Atlas_component_new::icon_item_happy_seed0000(), 16).pos(109, 78).addTo(this);
        $cell(fmt::format("{}個 → {}個", test.beforeItemNum, test.afterItemNum()), 134, 77, 130, 11)
            .color(test.status == LevelupItemResultStatus::SHORT_OF_ITEM ? FusionScene::WARNING_COLOR : 0xFFFFFF)
            .addTo(this);

        const auto cancelButton = make<MiniButtonCancel>();
        const auto useButton = make<TextButton>(ButtonFace::YELLOW, "使用する", 90, 27, 11);
        addButtonRow({cancelButton, useButton}, 103);
        cancelButton->sigPush.add(this, [this] { sigCancel.dispatch(); });
        useButton->sigPush.add(this, [this] { sigUse.dispatch(); });
        // An empty status means that the seed can be used. Otherwise its text is shown under the
        // disabled button: the cell is 140 wide against the button's 90, so starting 25 further
        // left centres it.
        if (!test.status) return;
        useButton->setIsEnable(false);
        $cell(*test.status, useButton->x() - 25, 127, 140, 9).color(FusionScene::WARNING_COLOR).center().addTo(this);
    }

    Signal<> sigUse;
    Signal<> sigCancel;
};

}  // namespace

Future<bool> ConfirmUseItemTask::run() {
    $userData().currentMember = choicedMember;
    const bool wasUsed = co_await confirmAndUse();
    // After a refusal the backdrop is detached from the task and fades while the answer is already
    // on its way. In the other cases the fade is awaited, unless confirm has already brought the
    // alpha to 0, as it does for the happy seed.
    if (backdrop() && !wasUsed && !answersRefusalAfterExit) {
        leaveBehind(backdrop());
        removeAfter(backdrop(), fadeTo(backdrop(), 0, BACKDROP_FADE_SECONDS));
    } else if (backdrop() && backdrop()->alpha() > 0) {
        co_await fadeOutBackdrop(BACKDROP_FADE_SECONDS);
    }
    // Reached on every answer, and needed because confirm leaves the back key swallowed when it
    // returns.
    BackKeyHandler::removeBackKeyFunc(this);
    co_return wasUsed;
}

Future<bool> ConfirmUseItemTask::confirm(Ref<DisplayObject> window, const Entry& entry, Signal<>* sigUse,
                                         Signal<>* sigCancel) {
    // Before and after the question, the key must not close the screen that waits for this step.
    BackKeyHandler::swallowBackKey(this);
    co_await fadeInBackdrop(0.7, 0.2);
    dropIn(window, entry);
    closeOn(*sigUse, true);
    closeOn(*sigCancel, false);
    const bool isConfirmed = co_await answer();
    BackKeyHandler::swallowBackKey(this);

    const Exit exit{.to = isConfirmed ? ScreenResolutionUtil::bottomY() : entry.from,
                    .seconds = entry.seconds,
                    .easing = Easing::EASE_OUT};
    // The window is detached before the task answers, so that it can finish lifting out on its
    // own. The exit is started but not awaited.
    if (!isConfirmed && !answersRefusalAfterExit) {
        // The backdrop follows once the step has answered.
        leaveBehind(window);
        removeAfter(window, liftOut(window, exit));
        co_return false;
    }
    // A refusal takes the backdrop along; a use keeps it for what follows, unless it is the happy seed's.
    const bool isBackdropLeaving = !isConfirmed || backdropLeavesOnUse;
    // For a book or a seed, a yes moves only the window and the backdrop stays. For the happy
    // seed, both leave on either answer, and this waits for both.
    co_await Futures::parallel(isConfirmed ? dropOut(window, exit) : liftOut(window, exit),
                               isBackdropLeaving ? fadeOutBackdrop() : Future<>());
    dismiss(window);
    co_return isConfirmed;
}

Future<bool> ConfirmUseHappySeedTask::confirmAndUse() {
    // The window shows the dry run made earlier; the seed itself is spent only after a yes. The
    // local reference keeps the window alive while confirm holds pointers to its two signals.
    const auto window = make<ConfirmUseHappySeedWin>(_testResult);
    if (!co_await confirm(window, {.x = 15, .from = -250, .to = 150, .seconds = 0.2}, &window->sigUse,
                          &window->sigCancel))
        co_return false;
    removeAllObject();
    co_await UseStrengthenItemScene::present<UseHappySeedTask>($userData().levelupByItem(choicedMember));
    co_return true;
}

Future<bool> ConfirmUseSkillBookTask::confirmAndUse() {
    const auto window = make<ConfirmUseSkillBookDisplay>(choicedMember, _bookInfo);
    if (!co_await confirm(window, {.x = 15, .from = SKILL_ITEM_ABOVE_SCREEN, .to = 65}, &window->sigUse,
                          &window->sigCancel))
        co_return false;

    // Kept from before makeRoom, which may make the creature forget a skill, so that a refused
    // lesson can be undone.
    const auto skillUses = choicedMember->skillUses;
    const auto abilities = choicedMember->abilities;
    // No restoring is needed here, since makeRoom answers false only when nothing has been
    // forgotten.
    if (!co_await makeRoom()) co_return false;
    const SkillLearnResult result = $userData().learnSkill(_bookInfo->rawId, choicedMember);
    if (!result.isSuccess()) {
        // Forgetting one was not enough, so it has been for nothing.
        choicedMember->skillUses = skillUses;
        choicedMember->abilities = abilities;
        // Comes after both lists are back, so that it works on the restored skills.
        choicedMember->refreshParameters();
        co_await VelquinUi::showAlert(*result.status);
        co_return false;
    }
    removeAllObject();
    co_await UseStrengthenItemScene::present<UseSkillBookTask>(result, _assets);
    co_return true;
}

Future<bool> ConfirmUseSkillBookTask::makeRoom() {
    // A skill the creature already has, as with a higher-level individuality book, needs no
    // further room.
    if (choicedMember->hasSkill(_bookInfo->skill())) co_return true;
    const SkillLearnResult test = $userData().testLearnSkill(_bookInfo->rawId, choicedMember);
    // Only a full list is dealt with here. A different refusal also passes as true, and learnSkill
    // then reports it to the player.
    if (test.status != SkillLearnResultStatus::LIMIT_OVER) co_return true;
    // A full list of skills or abilities can be cured by forgetting one. For an individuality no
    // such choice is offered, and the attempt ends with an alert.
    if (!test.isIndividuality) co_return co_await choiceLeaveSkills(LearnedSkill(test.addSkill).isAbility());
    co_await VelquinUi::showAlert("個性は3個までしか覚えられません");
    co_return false;
}

Future<bool> ConfirmUseSkillBookTask::choiceLeaveSkills(bool isAbility) {
    Member& member = *choicedMember;
    const std::string message =
        fmt::format("{0}は{1}つまでしか覚えられません\n忘れる{0}を1つ選んでください",
                    isAbility ? "特殊能力" : "魔法・技", isAbility ? member.maxAbilityNum() : member.maxSkillNum());
    const ChoiceDatas learned = isAbility ? toChoiceDatas(member.abilities) : toChoiceDatas(member.skillUses);
    // The range of 1 to 1 asks for exactly one choice. An empty answer leaves the creature
    // unchanged and ends the attempt.
    const auto chosen =
        co_await make<ShowChoiceItemWindowTask>(container(), message, learned, orvel::Range{1, 1})->start();
    if (!chosen) co_return false;

    // Refers into chosen, which therefore has to outlive the calls below.
    const auto& forgotten = std::get<LearnedSkill>(chosen->front());
    if (isAbility) {
        member.forgetAbility(LearnedAbility(forgotten).ability());
    } else {
        member.forgetSkillUse(LearnedSkillUse(forgotten).skillUse());
    }
    co_return true;
}

Future<bool> ConfirmUseSkillSeedTask::confirmAndUse() {
    const auto window = make<ConfirmUseSkillSeedDisplay>(choicedMember, _seedInfo);
    if (!co_await confirm(window, {.x = 12, .from = SKILL_ITEM_ABOVE_SCREEN, .to = 35}, &window->sigUse,
                          &window->sigCancel))
        co_return false;
    // The amount is read from the window after the yes. The window has left the screen by then,
    // but the local reference still holds it.
    const AddSkillExpResult result = $userData().addSkillExp(_seedInfo->id, choicedMember, window->useNum);
    if (!result.isSuccess()) {
        co_await VelquinUi::showAlert(*result.status);
        co_return false;
    }
    // The task's own objects are cleared only once the use has succeeded, just before the show
    // takes over. A refusal leaves the backdrop for run to fade.
    removeAllObject();
    co_await UseStrengthenItemScene::present<UseSkillSeedTask>(result, _assets);
    co_return true;
}

}  // namespace game
