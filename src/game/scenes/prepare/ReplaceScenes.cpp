/*
 * Runs a creature picker as an awaitable question: choose pushes the scene, waits for sigChoiced,
 * pops the scene and returns the creature. processAfterChoice puts a confirmation in between when
 * the slot has an occupant. The two concrete scenes differ in where they look up that occupant,
 * the party or the supporters.
 */
#include "game/scenes/prepare/ReplaceScenes.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/record/UserData.h"
#include "game/scenes/prepare/ConfirmChanageMemberTask.h"
#include "orvel/core/Orvel.h"

namespace game {

ReplaceSlotScene::ReplaceSlotScene(MemberList candidates, std::string heading, bool withRemoveButton,
                                   bool lockedJobsToo, bool withBackButton)
    : ChoiceMemberScene(std::move(candidates), std::move(heading), withRemoveButton, lockedJobsToo, withBackButton) {
    allowMaterialJob = false;
}

Future<MemberPtr> ReplaceSlotScene::choose() {
    allowFavo = true;
    // The same transition object serves the push, the pop after a choice and, through
    // returnTransition, the way back.
    returnTransition = make<DravoniFadeTransition>(0.2, 0, 0.2);
    $o()->container()->pushScene(SceneProvider::fromInstance(this), returnTransition);
    // Going back drops the waiting listener, so the code after the wait cannot pop a second scene.
    sigStartReturn.add(this, [this] { sigChoiced.removeAll(); });
    const MemberPtr chosen = co_await Futures::next(sigChoiced);
    $o()->container()->popScene(returnTransition);
    co_return chosen;
}

Future<bool> ReplaceSlotScene::processAfterChoice(MemberPtr member) {
    const MemberPtr current = occupant();
    // With an empty slot there is nobody to compare, and the choice stands without a question.
    if (!current) co_return co_await Futures::success(true);
    // The picker stays flattened while the dialog is open. The unflatten below comes before the
    // answer is returned, so it happens for yes and no alike.
    mainSprite->flatten();
    const bool confirmed = co_await make<ConfirmChanageMemberTask>(this, member, current)->start();
    mainSprite->unflatten();
    co_return confirmed;
}

ReplaceMemberScene::ReplaceMemberScene(MemberList candidates, std::string heading, int slot, bool withRemoveButton,
                                       bool lockedJobsToo, bool withBackButton)
    : ReplaceSlotScene(std::move(candidates), std::move(heading), withRemoveButton, lockedJobsToo, withBackButton),
      memberIndex(slot) {}

MemberPtr ReplaceMemberScene::occupant() const {
    const UserData& record = UserData::current();
    // The slot must be a valid index into partyMemberIds, as at() does not accept one outside it.
    return record.getMember(record.partyMemberIds.at(memberIndex));
}

ReplaceSupporterScene::ReplaceSupporterScene(MemberList candidates, std::string heading, int slot,
                                             bool withRemoveButton, bool lockedJobsToo, bool withBackButton)
    : ReplaceSlotScene(std::move(candidates), std::move(heading), withRemoveButton, lockedJobsToo, withBackButton),
      supporterIndex(slot) {}

MemberPtr ReplaceSupporterScene::occupant() const {
    return UserData::current().getSupporter(supporterIndex);
}

}  // namespace game
