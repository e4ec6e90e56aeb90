#include "game/task/member/ShowRemoveIndividualityWindowTask.h"

#include "game/model/ability/SkillUtil.h"
#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"
#include "game/task/member/ShowChoiceItemWindowTask.h"
#include "game/ui/Ui.h"
#include "game/view/member/RemoveIndividualityWindow.h"

namespace game {

namespace {

/// Has the player cut one of the member's lists down to `max`; `subject` begins the message.
template <class Learned>
Future<bool> cutDownList(MemberPtr member, std::vector<Learned> Member::* list, int max, std::string subject) {
    std::vector<Learned>& skills = *member.*list;
    if (std::ssize(skills) <= max) co_return co_await Futures::success(false);

    // The rows' details are those of the current member.
    const MemberPtr previous = std::exchange($userData().currentMember, member);
    const std::string message =
        fmt::format("{0}{1}個しか覚えられません。\n残すものを{1}つ選んでください。", subject, max);
    const auto kept =
        co_await make<ShowChoiceItemWindowTask>(nullptr, message, toChoiceDatas(skills), orvel::Range{max, max}, false)
            ->start();
    $userData().currentMember = previous;

    skills.clear();
    for (const LearnedSkill& skill : fromChoiceDatas<LearnedSkill>(kept.value())) skills.emplace_back(skill);
    member->refreshParameters();
    $userData().save();
    co_return true;
}

}  // namespace

Future<bool> ShowRemoveIndividualityWindowTask::choiceSkillUseWhenOverLimit(MemberPtr member) {
    return cutDownList(member, &Member::skillUses, member->maxSkillNum(), "魔法と技はあわせて");
}

Future<bool> ShowRemoveIndividualityWindowTask::choiceLearnedAbilityWhenOverLimit(MemberPtr member) {
    return cutDownList<LearnedAbility>(member, &Member::abilities, member->maxAbilityNum(), "特殊能力は");
}

Future<> ShowRemoveIndividualityWindowTask::run() {
    // Until the cancel button is there, the back key must not reach what lies below.
    closeOnBackKey();
    co_await fadeInBackdrop(0.7);
    if (isClosed()) co_return co_await fadeOutBackdrop();
    BackKeyHandler::removeBackKeyFunc(this);

    const auto window = make<RemoveIndividualityWindow>(_member, _individuality);
    dropIn(window, {.from = -175});
    window->sigRemoved.add(this, [this, window = window.get()] {
        window->setTouchable(false);  // Or the back key would cancel from under the choice of what to keep.
        onRemoved();
    });
    closeOn(window->sigCancel);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), dropOut(window));
}

Future<> ShowRemoveIndividualityWindowTask::onRemoved() {
    VelquinUi::toast(_individuality.name() + "を除去しました", 1.5, 80);
    sigRemovedIndividuality.dispatch();
    co_await Futures::delayed(0.01);

    const bool lostSkills = co_await choiceSkillUseWhenOverLimit(_member);
    const bool lostAbilities = co_await choiceLearnedAbilityWhenOverLimit(_member);
    if (lostSkills || lostAbilities) {
        sigRemoveSkillOrAbility.dispatch();
        co_await Futures::delayed(0.01);
    }
    close();
}

}  // namespace game
