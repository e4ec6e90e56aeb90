/*
 * Walks figures over small sketched maps and checks where they end, what bars them, and what the
 * map shows and says on the way. Steps are futures: finish() runs frames until one is done, while
 * an unfinished one is kept to overlap it with a second request. A tap goes through path finding
 * and may end in talk, whereas move() asks for a single step. Unless play() is told otherwise, the
 * leader starts on tile (4, 4).
 */
#include "orvel/async/Futures.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

class MapControllerTest : public FieldMapTest {
protected:
    /// The tiles that the leader steps on from now on.
    void recordTrail() {
        // The signal fires for other figures too, hence the test for the player. Each call adds
        // another listener, so a second call would record every step twice.
        controller().sigCharaMoved.add(&owner, [this](Character* character, bool) {
            if (character == &player()) trail.push_back(character->tile());
        });
    }

    std::vector<PointInt> trail;
};

TEST_F(MapControllerTest, ATapWalksRoundWallsAndHarmAndCrossesHarmOnlyWithoutADetour) {
    sketched = maps.draw("swamp", {".........",  //
                                   ".....#...",  //
                                   ".....#...",  //
                                   ".....#...",  //
                                   ".....~...",  //
                                   ".....#...",  //
                                   "#~#######",  //
                                   ".........",  //
                                   "........."});
    play();
    const int fullHp = leader->hp;
    recordTrail();
    // The straight way is two steps across the harmful tile (5, 4). The walk has to go round by
    // (5, 0), the one open tile in that column above the lower wall, and so costs no HP.
    walkTo({6, 4});
    EXPECT_EQ(player().tile(), (PointInt{6, 4}));
    EXPECT_THAT(trail, testing::Contains(PointInt{5, 0}));
    EXPECT_EQ(leader->hp, fullHp);

    // The lower wall opens only at the harmful tile (1, 6), so here the walk has to pay.
    walkTo({1, 7});
    EXPECT_EQ(player().tile(), (PointInt{1, 7}));
    EXPECT_LT(leader->hp, fullHp);

    // Crossing back with 2 HP leaves the leader at 1, not dead.
    leader->hp = 2;
    walkTo({1, 5});
    EXPECT_EQ(leader->hp, 1);
}

TEST_F(MapControllerTest, FollowersStringOutBehindTheLeaderWhoIsDrawnInFront) {
    addMember("ふたり", JobHolder::SOURYO);
    addMember("さんにん", JobHolder::KENJA);
    record().gflags.set(FlagId::EXIST_PIRUKE);
    play({.x = 0, .y = 4});

    // The leader is on column 1 after the first step and on 5 after the last. The first follower
    // is always one tile behind; the others start bunched up and spread out until they stand on 4,
    // 3 and 2.
    const std::vector<int> columnsAfterEachStep[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 2}};
    for (const auto& expected : columnsAfterEachStep) {
        EXPECT_TRUE(finish(controller().move(&player(), Direction::RIGHT, 1)));
        std::vector<int> columns;
        for (const Character* follower : controller().followers) columns.push_back(follower->posX);
        EXPECT_EQ(columns, expected);
    }
    // Later children are drawn over earlier ones, so the leader must be the last.
    EXPECT_EQ(scene().map->eventLayer->children().back().get(), &player());

    scene().refreshMembers(false, false, /*forceYurube=*/true);
    // The newcomer joins the end of the line, on column 1 behind the follower on 2, and faces the
    // way the line walks.
    EXPECT_EQ(controller().followers.at(3)->tile(), (PointInt{1, 4}));
    EXPECT_EQ(controller().followers.at(3)->direction(), Direction::RIGHT);
}

TEST_F(MapControllerTest, OnlyAShownSolidFigureBarsAStep) {
    addEvent(1, {5, 4}, BootCondition::TALK);
    addEvent(2, {4, 5}, BootCondition::CONFLICT);
    addEvent(3, {3, 4}, BootCondition::TALK).invisible = true;
    addEvent(4, {4, 3}, BootCondition::TALK, {}, -1);
    play();

    EXPECT_FALSE(finish(controller().move(&player(), Direction::RIGHT, 1)));
    // A barred step does not even turn the player.
    EXPECT_EQ(player().direction(), Direction::DOWN);
    for (const PointInt tile : {PointInt{4, 5}, {3, 4}, {4, 3}, {4, 4}})
        EXPECT_FALSE(controller().isHitEvent(tile.x, tile.y));
    // The same step onto (5, 4) that was just refused now succeeds.
    controller().anywherePass = true;
    EXPECT_TRUE(finish(controller().move(&player(), Direction::RIGHT, 1)));
}

TEST_F(MapControllerTest, AnotherFiguresStepCannotLetThePlayerStartASecondOne) {
    addEvent(1, {1, 1}, BootCondition::TALK);
    play();
    // This step is still running while the other figure's step starts and ends. That ending must
    // not clear the player's own busy state, or the step down would be accepted.
    const Future<bool> slow = controller().move(&player(), Direction::RIGHT, -3);
    finish(controller().move(events().getEventChara(1), Direction::DOWN, 2));
    EXPECT_FALSE(finish(controller().move(&player(), Direction::DOWN, 1)));
    finish(slow);
    EXPECT_EQ(player().tile(), (PointInt{5, 4}));
    EXPECT_EQ(scene().mapEvent->events[0]->y, 2);
}

TEST_F(MapControllerTest, AFigureThatWalksInFromAfarAppears) {
    addEvent(1, {15, 1}, BootCondition::TALK);
    play();
    Character* figure = events().getEventChara(1);
    EXPECT_FALSE(figure->visible());
    // Eight steps from column 15 end on column 7, within the nine columns in view.
    finish(controller().simpleMoves(figure, Direction::LEFT, 8, 2));
    EXPECT_TRUE(figure->visible());
}

TEST_F(MapControllerTest, ATapOnAFigureWalksUpToItAndTalks) {
    addEvent(1, {7, 4}, BootCondition::TALK, makeScript(cmd::ViewText{.text = "やあ"}));
    play();
    // A figure's tile cannot be entered, so the walk ends beside it, and the two turn to face each
    // other before the text appears.
    walkTo({7, 4});
    EXPECT_TRUE(phone().shows("やあ"));
    EXPECT_EQ(player().tile(), (PointInt{6, 4}));
    EXPECT_EQ(player().direction(), Direction::RIGHT);
    EXPECT_EQ(events().getEventChara(1)->direction(), Direction::LEFT);
}

TEST_F(MapControllerTest, ATapOnWhatNoWayLeadsBesideSaysSoAndWhatCanBeReachedDoesNot) {
    // Walls close the ring round (4, 3) on all sides. The harmful tiles lie outside it, so
    // crossing harm would not help either.
    sketched = maps.draw("moat", {".........",  //
                                  "...~~~...",  //
                                  "..#####..",  //
                                  "..#...#..",  //
                                  "..#...#..",  //
                                  "..#####..",  //
                                  ".........",  //
                                  ".........",  //
                                  "........."});
    addEvent(1, {4, 3}, BootCondition::TALK, makeScript(cmd::ViewText{.text = "やあ"}));
    addEvent(2, {1, 7}, BootCondition::TALK, makeScript(cmd::ViewText{.text = "こんにちは"}));
    play({.x = 4, .y = 7});
    const PointInt start = player().tile();
    phone().tap(screenPointOf({4, 3}));
    advance(0.5);
    EXPECT_TRUE(phone().shows("ここからは行けないようだ"));
    EXPECT_FALSE(phone().shows("やあ"));
    EXPECT_EQ(player().tile(), start);
    shot("map-out-of-reach");
    advance(2);

    walkTo({1, 7});
    EXPECT_TRUE(phone().shows("こんにちは"));
    EXPECT_FALSE(phone().shows("ここからは行けないようだ"));
}

TEST_F(MapControllerTest, HoldingWalksTowardsTheFingerAndAPressBetweenTapAndHoldDoesNothing) {
    play();
    scene().ui->setTouchable(false);  // The arrows lie over the tiles at the edges.
    phone().hold(screenPointOf({8, 4}), 0.135);
    advance(1);
    EXPECT_EQ(player().tile(), (PointInt{4, 4}));

    recordTrail();
    phone().hold(screenPointOf({0, 4}), 0.45);
    advance(1);
    // The walk stops with the release, one tile short of the finger's column 0.
    EXPECT_THAT(trail, testing::ElementsAre(PointInt{3, 4}, PointInt{2, 4}, PointInt{1, 4}));
}

TEST_F(MapControllerTest, ANewWalkTakesOverWhereTheRunningStepEnds) {
    play();
    const Future<bool> first = controller().moveTo({8, 4}, -3);
    advance(0.1);
    walkTo({5, 7});
    // The replaced walk fails with WalkInterrupted rather than completing, so whoever awaits it
    // can tell the two apart.
    EXPECT_TRUE(first.failure().as<WalkInterrupted>());
    EXPECT_EQ(player().tile(), (PointInt{5, 7}));

    controller().moveTo({0, 7});
    advance(0.15);
    EXPECT_TRUE(finish(controller().moveTo({3, 2})));
    EXPECT_EQ(player().tile(), (PointInt{3, 2}));
}

TEST_F(MapControllerTest, TheViewComesBackFromTwoScrollsToWhatItFollowed) {
    sketched = maps.draw("large", SketchedMaps::openGround(3, 3));
    play({.x = 13, .y = 13});
    const Point home = scene().map->position();
    controller().scrollLock = false;
    finish(controller().scrollScreen(std::vector(3, Direction::UP), 1));
    finish(controller().scrollScreen({Direction::LEFT, Direction::LEFT}, 1));
    // A tile is 36 on screen: three up give 108 and two left give 72. The map moves against the
    // view, hence the plus signs.
    EXPECT_EQ(scene().map->position(), (home + Point{72, 108}));

    // One return undoes both scrolls, so the second must not overwrite the position remembered
    // before the first.
    finish(controller().scrollReturn());
    EXPECT_EQ(scene().map->position(), home);
    EXPECT_EQ(controller().focusObject(), &player());
}

}  // namespace

}  // namespace game
