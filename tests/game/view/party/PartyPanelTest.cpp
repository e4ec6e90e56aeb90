/*
 * Tests the pieces around a party: member cards, the chooser for tactics, the supporter screen and
 * the spot window's treasure status. The cards are made directly with a member or null and
 * compared through their text fields and children. The supporter screen is worked by taps, and its
 * results are read back from the record, which holds one tactics id per slot. Choosers answer
 * through a future, with null when the player goes back.
 */
#include "game/model/party/Tactics.h"
#include "game/model/world/StageSelectMapHolder.h"
#include "game/view/member/StatusDetailWindow.h"
#include "game/view/party/ChoiceTacticsDisplay.h"
#include "game/view/party/EditSupporterDisplayView.h"
#include "game/view/stage/StageInfoWindow.h"
#include "game/view/stage/TreasureStatusDisplay.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

class PartyPanelTest : public CreatureWindowTest {
protected:
    PartyPanelTest() : CreatureWindowTest(SHORT_SCREEN) {}
};

TEST_F(PartyPanelTest, ACardShowsWhatItsListIsSortedByAndForgetsItsLastMember) {
    using enum PartyMemberComponent::Stats;
    const MemberPtr member = addCreature();
    // Low current HP makes sure that the card's number, checked below against maxHp, is the
    // maximum and not what is left.
    member->hp = 1;
    const MemberPtr giant = addMember("でかい", JobHolder::HERO, 150);
    // 1000 has four digits and must shrink to font size 10, while the 999 next to it stays at 11.
    giant->parameterWithEffects.maxHp = 1000;
    giant->parameterWithEffects.maxSp = 999;
    record().lockedMemberId = {giant->memberId};
    $window(320, 180).y(20).addTo($o()->topLayer());
    int place = 0;
    // Places cards three to a row in the order of the calls. The fifth call has place 4, so row 1
    // and slot 1, and lands at (110, 120). Only cards of the first row get true as their last
    // argument.
    const auto addCard = [&](const MemberPtr& shown, PartyMemberComponent::Stats stats) {
        const auto [row, slot] = std::div(place++, 3);
        return $(make<PartyMemberComponent>(shown, stats, slot, row == 0))
            .pos(10 + 100 * slot, 50 + 70 * row)
            .addTo($o()->topLayer());
    };
    const auto card = addCard(member, HP_AND_MP);
    const auto locked = addCard(giant, HP_AND_MP);
    const auto empty = addCard(nullptr, HP_AND_MP);
    // The same text fields serve each sort order: battle power takes the place of MP, the top
    // level that of HP, and the job rank hides the HP label.
    EXPECT_EQ(addCard(member, BATTLE_POWER)->tfSp->text(), std::to_string(member->computeBattlePower()));
    EXPECT_EQ(addCard(member, MAX_LEVEL)->tfHp->text(), std::to_string(member->maxLevel()));
    EXPECT_FALSE(addCard(member, JOB_RANK)->labelHp->visible());
    shot("party-cards");

    EXPECT_EQ(card->tfHp->text(), std::to_string(member->parameter().maxHp));
    EXPECT_EQ(card->numChildren(), empty->numChildren() + 1) << "only the open slot has a ghost";
    EXPECT_EQ(locked->tfHp->fontSize(), 10);
    EXPECT_EQ(locked->tfSp->fontSize(), 11);
    // Counted across the whole screen before the refresh, so the difference belongs to this card
    // alone.
    const std::size_t images = findAll<Image>().size();
    locked->refresh(nullptr);
    EXPECT_EQ(findAll<Image>().size(), images - 2) << "the figure and its lock";
    // Joining the texts lets one comparison prove that all three are empty.
    EXPECT_EQ(locked->tfName->text() + locked->tfHp->text() + locked->tfLevel->text(), "");
}

TEST_F(PartyPanelTest, ACardDrawsItsSquareAsItIsAndPutsNothingUnderTheName) {
    using enum PartyMemberComponent::Stats;
    $window(320, 90).y(20).addTo($o()->topLayer());
    const auto card =
        $(make<PartyMemberComponent>(addCreature(), HP_AND_MP, 0, true)).pos(10, 50).addTo($o()->topLayer());
    const auto empty = $(make<PartyMemberComponent>(nullptr, HP_AND_MP, 1, true)).pos(110, 50).addTo($o()->topLayer());
    shot("party-card-pieces");
    for (const PartyMemberComponent* shown : {card.get(), empty.get()}) {
        // The typeid comparison matches plain quads only; a class derived from Quad, which may
        // draw a picture, is not taken for a plate.
        for (DisplayObject* child : shown->children())
            EXPECT_FALSE(typeid(*child) == typeid(Quad) && child->visible()) << "a plate at y " << child->y();
    }
    EXPECT_EQ(card->chara_bg->color(), 0xFFFFFFu) << "untinted";
    // An open slot keeps the layout's labels, without numbers and without the square.
    EXPECT_FALSE(empty->chara_bg->visible());
    for (const TextField* label : {empty->labelLevel, empty->labelHp, empty->labelSp})
        EXPECT_TRUE(label->visible() && !label->text().empty()) << label->text();
    EXPECT_EQ(empty->tfLevel->text() + empty->tfHp->text() + empty->tfSp->text(), "");
}

TEST_F(PartyPanelTest, TheGhostOfAnOpenSlotFloatsUpAndDownWhileItsCardIsOnTheStage) {
    const auto card = make<PartyMemberComponent>(nullptr, PartyMemberComponent::Stats::HP_AND_MP, 0, true);
    // The ghost is the card's only image apart from chara_bg. The list is built anew on each call,
    // and the pointer kept below stays usable because the card keeps its ghost on and off the
    // stage.
    const auto ghosts = [&] {
        std::vector<Image*> found;
        for (DisplayObject* child : card->children())
            if (auto* image = as<Image>(child); image && image != card->chara_bg) found.push_back(image);
        return found;
    };
    ASSERT_EQ(ghosts().size(), 1);
    Image* ghost = ghosts().front();
    // The figure's top is at 17: the ghost sinks from 16 above it to 11 above it, fading, and rises again.
    const auto expectAt = [&](double y, double alpha, const char* when) {
        EXPECT_NEAR(ghost->y(), y, 0.05) << when;
        EXPECT_NEAR(ghost->alpha(), alpha, 0.005) << when;
    };
    expectAt(1, 0.8, "made");
    // Time passes while the card is on no stage, and the ghost must not move or fade.
    advance(1);
    expectAt(1, 0.8, "off the stage");

    // The second round starts with the ghost stopped halfway up. Coming back on the stage must set
    // it to the top at once, without waiting for a frame.
    for (const char* entry : {"first on the stage", "back on the stage"}) {
        $o()->topLayer()->addChild(card);
        expectAt(1, 0.7, entry);
        advance(0.75);
        // Halfway through the 1.5 seconds down, both values are midway: (1 + 6) / 2 = 3.5 and (0.7
        // + 0.4) / 2 = 0.55.
        expectAt(3.5, 0.55, "halfway down");
        advance(0.75);
        expectAt(6, 0.4, "at the bottom");
        advance(0.75);
        expectAt(3.5, 0.55, "halfway up");
        card->removeFromParent();
        advance(0.5);
        // The same values as before the removal, half a second later: the animation stands still
        // off the stage.
        expectAt(3.5, 0.55, "taken off the stage");
    }
}

TEST_F(PartyPanelTest, TheChooserAnswersWithATacticsOrWithNothing) {
    const auto chosen = ChoiceTacticsDisplay::choice(Tactics::RESTRICT_MAGIC_AND_WAZA);
    shot("tactics");
    showsAll({"現在の作戦", "魔法も技も使わない"});
    phone().tap("回復禁止");
    EXPECT_EQ(finish(chosen), Tactics::RESTRICT_HEAL);

    // Without a current tactics the chooser leaves out that heading. Null serves both as "none
    // now" here and as "none chosen" in the answer.
    const auto declined = ChoiceTacticsDisplay::choice(nullptr);
    EXPECT_FALSE(phone().shows("現在の作戦"));
    phone().back();
    EXPECT_EQ(finish(declined), nullptr);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(PartyPanelTest, SupportersTakeTacticsSinglyOrAllAtOnce) {
    enter<RpgVelquinBaseScene>();
    addMember("リーダー", JobHolder::SENSHI);
    const MemberPtr supporter = addCreature();
    // Only slots 1 and 3 are filled; slot 0 stays empty for the tap that must open nothing.
    record().setSupporter(supporter, 1);
    record().setSupporter(addMember("ポチ", JobHolder::DOG), 3);
    const auto display = $o()->topLayer()->addChild(make<EditSupporterDisplayView>());
    shot("supporters");
    for (const auto& slot : display->slots) {
        EXPECT_EQ(slot.card->position() - slot.win->position(), (Point{5, 30}));
        // An index one above the window puts the card right on top of it and below whatever was
        // added to the slot afterwards.
        EXPECT_EQ(display->getChildIndex(slot.card), display->getChildIndex(slot.win) + 1) << "under the slot's texts";
    }
    tap(display->slots[0].btnTactics);
    EXPECT_FALSE(find<ChoiceTacticsDisplay>());

    tap(display->slots[1].btnTactics);
    // Leaving the chooser without an answer must not mark the tactics as changed.
    phone().back();
    EXPECT_FALSE(display->isTacticsChanged);
    tap(display->slots[1].btnTactics);
    phone().tap("魔法禁止");
    // 5 is the id of the tactics just tapped. Slot 3 must keep its own, as the choice was for one
    // slot.
    EXPECT_EQ(record().supporterTacticsIds[1], 5);
    EXPECT_NE(record().supporterTacticsIds[3], 5);
    phone().tap("一括 作戦変更");
    phone().tap("安全第一");
    // The change for all writes 2 into each entry, the empty slots included, and the label of
    // empty slot 0 follows.
    EXPECT_THAT(record().supporterTacticsIds, testing::Each(2));
    EXPECT_EQ(display->slots[0].labelEditTactics->text(), Tactics::ANZEN->displayText);

    tap(display->slots[1].card->chara_bg);
    EXPECT_EQ(find<StatusDetailWindow>()->member, supporter);
    // This back closes the member's status; the next one, after half a second, is meant for the
    // supporter screen.
    phone().back();
    advance(0.5);
    // Subscribed before the back press, which sends the signal.
    const Future<> closed = Futures::next(display->sigRemoved);
    phone().back();
    EXPECT_TRUE(closed.isCompleted() && !display->parent());
}

TEST_F(PartyPanelTest, TheTreasureStatusSitsInTheTitleRowOfACompactSpotWindow) {
    // The map is loaded first because the spot is looked up by its stage next.
    finish(StageSelectMapHolder::load());
    const SpotPtr spot = $master().getSpotByStageId(1);
    ASSERT_TRUE(spot);
    // Compact windows have the status up in the title row at y 11, full ones further down at y 93.
    for (const auto& [isCompact, place] : {std::pair{true, Point{143, 11}}, {false, Point{202, 93}}})
        EXPECT_EQ(make<StageInfoWindow>(spot, isCompact)->treasureStatusDisplay->position(), place) << isCompact;
    $(make<StageInfoWindow>(spot, true)).pos(5, 40).addTo($o()->topLayer());
    shot("spot-window-compact");
}

}  // namespace game
