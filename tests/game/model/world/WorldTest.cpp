/*
 * Checks how the player's progress shapes the world map: which routes and spots are open, when a
 * town counts as cleared, which area the player stands in, and where residents live. Progress
 * comes from the shared record, and the rules are asked again after each change to it. The route
 * test writes its own map files into a temporary folder, while the others work on the record and a
 * few values built by hand.
 */
#include "game/model/event/MapEventUtil.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/HitogataSaveId.h"
#include "game/model/world/SpotClearUtil.h"
#include "game/model/world/StageSelectMapHolder.h"
#include "game/model/world/StageSelectUtil.h"
#include "game/model/world/WorldProgress.h"
#include "game/tmx/TmxMap.h"
#include "platform/io/Files.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

using testing::ElementsAre;
using WorldTest = RulesTest;

TEST_F(WorldTest, RoutesOpenInFileOrderFromClearedSpots) {
    // One row: stage 1, a road, a town, a road that needs flag 9, stage 2.
    const TemporaryDirectory install;
    // Set before any path is built, so that the files below are written to and loaded from the
    // temporary folder.
    single<Disk>().installDirectory = install.path();
    Files::writeText(Files::installed("_event/stage_select_test3.stage"), R"({"info": {"layout": "world.tmx"},
        "spots": [{"x": 0, "state": 0, "stageId": 1}, {"x": 2, "type": 1, "town": {"name": "ロラン"}},
                  {"x": 4, "state": 3, "stageId": 2}],
        "routes": [{"spots": [{"x": 0}, {"x": 2}], "routePoints": [{"x": 1}]},
                   {"spots": [{"x": 2}, {"x": 4}], "routePoints": [{"x": 3}], "gflag": 9}]})");
    // Spots use 15 when open and 17 when closed, roads 35 and 37, so closing a tile adds 2.
    const std::string layer = R"(<layer width="5" height="1"><data>
        <tile gid="15"/><tile gid="35"/><tile gid="15"/><tile gid="35"/><tile gid="17"/></data></layer>)";
    Files::writeText(
        Files::installed("_tmx/world.tmx"),
        R"(<map width="5" height="1"><properties><property name="event" value="stage_select_test3.stage"/>)"
        R"(</properties>)" +
            layer + layer + layer + "</map>");

    // Loads the map anew and returns the states of the three spots with the tiles of the route
    // row. Time is advanced after each load because loading finishes later, and shared.value()
    // needs it done.
    const auto progress = [this] {
        StageSelectMapHolder::load();
        advance(0.1);
        const auto shared = MapEventUtil::loadTmx("world.tmx", true);
        advance(0.1);
        const std::vector states{$master().getSpotByStageId(1)->state, $master().getSpotByTownName("ロラン")->state,
                                 $master().getSpotByStageId(2)->state};
        return std::pair(states, shared.value()->getTileLayer(WorldProgress::ROUTE_LAYER)->tileGIDs[0]);
    };
    using Numbers = std::vector<int>;
    // Stage 1 can be played (state 0), but its tile stays closed until a route from it opens.
    EXPECT_EQ(progress(), std::pair(Numbers{0, 3, 3}, Numbers{17, 37, 17, 37, 17}));
    clearStages({1});
    // Clearing stage 1 opens the first route, and the town at its end gets state 2 like a cleared
    // stage. The second route starts from that town, so routes have to be handled in file order.
    // It still waits for flag 9.
    EXPECT_EQ(progress(), std::pair(Numbers{2, 2, 3}, Numbers{15, 35, 15, 37, 17}));
    record().gflags.set(9);
    EXPECT_EQ(progress(), std::pair(Numbers{2, 2, 0}, Numbers{15, 35, 15, 35, 15}));
    // Running again on unchanged progress must not shift the tiles a second time.
    EXPECT_EQ(progress(), std::pair(Numbers{2, 2, 0}, Numbers{15, 35, 15, 35, 15}));
    EXPECT_EQ($master().getSpotByStageId(3), nullptr);
}

TEST_F(WorldTest, TheGrowingTownIsNamedAndFilledByItsLevel) {
    const Spot rude{.type = Spot::TYPE_TOWN, .town = Town{.event = "town4_rude_lv1.event"}};
    // The level comes from the record and not from the lv1 in the event's name.
    record().townRude->level = 4;
    EXPECT_EQ(rude.name(), "ケーウの町 レベル4");
    EXPECT_THAT(rude.getPirukeExpFlagIds(), ElementsAre(415, 419, 413, 417, 400, 407));
    record().townRude = nullptr;
    // Without a town record only the last two flags remain, and the null pointer is tolerated.
    EXPECT_THAT(rude.getPirukeExpFlagIds(), ElementsAre(400, 407));
}

TEST_F(WorldTest, LeavingATownClearsItOnceButNeverTheGrowingOne) {
    StageState visit;
    visit.mapEvent = std::make_shared<MapEvent>();
    visit.mapEvent->fileName = "town2_chloe.event";
    EXPECT_TRUE(SpotClearUtil::occurSpotClear(visit));
    // Stores the flag that occurSpotClear looks at, so the same town does not count twice.
    SpotClearUtil::flagOn(visit);
    EXPECT_FALSE(SpotClearUtil::occurSpotClear(visit));

    visit.mapEvent->fileName = "town4_rude_lv5.event";
    // The growing town reports no clear even before its flag is set, yet flagOn still records it.
    EXPECT_FALSE(SpotClearUtil::occurSpotClear(visit));
    SpotClearUtil::flagOn(visit);
    EXPECT_TRUE(record().gflags.get(FlagId::CLEAR_SPOT_RUDE));
}

TEST_F(WorldTest, AreasGoByThePlayersRow) {
    // Areas count upward as the row number falls. The rows lie on both sides of two borders: 402
    // and 401 part areas 0 and 1, while 275 lies beyond area 6 and has none.
    for (const auto& [row, area] : {std::pair{402, 0}, {401, 1}, {276, 6}, {275, -1}}) {
        record().mapY = row;
        EXPECT_EQ(StageSelectUtil::getAreaIndex(), area);
    }
}

TEST_F(WorldTest, ResidentsFillTheFreePlacesOfTheirJob) {
    std::vector<int> places;
    for (int place; (place = HitogataSaveId::getAssinableSaveId(JobHolder::SENSHI)) != HitogataSaveId::NONE;) {
        places.push_back(place);
        // Filling the place is what ends the loop, as a free place would be offered again. The
        // level repeats the place number so that the supporters can be told apart below.
        record().hitogataSelectHistories[place] = {.level = place};
    }
    EXPECT_THAT(places, ElementsAre(7, 8, 9, 11, 12, 15, 17, 21, 24));

    std::vector<int> supporters;
    for (const auto& resident : HitogataSaveId::getCandidateSupporterHistory()) supporters.push_back(resident.level);
    // Supporters come in an order of their own, and the residents of places 11, 12, 21 are not
    // candidates.
    EXPECT_THAT(supporters, ElementsAre(7, 9, 8, 15, 17, 24));

    EXPECT_EQ(HitogataSaveId::getSaveId("town4_rude_lv3.event", 34), 13);
    EXPECT_EQ(HitogataSaveId::getSaveId("stage_select_test3.stage", 25), 1);
    // An event and number without a place give NONE.
    EXPECT_EQ(HitogataSaveId::getSaveId("town4_rude_lv1.event", 3), HitogataSaveId::NONE);
    EXPECT_EQ(HitogataSaveId::getSaveId("town1_meefa.event", 2), HitogataSaveId::NONE);
}

}  // namespace

}  // namespace game
