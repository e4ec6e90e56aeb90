/*
 * Opens the member pickers on a simulated phone, taps, holds and drags them as a player would, and
 * compares what they signal and draw. The fixture's helpers connect a picker's choice signal to
 * one shared list, `choices`, so a refused tap shows as a list that did not grow. Members are
 * added before the picker is made, because the roster is handed over at that moment. Besides
 * choosing and refusing, the tests measure where notes and numbers lie on a tile, and follow
 * pickers whose result arrives as a future.
 */
#include <ranges>

#include "game/command/shows/MemberChoice.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/Job.h"
#include "game/scenes/fusion/MemberListScene.h"
#include "game/scenes/fusion/strengthen/ChoiceStrengthenMaterialsMemberScene.h"
#include "game/scenes/picker/ChoiceMultiMembersScene.h"
#include "game/scenes/picker/LongPushHint.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/view/member/StatusDetailWindow.h"
#include "support/screens/PickerTest.h"

namespace game {
namespace {

class MemberPicker : public PickerTest {
protected:
    // GoogleTest builds a new fixture for each test, so the UI manager is initialized again before
    // each test makes its first scene.
    MemberPicker() : PickerTest({.realMaster = true}) { GlobalUiManager::initialize(); }

    Ref<ChoiceMemberScene> openPicker() {
        const auto picker = make<ChoiceMemberScene>(roster(), "ヒトガタを選んでください", true);
        // Appends, so that a test sees how often the picker signalled as well as what; the remove
        // button adds a null member.
        picker->sigChoiced.add([this](const MemberPtr& member) { choices.push_back(member); });
        push(picker);
        return picker;
    }

    // Returned without being pushed, so that a test can still set fields that must hold when the
    // scene opens. Its handler replaces `choices` with the whole list, where the single picker's
    // appends.
    Ref<ChoiceMultiMembersScene> makeMultiPicker(int limit, MemberList initial = {}) {
        const auto picker = make<ChoiceMultiMembersScene>(roster(), "そざい", std::move(initial), "決定");
        picker->choiceLimit = limit;
        picker->sigChoiced.add([this](const MemberList& members) { choices = members; });
        return picker;
    }

    // Needs the menu of orders closed, since the same button also closes it. Stops at the first
    // matching label; a label that matches none leaves the menu open and the order as it was.
    static void sortBy(std::string_view label) {
        phone().tap("並び順");
        for (const SortByButton* button : findAll<SortByButton>())
            if (button->sortOrder->label == label) return tap(button);
    }

    MemberList choices;
};

// The members go in as soldier, knight, mage, an order that none of the expected lists has, so a
// sort that does nothing fails. Mage and soldier share level 20 and cap 99 to force ties.
TEST_F(MemberPicker, OrdersBreakTiesByJobAndThenById) {
    const MemberPtr mage = addReserve("a", JobHolder::MAHOTSUKAI, 20);
    const MemberPtr soldier = addReserve("b", JobHolder::HEISHI, 20);
    const MemberPtr knight = addReserve("c", JobHolder::PALADIN, 5);
    mage->setMaxLevel(99);
    soldier->setMaxLevel(99);
    knight->setMaxLevel(40);
    const auto sorted = [&](int id) {
        MemberList members{soldier, knight, mage};
        SortOrder::get(id)->sort(members);
        return members;
    };
    // Ids -1 and 7 lie outside the orders 0 to 6 and must sort as 0 does, so a stored id that is
    // out of range still gives a usable list.
    for (const int id : {0, -1, 7}) EXPECT_EQ(sorted(id), (MemberList{mage, soldier, knight})) << id;
    EXPECT_EQ(sorted(1), (MemberList{knight, mage, soldier}));
    // Descending order turns the tie round as well: at level 20 the soldier now stands before the
    // mage, while in the ascending order 1 the mage came first.
    EXPECT_EQ(sorted(2), (MemberList{soldier, mage, knight}));
    EXPECT_EQ(sorted(3), (MemberList{knight, mage, soldier}));
    EXPECT_GT(sorted(4).front()->computeBattlePower(), sorted(5).front()->computeBattlePower());
    EXPECT_EQ(sorted(6).front(), knight);
}

// The hero is a favourite and in the party at once, which shows the order of the checks: the
// favourite is named first, and the party only once `allowFavo` lifts that reason. The other
// members each bring a reason of their own.
TEST_F(MemberPicker, RefusesForTheFirstReasonThatHolds) {
    const MemberPtr supporter = addReserve("寿限無寿限無五劫", JobHolder::SOURYO, 120);
    const MemberPtr worker = addReserve("용사", JobHolder::TOUZOKU, 9);
    const MemberPtr locked = addReserve("ABCDEFGHIJKLMNOP", JobHolder::PALADIN, 8);
    const MemberPtr material = addReserve("ぴるけ", JobHolder::METALPIRUKE);
    record().setSupporter(supporter, 0);
    record().memberWorkingTreasureBoxes.push_back(std::make_shared<TreasureBox>());
    record().memberWorkingTreasureBoxes.back()->memberIds = {worker->memberId};
    hero->setFavo(true);
    locked->setFavo(true);
    const auto picker = openPicker();
    phone().wait(2);
    shot("picker");

    EXPECT_TRUE(isRefusedWith(hero, "お気に入り登録しているヒトガタは選べません"));
    picker->allowFavo = true;
    EXPECT_TRUE(isRefusedWith(hero, "パーティー加入メンバーは選べません"));
    EXPECT_TRUE(isRefusedWith(supporter, "助っ人使用中のヒトガタは選べません"));
    EXPECT_TRUE(isRefusedWith(worker, "宝箱をあけているヒトガタは選べません"));
    EXPECT_TRUE(isRefusedWith(locked, "ロックされています"));
    phone().tap("OK");
    phone().wait(1);
    // Five refusals, and OK on top of them, must not have signalled a single choice.
    EXPECT_TRUE(choices.empty());

    tapTile(material);
    EXPECT_FALSE(picker->pushedRemoveButton);
    phone().tap("はずす");
    // The remove button reports through the same signal, with null as the member. A handler has to
    // allow for null, and `pushedRemoveButton` tells that the null came from this button.
    EXPECT_EQ(choices, (MemberList{material, nullptr}));
    EXPECT_TRUE(picker->pushedRemoveButton);
    // The picker does not leave by itself after a choice; closing it is up to whoever listens.
    EXPECT_TRUE(picker->isActive());
}

// Positions are relative to the tile. The icon takes the note's old left edge at 6.5 and pushes
// the text 8 units right, to 14.5.
TEST_F(MemberPicker, ATilesNoteStandsAtItsFootAfterItsIcon) {
    openPicker();
    ChoiceMemberButton* tile = tileOf(hero);
    const auto placeOf = [tile](const DisplayObject* part) { return part->position() - tile->position(); };
    EXPECT_EQ(placeOf(tile->tfAlert), (Point{6.5, 59}));
    tile->addAlertTextField("−30分", 0xFFFFFF, make<Image>(Atlas_component_new::icon_time0000()));
    EXPECT_EQ(placeOf(tile->tfAlert), (Point{14.5, 59}));
    EXPECT_EQ(placeOf(tile->iconAlert), (Point{6.5, 58}));
    EXPECT_EQ((std::array{tile->labelLevel->width(), tile->tfLevel->width()}), (std::array{47.225, 26.075}));
}

/// Where a tile's part lies, in the tile's units.
Rectangle placeIn(const ChoiceMemberButton& tile, const DisplayObject& part) {
    return part.bounds().translated({-tile.x(), -tile.y()});
}

/// Where a text is drawn, in the tile's units: round its painted pixels.
Rectangle paintedPlaceIn(const ChoiceMemberButton& tile, const TextField& field) {
    // Pixels drawn per unit, so edges are found to an eighth of a unit. Painted columns 16 to 39
    // give left 16 / 8 = 2 and right 40 / 8 = 5.
    constexpr double PIXELS = 8;
    const Bitmap picture = field.drawToBitmap(PIXELS);
    // The edges start at the opposite ends, so that the first painted pixel sets all four. The
    // text needs at least one such pixel for the result to be a real rectangle.
    int left = picture.width();
    int top = picture.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // One past the pixel, because right and bottom are outer edges: a single painted pixel
            // is an eighth of a unit wide, not zero.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    const Point origin = field.position() - tile.position();
    return Rectangle::fromEdges(left / PIXELS, top / PIXELS, right / PIXELS, bottom / PIXELS).translated(origin);
}

std::string describe(const Rectangle& place) {
    return fmt::format("({}, {}) to ({}, {})", place.x, place.y, place.right(), place.bottom());
}

/// Inside the window frame of a tile: within its gold border, and off the studs in its lower corners.
bool liesInsideTheFrame(const Rectangle& place) {
    constexpr double BORDER = 2;
    constexpr double STUD = 6.2;
    constexpr double WIDTH = ChoiceMemberButton::WIDTH;
    constexpr double HEIGHT = ChoiceMemberButton::HEIGHT;
    const Rectangle inside{BORDER, BORDER, WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER};
    const Rectangle leftStud{0, HEIGHT - STUD, STUD, STUD};
    const Rectangle rightStud{WIDTH - STUD, HEIGHT - STUD, STUD, STUD};
    return inside.contains(place) && !place.intersects(leftStud) && !place.intersects(rightStud);
}

TEST_F(MemberPicker, NotesLieInsideTheTilesFrameInTheListAndTheMaterialPicker) {
    const MemberPtr supporter = addReserve("寿限無寿限無五劫");
    record().setSupporter(supporter, 0);
    const MemberPtr sameJob = addReserve("ＷＷＷＷＷＷＷＷ", hero->job);
    const MemberPtr knowing = addReserve("ABCDEFGHIJKLMNOP", JobHolder::MAHOTSUKAI);
    // A failed ASSERT leaves only this lambda, so the notes of the other members are still
    // checked.
    const auto expectInside = [](const MemberPtr& member, std::string_view note) {
        const ChoiceMemberButton* tile = tileOf(member);
        ASSERT_TRUE(tile->tfAlert) << note;
        EXPECT_EQ(tile->tfAlert->text(), note);
        const Rectangle place = paintedPlaceIn(*tile, *tile->tfAlert);
        EXPECT_TRUE(liesInsideTheFrame(place)) << note << " is drawn at " << describe(place);
        if (tile->iconAlert) {
            const Rectangle icon = placeIn(*tile, *tile->iconAlert);
            EXPECT_TRUE(liesInsideTheFrame(icon)) << "the icon of " << note << " is drawn at " << describe(icon);
        }
    };

    push(make<MemberListScene>(roster()));
    tileOf(knowing)->addAlertTextField("−30分", 0xFFFFFF, $icon(Atlas_component_new::icon_time0000(), 9).get());
    shot("list-notes");
    expectInside(hero, "パーティー加入中");
    expectInside(supporter, "助っ人 使用中");
    expectInside(knowing, "−30分");
    phone().back();
    phone().wait(1);
    // Both scenes show the same members, so the list has to be gone before tiles are looked up by
    // member again.
    ASSERT_FALSE(find<MemberListScene>());

    push(make<ChoiceStrengthenMaterialsMemberScene>(hero, roster(), MemberList{}));
    tileOf(knowing)->setAlertText("心得あり", UiColors::KNOWLEDGE_COLOR);
    shot("material-notes");
    // The note comes from sharing the job of the hero, who is the one being strengthened.
    expectInside(sameJob, "経験値×1.5");
    expectInside(knowing, "心得あり");
}

TEST_F(MemberPicker, ABattlePowerEndsWhereALevelEndsInABoxThatHoldsIt) {
    const MemberPtr strong = addReserve("つよい", JobHolder::PALADIN, 99);
    // Set before the picker opens, as the chosen order also decides whether a tile shows the level
    // or the battle power.
    record().memberSortOrderId = SortOrder::BATTLE_POWER_DESCENT->id;
    openPicker();
    shot("picker-powers");
    for (const MemberPtr& member : {hero, strong}) {
        const ChoiceMemberButton* tile = tileOf(member);
        const Rectangle box = tile->tfLevel->bounds();
        // The right edge stays at 86.075, where a level's box ends. The power is wider than
        // 26.075, so its box has to grow to the left, over the place of the hidden level label.
        EXPECT_DOUBLE_EQ(box.right() - tile->x(), 60 + 26.075) << member->displayName;
        EXPECT_LE(tile->tfLevel->textWidth(), box.width) << member->displayName;
        EXPECT_GT(tile->tfLevel->textWidth(), 26.075) << "wider than the level's box";
        EXPECT_FALSE(tile->labelLevel->visible());
    }
}

TEST_F(MemberPicker, ALongPressOpensTheStatusAndChoosesNothing) {
    const MemberPtr member = addReserve("たろう");
    openPicker();
    phone().hold(middleOf(member), 0.7);
    phone().wait(0.5);
    EXPECT_FALSE(find<StatusDetailWindow>());
    phone().hold(middleOf(member), 0.8);
    phone().wait(0.5);
    EXPECT_TRUE(find<StatusDetailWindow>());
    // The one choice comes from the first hold: 0.7 seconds still counts as a tap. The hold of 0.8
    // seconds opens the window and must add nothing.
    EXPECT_EQ(choices.size(), 1U);

    const std::size_t parts = tileOf(member)->illegitimateChildren.size();
    member->setFavo(true);
    // The tile follows its member while the picker is open: the favourite's mark is one extra
    // child, which goes when the flag does.
    EXPECT_EQ(tileOf(member)->illegitimateChildren.size(), parts + 1);
    member->setFavo(false);
    EXPECT_EQ(tileOf(member)->illegitimateChildren.size(), parts);
}

TEST_F(MemberPicker, ScrollsAndIsSortedInPlace) {
    for (int index = 0; index < 60; ++index) addReserve("たろう", JobHolder::get(index), index + 1);
    record().memberSortOrderId = SortOrder::BATTLE_POWER_DESCENT->id;
    const auto picker = openPicker();
    EXPECT_TRUE(phone().shows(fmt::format("戦闘力{}", picker->members.front()->computeBattlePower())));
    EXPECT_FALSE(tileOf(picker->members.back())->visible());
    phone().wait(1.6);
    EXPECT_TRUE(phone().shows("ボタン長押しでステータス表示"));
    // The hint is its text alone, with nothing behind it.
    const LongPushHint* hint = find<LongPushHint>();
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->numChildren(), 1);
    EXPECT_TRUE(as<TextField>(hint->getChildAt(0)));
    EXPECT_DOUBLE_EQ(hint->alpha(), 0.99999);
    phone().wait(0.5);
    shot("picker-hint");
    phone().tap("並び順");
    shot("picker-orders");
    phone().tap("並び順");

    // Starts on the tiles and moves 300 units up. It has to scroll, dismiss the hint and not count
    // as a tap on the tile under the finger.
    phone().drag({160, 400}, {160, 100}, 0.6);
    EXPECT_FALSE(phone().shows("ボタン長押しでステータス表示"));
    phone().wait(4);
    EXPECT_TRUE(choices.empty());
    const double position = find<ScrollList>()->verticalScrollPosition();
    ASSERT_GT(position, 250);
    sortBy("ジョブランク別");
    phone().wait(0.2);
    shot("picker-ranks");
    sortBy("上限レベル低い");
    phone().wait(0.2);
    shot("picker-caps");
    EXPECT_EQ(record().memberSortOrderId, 3);
    // Sorting again must keep the scroll position, so the new first member ends up above the
    // visible part, with its tile hidden.
    EXPECT_EQ(find<ScrollList>()->verticalScrollPosition(), position);
    EXPECT_FALSE(tileOf(picker->members.front())->visible());

    std::string signals;
    picker->sigStartReturn.add([&] { signals += "start "; });
    picker->sigCompleteReturn.add([&] { signals += "complete"; });
    phone().back();
    phone().wait(1);
    // Comparing the whole string checks the order and also that each signal came exactly once.
    EXPECT_EQ(signals, "start complete");
}

// All three share a name, so the picker has to tell them apart by member. It opens with three
// checked against a limit of two, and the button must not signal while there are too many.
TEST_F(MemberPicker, ChecksUpToTheLimit) {
    const MemberPtr first = addReserve("ふたご");
    const MemberPtr second = addReserve("ふたご");
    const MemberPtr third = addReserve("ふたご");
    hero->setFavo(true);
    push(makeMultiPicker(2, {third, second, first}));
    phone().tap("決定");
    EXPECT_TRUE(choices.empty());
    phone().wait(3);
    EXPECT_TRUE(isRefusedWith(hero, "パーティー加入メンバーは選べません"));

    tapTile(second);
    // Unchecking the second leaves two, which is the limit, so checking it again is refused. Only
    // after the third is unchecked, at 1 / 2, can it come back.
    EXPECT_TRUE(isRefusedWith(second, "2人までしか選択できません"));
    tapTile(third);
    EXPECT_TRUE(phone().shows("そざい   選択数 : 1 / 2"));
    sortBy("レベルが低い");
    EXPECT_TRUE(tileOf(first)->checked());
    tapTile(second);
    shot("picker-multi");
    phone().tap("決定");
    EXPECT_EQ(choices, (MemberList{first, second}));
    EXPECT_EQ(std::ranges::count(findAll<TextField>(), "ふたご", &TextField::text), 3);
}

TEST_F(MemberPicker, TheTutorialsFingerLeadsThroughTheMaterialsToOk) {
    TutorialStatus::current().strengthen = true;
    const MemberList materials{addReserve("ミナボン"), addReserve("ケスラム"), addReserve("ルポルト")};
    const auto picker = makeMultiPicker(10);
    // The tutorial flag and this one are both set before the push, so the picker opens with the
    // finger already in place.
    picker->fromStrengthenMaterialChoiceScene = true;
    push(picker);
    // The finger begins at the material added last and works back to the first. With three chosen
    // of ten allowed, it is running out of materials that sends it to the button, not the limit.
    for (const MemberPtr& material : materials | std::views::reverse) {
        EXPECT_EQ(find<BobbingFinger>()->x(), tileOf(material)->x() + 35);
        tapTile(material);
    }
    ASSERT_EQ(findAll<BobbingFinger>().size(), 1U);
    EXPECT_EQ(find<BobbingFinger>()->x(), find<ShortOkButton3>()->x() + 86);
}

TEST_F(MemberPicker, AVesselMustBeChosen) {
    const MemberPtr material = addReserve("ぴるけ", JobHolder::METALPIRUKE);
    const MemberPtr vessel = addReserve("たろう");
    const auto choice = pickMember(Scenes::vesselPicker, {roster(), "からだ"});
    phone().wait(1);
    phone().back();
    phone().wait(1);
    // The picker still answers after the back key, so that key did not end the choice. This job,
    // which the plain picker accepts, is refused here.
    EXPECT_TRUE(isRefusedWith(material, "そざい専用のジョブは選べません"));
    tapTile(vessel);
    EXPECT_EQ(finish(choice), vessel);
    EXPECT_EQ($o()->container()->sceneNum(), 1);
}

TEST_F(MemberPicker, OnlyTheAskedJobsCanBecomeResidents) {
    const MemberPtr other = addReserve("たろう", JobHolder::CHOMIN, 30);
    const MemberPtr carpenter = addReserve("だいく", JobHolder::DAIKU);
    const auto choice = pickMember(Scenes::residentPicker, {roster(), "大工", {JobHolder::DAIKU}});
    phone().wait(1);
    // The carpenter was added last but leads the list, because members with an asked job come
    // first.
    EXPECT_EQ(find<ChoiceMemberScene>()->members, (MemberList{carpenter, hero, other}));
    tapTile(other);
    phone().back();
    // Tapping the wrong job completes nothing. Unlike the vessel's picker, this one can be left
    // with the back key, and the future then yields null.
    EXPECT_EQ(finish(choice), nullptr);
    EXPECT_EQ($o()->container()->sceneNum(), 1);
    EXPECT_FALSE($o()->container()->isChanging());
}

}  // namespace
}  // namespace game
