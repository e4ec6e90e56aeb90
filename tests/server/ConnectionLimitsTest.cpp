// Which connection the limits shut when room must be made: idle ones, players between their calls, and answers.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "LimitedConnections.h"

namespace server {
namespace {

TEST_F(ConnectionLimitsTest, MakesRoomFromTheAddressThatHoldsTheMostOfWhatHasWaited) {
    // Past either bound one connection must go. The light address's came first and has waited longest.
    struct Case {
        const char* bound;
        ConnectionLimits::Rules rules;
    };
    for (const Case& test : {Case{"connections", {.connectionsInAll = 4, .bytesInAll = 100}},
                             Case{"bytes", {.connectionsInAll = 100, .bytesInAll = 4}}}) {
        SCOPED_TRACE(test.bound);
        limits.emplace(test.rules);
        open("light.0");
        for (const char* name : {"crowd.0", "crowd.1", "crowd.2"}) open(name);
        waitAWhile();
        open("fresh.0");
        EXPECT_THAT(shut(), testing::ElementsAre("crowd.0"));
    }
}

TEST_F(ConnectionLimitsTest, KeepAlivesLeftIdleGoBeforePlayersWhoComeBackThoughTheirHouseHoldsTheMost) {
    // A house of four players behind one address, each of whom came back for more calls but its newest, who is in its
    // first pause and has waited longest, beside two addresses of two keep-alives each, idle since their one call.
    // Past the bound for connections each newcomer makes room for one, past that for bytes each byte that an answer
    // being made grows by.
    for (const bool isForBytes : {false, true}) {
        SCOPED_TRACE(isForBytes ? "bytes" : "connections");
        limits.emplace(isForBytes ? ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 9}
                                  : ConnectionLimits::Rules{.connectionsInAll = 9, .bytesInAll = 100});
        shutInTurn.clear();
        LimitedConnection& caller = answering("caller.0");
        served("house.0");
        for (const char* name : {"house.1", "house.2", "house.3"}) {
            LimitedConnection& player = served(name);
            for (int call = 0; call < 2; ++call) {
                limits->beginAnswer(player);
                limits->endAnswer(player);
            }
        }
        for (const char* name : {"idle.0", "other.0", "other.1", "idle.1"}) served(name);
        waitAWhile();
        for (int made = 0; made < 5; ++made) {
            if (isForBytes) {
                limits->hold(caller, 2 + made);
            } else {
                open(fmt::format("fresh.{}", made));
            }
        }
        EXPECT_THAT(shutInTurn, testing::ElementsAre("idle.0", "other.0", "other.1", "idle.1", "house.0"));
    }
}

TEST_F(ConnectionLimitsTest, ACrowdThatOpensAgainAsSoonAsCutMakesRoomFromItsOwnRatherThanFromPlayersWhoComeBack) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 6, .bytesInAll = 100});
    // Two players who came back for more calls, and have waited a while since.
    for (const char* name : {"house.0", "house.1"}) {
        LimitedConnection& player = served(name);
        for (int call = 0; call < 2; ++call) {
            limits->beginAnswer(player);
            limits->endAnswer(player);
        }
    }
    waitAWhile();
    // A crowd's keep-alives, each answered once within the last second, as they are when the crowd opens each again as
    // soon as it is cut; then two more of its newcomers.
    for (const char* name : {"crowd.0", "crowd.1", "crowd.2", "crowd.3"}) served(name);
    for (const char* name : {"crowd.4", "crowd.5"}) open(name);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("crowd.0", "crowd.1"));
}

TEST_F(ConnectionLimitsTest, ACrowdThatOpensItsCutKeepAlivesAgainAtOnceIsRefusedButNotThoseWhoComeBackLater) {
    // Two crowds of three keep-alives, idle since their one call, and an office whose phones open a connection for each
    // call; a newcomer past the bound cuts the first crowd's longest idle. Then one more comes.
    struct Case {
        const char* who;
        const char* newcomer;
        bool isLater;
        std::vector<std::string> shutInTurn;
    };
    for (const Case& test : {
             // Opened again at once: it goes itself, and no other crowd's keep-alive goes for it.
             Case{"the cut crowd at once", "crowd.3", false, {"crowd.0", "crowd.3"}},
             // A second later, as a player of that address who comes back: let in, and the other crowd gives way.
             Case{"the cut crowd later", "crowd.3", true, {"crowd.0", "other.0"}},
             // Another address that holds none left idle, whatever its connections' calls.
             Case{"the office at once", "office.3", false, {"crowd.0", "other.0"}},
         }) {
        SCOPED_TRACE(test.who);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 7, .bytesInAll = 100});
        shutInTurn.clear();
        answering("office.0");
        for (const char* name : {"office.1", "office.2"}) limits->leave(served(name));
        for (const char* name : {"crowd.0", "crowd.1", "crowd.2", "other.0", "other.1", "other.2"}) served(name);
        answering("fresh.0");
        if (test.isLater) waitAWhile();
        open(test.newcomer);
        EXPECT_EQ(shutInTurn, test.shutInTurn);
    }
}

TEST_F(ConnectionLimitsTest, AHouseJustLoggedInKeepsItsConnectionsBesideACrowdPastTheBound) {
    // Two crowds of three keep-alives, idle a while since their one call, and then a house of four players behind one
    // address, each just answered its login: each has brought one call, as each of the crowds' has. Crowds' newcomers
    // past the bound cut the crowds' own.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 10, .bytesInAll = 1000});
    for (const char* name : {"crowd.0", "crowd.1", "crowd.2", "other.0", "other.1", "other.2"}) served(name);
    waitAWhile();
    for (const char* name : {"house.0", "house.1", "house.2", "house.3"}) served(name);
    for (const char* name : {"third.0", "third.1", "fourth.0"}) open(name);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("crowd.0", "other.0", "crowd.1"));
}

TEST_F(ConnectionLimitsTest, ACallerBetweenItsCallsGoesOnlyAfterEveryConnectionNeverAnswered) {
    // Each never answered holds a quarter of the bound; the caller holds its request's buffer alone.
    constexpr std::size_t QUARTER = 64;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 4 * QUARTER});
    // The caller has waited longest, and its address holds as many as each of the crowd's.
    served("light.0");
    for (const char* name : {"crowd.0", "other.0", "third.0"}) open(name, QUARTER);
    LimitedConnection& growing = open("fresh.0", QUARTER);
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.0"));
    // Of those never answered, the address that holds the most in them goes first, before those that waited longer.
    limits->hold(growing, 3 * QUARTER);
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.0", "fresh.0"));
    // With none left but the caller and one being answered, the caller goes.
    limits->hold(answering("worker.0"), 4 * QUARTER);
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.0", "fresh.0", "light.0", "other.0", "third.0"));
}

TEST_F(ConnectionLimitsTest, CallersThatHoldLargeAnswersUnreadMakeRoomForBytesBeforeANewCallersRequest) {
    // A burst's answers of 4 MB, made and not read, past a bound of 64 MB; a fresh caller's request is on its way.
    constexpr std::size_t MEGABYTE = 1 << 20;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 64 * MEGABYTE});
    served("light.0");
    LimitedConnection& fresh = open("fresh.0");
    limits->beginRequest(fresh);
    limits->hold(fresh, 8 << 10, 8 << 10);
    std::vector<LimitedConnection*> burst;
    for (int made = 0; made < 16; ++made) burst.push_back(&served(fmt::format("burst.{:02}", made)));
    for (LimitedConnection* reader : burst) limits->hold(*reader, 4 * MEGABYTE);
    EXPECT_THAT(shut(), testing::ElementsAre("burst.00"));
    EXPECT_FALSE(fresh.wasShut);
    // An answer of 20 kB is no large one: a caller between its calls still goes after a new caller's connection.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 64 * MEGABYTE});
    LimitedConnection& player = served("house.0");
    limits->hold(player, 20 << 10);
    LimitedConnection& newcomer = open("newcomer.0", 8 << 10);
    limits->hold(answering("worker.0"), 64 * MEGABYTE - (24 << 10));
    EXPECT_TRUE(newcomer.wasShut);
    EXPECT_FALSE(player.wasShut);
}

TEST_F(ConnectionLimitsTest, LargeAnswersMakeRoomBeforeNewcomersThatCouldNotMakeIt) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    // Large answers being read fill most of a bound of 64 MB, as a house's players log in: four handshakes wait for
    // the server and one waits for its client. Then an answer being made, counted as 8 MB, needs room.
    const struct {
        std::size_t each;
        int readers;
        std::vector<std::string> shut;
    } cases[] = {
        // The newcomers hold 320 kB, which could not make the room of 6 MB: two answers go, and they stay.
        {64 << 10, 15, {"reader.00", "reader.01"}},
        // They hold 10 MB, as a crowd's landing handshakes would, and 4 MB must go: the crowd's handshakes go first,
        // the newest first.
        {2 * MEGABYTE, 12, {"house.3", "house.2"}},
    };
    for (const auto& [each, readers, wanted] : cases) {
        SCOPED_TRACE(each);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 64 * MEGABYTE});
        shutInTurn.clear();
        for (int made = 0; made < 4; ++made) limits->beginServersTurn(open(fmt::format("house.{}", made), each));
        open("house.4", each);
        for (int made = 0; made < readers; ++made)
            limits->hold(served(fmt::format("reader.{:02}", made)), 4 * MEGABYTE);
        ASSERT_THAT(shutInTurn, testing::IsEmpty());
        limits->hold(answering("worker.0"), 8 * MEGABYTE);
        EXPECT_EQ(shutInTurn, wanted);
    }
}

TEST_F(ConnectionLimitsTest, PlayersBetweenCallsGoAfterThoseThatHoardAndThoseNeverAnswered) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 9, .bytesInAll = 100 << 20});
    // A house of three players between their calls, who have waited longest and hold the most connections.
    for (const char* name : {"house.0", "house.1", "house.2"}) served(name);
    // A slow request, a client that never sent one, and a caller that has not read its large answer.
    limits->beginRequest(served("slow.0"));
    open("quiet.0");
    limits->hold(served("reader.0"), ConnectionLimits::LARGE_ANSWER_BYTES);
    waitAWhile();
    // Never answered, but past a newcomer's grace.
    open("late.0");
    std::this_thread::sleep_for(ConnectionLimits::NEWCOMER_GRACE + 50ms);
    // Each newcomer makes room for itself, and those that came before it stay within their grace, as do a crowd's
    // handshakes that have just begun.
    for (const char* name : {"shaking.0", "shaking.1"}) limits->beginServersTurn(open(name));
    for (int made = 0; made < 5; ++made) open(fmt::format("fresh.{}", made));
    EXPECT_THAT(shutInTurn, testing::ElementsAre("slow.0", "quiet.0", "reader.0", "late.0", "house.0"));
}

TEST_F(ConnectionLimitsTest, AnAnswerThatNeedsTheRoomOfManyShutsThemInTheOrderInWhichOneWouldGo) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    // Of those that have waited a while, "heavy" holds the most, until it holds as much as "light", which has waited
    // longest.
    open("light.0", 10);
    for (const char* name : {"heavy.0", "heavy.1", "heavy.2"}) open(name, 10);
    limits->hold(served("player.0"), 5);
    waitAWhile();
    // A crowd's three handshakes, and a phone's two that its game opens at once as it starts.
    for (const char* name : {"crowd.0", "crowd.1", "crowd.2", "phone.0", "phone.1"})
        limits->beginServersTurn(open(name, 5));
    open("unserved.0", 5);
    LimitedConnection& caller = open("caller.0", 5);
    limits->beginAnswer(caller);
    limits->endAnswer(caller);
    ASSERT_THAT(shutInTurn, testing::IsEmpty());

    // An answer being made is counted as large as it may come: all of them must go.
    limits->hold(answering("worker.0"), 100);
    // Once two are left the crowd's are as a phone's, which go after the players, the newest first.
    EXPECT_THAT(shutInTurn, testing::ElementsAre("heavy.0", "heavy.1", "light.0", "heavy.2", "crowd.2", "unserved.0",
                                                 "player.0", "phone.1", "phone.0", "crowd.1", "crowd.0", "caller.0"));
}

TEST_F(ConnectionLimitsTest, PastTheBoundForBytesACrowdMakesRoomForManyOfItsStepsAndACallerOnlyForTheBound) {
    // A bound of 3,200 bytes, and so room for 100 more; the crowd's connections have never been answered.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 3200});
    limits->hold(served("house.0"), 48);
    for (int made = 0; made < 197; ++made) open(fmt::format("crowd.{:03}", made), 16);
    ASSERT_THAT(shutInTurn, testing::IsEmpty());
    // The step that passes the bound shuts its crowd's longest waiting until 100 bytes are free, and the steps that
    // fill that room again shut none.
    open("crowd.197", 16);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("crowd.000", "crowd.001", "crowd.002", "crowd.003", "crowd.004",
                                                 "crowd.005", "crowd.006", "crowd.007"));
    for (int made = 198; made < 205; ++made) open(fmt::format("crowd.{:03}", made), 16);
    EXPECT_EQ(shutInTurn.size(), 8U);

    // Players between their calls, the last that go: one goes for the byte past the bound, and none for the room.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 3200});
    shutInTurn.clear();
    std::vector<LimitedConnection*> players;
    for (int made = 0; made < 100; ++made) {
        players.push_back(&served(fmt::format("player.{:02}", made)));
        limits->hold(*players.back(), 32);
    }
    limits->hold(*players.back(), 33);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("player.00"));
}

TEST_F(ConnectionLimitsTest, AWorkersCountNeverWaitsForTheLimitsNorMakesRoomItselfAndCountsOnceTheyAreFree) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    // With the limits free, a count past the bound asks for room and makes none: a worker that made it would look
    // into thousands of sockets and shut connections while every other address's calls waited for it.
    open("crowd.0", 60);
    LimitedConnection& player = answering("player.0");
    EXPECT_TRUE(limits->count(player, 50));
    EXPECT_THAT(shut(), testing::IsEmpty());
    limits->makeRoom();
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.0"));
    EXPECT_EQ(limits->byteCount(), 50U);

    // Another thread makes room, the limits locked as it shuts one (here until it is let go); meanwhile the worker
    // counts the answer that it has made, and goes on.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    LimitedConnection& slow = open("slow.0", 60);
    LimitedConnection& growing = open("growing.0");
    LimitedConnection& worker = answering("worker.0");
    std::promise<void> letGo, isInside;
    const std::shared_future<void> letGone = letGo.get_future().share();
    slow.onShut = [&] {
        isInside.set_value();
        letGone.wait();
    };
    std::thread making([&] { limits->hold(growing, 45); });
    isInside.get_future().wait();
    auto counted = std::async(std::launch::async, [&] { return limits->count(worker, 60); });
    const bool wentOn = counted.wait_for(10s) == std::future_status::ready;
    letGo.set_value();
    making.join();
    ASSERT_TRUE(wentOn) << "the worker waited for the limits";
    EXPECT_TRUE(counted.get()) << "a count that waits asks for room to be made";
    // Taken by the next that takes the limits, it passes the bound: the one that grew goes, not the one answered.
    limits->makeRoom();
    EXPECT_THAT(shutInTurn, testing::ElementsAre("crowd.0", "slow.0", "growing.0"));
    EXPECT_EQ(limits->byteCount(), 60U);
}

}  // namespace
}  // namespace server
