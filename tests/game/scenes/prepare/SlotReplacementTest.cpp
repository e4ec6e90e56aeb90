/*
 * Replaces party members and supporters through their editing screens, checking the confirmation
 * first and then what is stored. For supporters the data is loaded again before most checks, so a
 * change that lived only in memory would be noticed.
 */
#include "game/scenes/prepare/EditSupporterDisplay.h"
#include "game/scenes/prepare/ReplaceScenes.h"
#include "game/service/UserDataService.h"
#include "support/screens/PickerTest.h"

namespace game {
namespace {

class SlotReplacement : public PickerTest {
protected:
    // Gives the later loads a save to read even before the editor has written anything.
    SlotReplacement() : PickerTest({.screen = SHORT_SCREEN}) { $userData().save(); }

    static EditSupporterDisplay* openEditor() {
        return $o()->container()->currentScene()->addChild(make<EditSupporterDisplay>());
    }

    static void tapAndWait(const DisplayObject* object) {
        tap(object);
        phone().wait(1);
    }
};

TEST_F(SlotReplacement, AnOccupiedSlotAsksFirst) {
    const MemberPtr candidate = addReserve("寿限無寿限無五劫", JobHolder::SOURYO, 12);
    candidate->setFavo(true);
    // The candidate is a favourite, yet can be chosen here. Back closes only the question: the
    // future stays open, and the same tile can be tapped again.
    const Future<MemberPtr> choice =
        make<ReplaceMemberScene>(MemberList{candidate}, "メンバーの入れ替え", 0, true)->choose();
    phone().wait(1);
    tapTile(candidate);
    phone().wait(0.5);
    shot("replace-confirm");
    phone().back();
    phone().wait(1);
    EXPECT_FALSE(phone().shows("キャンセル"));
    EXPECT_FALSE(choice.isCompleted());

    tapTile(candidate);
    phone().tap("入れ替える");
    EXPECT_EQ(finish(choice), candidate);
    phone().wait(1);
    EXPECT_EQ($o()->container()->sceneNum(), 1);
}

TEST_F(SlotReplacement, SupportersAndTheirTacticsAreSavedAtOnce) {
    const MemberPtr helper = addReserve("すけだち");
    // Kept as a number, to compare with the stored ids after a load.
    const int helperId = helper->memberId;
    const auto* editor = openEditor();
    const auto& slot = editor->slots[1];
    EXPECT_FALSE(slot.btnTactics->isEnable());

    tapAndWait(slot.card->btnEditMember);
    // The hero is in the roster but not offered as a supporter.
    EXPECT_EQ(find<ReplaceSupporterScene>()->members, MemberList{helper});
    tapTile(helper);
    phone().wait(1);
    EXPECT_EQ(slot.card->member, helper);
    $userData().load();
    EXPECT_EQ(record().supportMemberIds[1], helperId);

    tapAndWait(slot.btnTactics);
    phone().tap("回復禁止");
    phone().wait(1);
    $userData().load();
    EXPECT_EQ(record().supporterTacticsIds[1], 4);

    tapAndWait(slot.card->btnEditMember);
    // The helper already fills the slot, so nobody is left to offer.
    EXPECT_TRUE(find<ReplaceSupporterScene>()->members.empty());
    phone().back();
    phone().wait(1);
    EXPECT_EQ(record().supportMemberIds[1], helperId);

    tapAndWait(slot.card->btnEditMember);
    phone().tap("はずす");
    phone().wait(1);
    $userData().load();
    EXPECT_EQ(record().supportMemberIds[1], 0);
    // Removing the supporter stores 0 for the member but keeps the slot's tactics; only the label
    // falls back to a dash.
    EXPECT_EQ(record().supporterTacticsIds[1], 4);
    EXPECT_EQ(slot.labelEditTactics->text(), "ー");
}

}  // namespace
}  // namespace game
