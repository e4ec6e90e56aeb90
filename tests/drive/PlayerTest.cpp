#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "drive/Driver.h"
#include "drive/player/Leads.h"
#include "drive/player/Sight.h"
#include "game/Main.h"
#include "game/model/event/Room.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/BattleService.h"

namespace drive {
namespace {

/// What the driver prints while its player runs the first stage of the sixth area, once, with a party of beginners
/// that falls at the first battle and, continued, at the next, holding that many crystals on that kind of device.
std::string playBeatenRun(int crystals, DeviceKind device) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch, .launch = {.device = device}}, output);
    std::istringstream script(fmt::format(R"(
        include tests/scenarios/shared/past-the-fifth-area.drive
        party 1 よわい 1 1
        party 2 もろい 2 1
        party 3 はかない 3 1
        set crystal {}
        save
        restart
        open world
        play-stage 106)",
                                          crystals));
    driver.runScript(script, "player-test.drive");
    driver.finish();
    return output.str();
}

TEST(Player, ReportsEachDefeatOfARunWithHowItWentOn) {
    const std::string battle = "turn [0-9]+: [0-9 ]+ against [^;]+";
    const std::string secondFall = "; defeat \\(not continued\\): " + battle;
    const std::tuple<int, DeviceKind, std::string> cases[] = {
        {100, DeviceKind::ANDROID, "; defeat \\(continued with crystals\\): " + battle + secondFall},
        {99, DeviceKind::ANDROID, "; defeat \\(continued with a video\\): " + battle + secondFall},
        // A desktop has no videos to show: the player refuses the offer once the video has failed.
        {99, DeviceKind::DESKTOP, "; defeat \\(not continued\\): " + battle},
    };
    for (const auto& [crystals, device, defeats] : cases) {
        const std::string output = playBeatenRun(crystals, device);
        EXPECT_THAT(output, testing::StartsWith("LOST 6-1 ハゲタカ荒野: ")) << crystals;
        // The game offers one continue a run; the fall after it ends the run.
        EXPECT_THAT(output, testing::ContainsRegex(", rank [0-9]+" + defeats + "\n$")) << output;
    }
}

/// A boss's battle cannot be fled, so a try at turn 60 only hands the boss free turns: the party fights on and wins.
TEST(Player, FightsOnPastTheSixtiethTurnWhereNoEscapeCanSucceed) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch}, output);
    // ゲンブ at forty times his HP falls in about a hundred turns to three at their limits, who take little from him.
    std::istringstream script(R"(
        include tests/scenarios/shared/past-the-fifth-area.drive
        party 1 りゅう 92 99
        party 2 しのび 91 99
        party 3 ひかり 89 99
        open cornered battle 31 hp 40
        play-to 発見したお金)");
    driver.runScript(script, "player-test.drive");
    EXPECT_GT($battle().turn, 60);
    EXPECT_TRUE($battle().checkWin());
    driver.finish();
}

/// What the driver prints while its player, from the end of the fifth area with that set-up, plays on to the first
/// clear of 6-1, typing names blind or not. `inspect` looks at the game before it closes.
std::string playIntoTheSixthArea(std::string_view setUp, bool isBlind, const std::function<void()>& inspect = {}) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch}, output);
    std::istringstream script(fmt::format(R"(
        include tests/scenarios/shared/past-the-fifth-area.drive
        {}
        save
        restart
        {}
        open world
        play-until 106)",
                                          setUp, isBlind ? "player names-blind" : ""));
    driver.runScript(script, "player-test.drive");
    if (inspect) inspect();
    driver.finish();
    return output.str();
}

/// A 占い師 at her limit evolves into a 光魔術師 with two 僧侶, two 女王 and a fairy. A 僧侶 born for that, who can
/// still grow, must not take her place in the party: the recipe would then lose its base and its material at once.
TEST(Player, KeepsTheMaterialsOfAnEvolutionOutOfTheParty) {
    // Each member put in the first slot goes back to the roster as the next comes. Without gold, nothing is fetched,
    // fused or evolved before the party is chosen.
    const std::string output = playIntoTheSixthArea(R"(
        party 1 ようせい 55 1
        party 1 じょおう 45 40
        party 1 じょおうに 45 40
        party 1 そうりょ 2 40
        party 1 しのび 91 91
        party 2 かげ 91 91
        party 3 うらない 38 50
        set gold 0)",
                                                    false);
    EXPECT_THAT(output, testing::StartsWith("6-1 ハゲタカ荒野: 忍者 91/99 忍者 91/99 占い師 50/50"));
}

/// A healer at her limit whose recipe it cannot gather yet counts half against one who can still grow, but not
/// against one of her own job: that one would stop at the same limit, wanting the same recipe, and the materials
/// gathered for it meanwhile would go to raise her.
TEST(Player, KeepsAHealerAtHerLimitBeforeANewcomerOfHerOwnJob) {
    // No ball, trader or name gives a 女王 here, so the 占い師's recipe cannot be gathered.
    playIntoTheSixthArea(R"(
        party 1 うらないに 38 30
        party 1 しのび 91 91
        party 2 かげ 91 91
        party 3 うらない 38 50
        set gold 0)",
                         true, [] {
                             // Fused up, the newcomer would reach the same level and job.
                             const MemberList party = UserData::current().partyMembers();
                             ASSERT_EQ(party.size(), 3U);
                             EXPECT_EQ(party[2]->displayName, "うらない");
                         });
}

/// A 騎士 at her limit evolves into a パラディン with three 僧侶, a 白魔術師 and a fairy. The fairy forest gives a
/// fairy at every clear, where a water ball gives one in some 270 tries: a player who cannot know what a name gives
/// fetches it there, and keeps the water balls for what they are likelier to give.
TEST(Player, PlayingBlindFetchesTheFairyOfAnEvolutionFromTheForest) {
    const std::string output = playIntoTheSixthArea(R"(
        party 1 そうりょ 2 40
        party 1 そうりょに 2 40
        party 1 そうりょさん 2 40
        party 1 しろ 36 40
        party 1 しのび 91 91
        party 2 かげ 91 91
        party 3 きし 18 50
        set evolved "91"
        set gold 200000
        give CRYSTAL_WATER 10)",
                                                    true);
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("for a 妖精")));
    EXPECT_THAT(output, testing::HasSubstr("騎士 has become パラディン"));
}

/// Until the party has a third slot, which is the healer's, a healer is as much in place as anyone: a 僧侶 who came
/// down first at level 3 wins 1-3 alone in some 96 of 100 tries, a 村人 at 5 in 32.
TEST(Player, KeepsAHealerInAPartyThatHasNoHealersSlotYet) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch}, output);
    // The 村人 goes back to the roster as the 僧侶 takes the first slot.
    std::istringstream script(R"(
        preset completeFirstRuzavuTalk
        set cleared 1
        party 1 むらびと 5 5
        party 1 そうりょ 2 3
        save
        restart
        open world
        play-until 2)");
    driver.runScript(script, "player-test.drive");
    driver.finish();
    EXPECT_THAT(output.str(), testing::HasSubstr("1-2 深い森その1: 僧侶 ")) << output.str();
}

/// The gate of モンスティル lets no human through, and the town's market ends in a fight with a guard at level 40.
/// Its hint page says to send monsters only: the player sends its strongest monsters, as many as the party holds,
/// also those that help as supporters, whom the party's picker refuses until they leave that place.
TEST(Player, SendsAPartyOfMonstersToTheTownOfMonsters) {
    std::ostringstream output;
    Driver driver({.launchGame = game::launch}, output);
    // The fifth area up to the town, its lessons learnt. Each member put in the first slot goes back to the roster
    // as the next comes, and the strongest of those left over become supporters.
    std::istringstream script(R"(
        include tests/scenarios/shared/in-the-fifth-area.drive
        set progress 45
        set flags "29 63 76 108 110 111 250 302 308 309 352 353 354 411"
        set flags "32 95 112 113 114 225 226 227 228 229 230"
        set flags "131 134 190 191 194 195 196 197 198 199 262 263 264 265 1201 1505"
        party 1 もんすた 32 42
        party 1 あくま 67 42
        party 1 ぞんび 66 42
        party 1 あるく 84 99
        save
        restart
        open world
        until-playable
        tap-arrow up
        until ナザン地方
        until-playable
        tap-arrow up
        until ジョシュー地方
        until-playable
        tap-arrow up
        until ケーウ地方
        until-playable
        tap-arrow up
        until モンスティル地方
        until-playable
        play-until 46)");
    driver.runScript(script, "player-test.drive");
    driver.finish();
    const std::string monster = "(モンスター|悪魔|ゾンビ|亡霊|ドラゴン) [0-9]+/[0-9]+";
    EXPECT_THAT(output.str(), testing::ContainsRegex("\nモンスティル: " + monster + " " + monster + " " + monster +
                                                     "( and [0-9] supporters)?; [0-9]+ G, rank [0-9]+\n"))
        << output.str();
    EXPECT_THAT(output.str(), testing::Not(testing::HasSubstr("LOST モンスティル"))) << output.str();
}

/// A tap on the map reaches only what the screen shows, which is the party's own room. A stall at the edge of the
/// room beside it can be talked to from this one, but is tapped once that room fills the screen.
TEST(Player, TapsOnlyTilesOfThePartysOwnRoom) {
    const std::tuple<std::string_view, int, int> places[] = {
        {"town1_rolan.event", 11, 12},     // right of the herb stall, at A2:8,2
        {"town3_tadan_1f.event", 11, 12},  // right of the cactus stall, at the same place
    };
    for (const auto& [map, x, y] : places) {
        std::ostringstream output;
        Driver driver({.launchGame = game::launch}, output);
        std::istringstream script(fmt::format(R"(
            skip-opening
            set progress 20
            save
            restart
            until-scene TitleScene
            open map {} {} {}
            until-map {})",
                                              map, x, y, map));
        driver.runScript(script, "player-test.drive");
        const auto& scene = *Sight::scene<game::MapEventScene>();
        const TileRect room = scene.eventController->curRoom->tiles();
        for (const Lead& lead : surveyMap(scene).leads) {
            if (lead.arrow == Direction::NONE)
                EXPECT_TRUE(room.contains(lead.tile)) << map << ": " << lead.name << " from " << x << "," << y;
        }
        driver.finish();
    }
}

}  // namespace
}  // namespace drive
