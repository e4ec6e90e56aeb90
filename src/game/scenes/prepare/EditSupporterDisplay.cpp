/*
 * Connects each supporter card's edit button to a picker and writes the result to the user record.
 * A replacement sets the slot, redraws it and then saves; a change of tactics is saved directly.
 */
#include "game/scenes/prepare/EditSupporterDisplay.h"

#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/scenes/prepare/ReplaceScenes.h"
#include "game/service/UserDataService.h"

namespace game {

EditSupporterDisplay::EditSupporterDisplay() {
    for (const Slot& slot : slots)
        slot.card->sigPushEditMemberButton.add(this, &EditSupporterDisplay::replaceSupporter);
    sigChangeTactics.add([] { $userData().save(); });
}

Future<> EditSupporterDisplay::replaceSupporter(int index) {
    UserData& record = UserData::current();
    MemberList engaged = record.partyMembers();
    std::ranges::copy(record.supporterMembers(), std::back_inserter(engaged));
    const Future<MemberPtr> choice =
        make<ReplaceSupporterScene>(MemberUtil::getChoiceMembers(engaged), "助っ人の入れ替え", index, true)->choose();
    // Null from the remove tile is passed on as well. After the back button the wait never ends,
    // so nothing below runs and nothing is saved.
    record.setSupporter(co_await choice, index);
    refreshSlot(index);
    $userData().save();
}

}  // namespace game
