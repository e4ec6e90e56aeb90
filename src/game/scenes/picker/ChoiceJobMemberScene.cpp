/*
 * Keeps all candidates in the grid but moves those whose job is listed to the front and disables
 * the tiles of the rest, with one test deciding both.
 */
#include "game/scenes/picker/ChoiceJobMemberScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/member/Member.h"
#include "orvel/core/Orvel.h"

namespace game {

ChoiceJobMemberScene::ChoiceJobMemberScene(MemberList candidates, std::string heading, std::vector<const Job*> jobs)
    : ChoiceMemberScene(std::move(candidates), std::move(heading)), choicableJob(std::move(jobs)) {}

bool ChoiceJobMemberScene::isChoicable(const Member& member) const {
    return std::ranges::count(choicableJob, member.job) > 0;
}

void ChoiceJobMemberScene::sortMember(const SortOrder* order) {
    order->sort(members);
    // Stable, so each of the two groups keeps the order just sorted.
    std::ranges::stable_partition(members, [this](const MemberPtr& member) { return isChoicable(*member); });
}

void ChoiceJobMemberScene::initializeButton(ChoiceMemberButton* button) {
    ChoiceMemberScene::initializeButton(button);
    button->setIsEnable(isChoicable(*button->member));
}

void ChoiceJobMemberScene::onReturnPushed() {
    sigStartReturn.dispatch();
    // Held weakly: the callback must not keep a popped picker alive.
    const auto whileCovered = [picker = WeakRef<ChoiceJobMemberScene>(this)] {
        if (picker) picker->sigCompleteReturn.dispatch();
        return Future<>();
    };
    // Unlike the base class's return, this one pays no heed to returnTransition.
    $o()->container()->popScene(make<DravoniFadeTransition>(0.3, 0.1, 0.2, 0x000000, whileCovered));
}

}  // namespace game
