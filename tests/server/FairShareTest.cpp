#include "server/FairShare.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "server/FairLock.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Seconds = FairShare::Seconds;

/// How long `waiting` waits while a turn of another address comes every 10 ms and takes 1 ms, the next one named by
/// `crowd`; none when it has not gone within 1,000 such turns.
std::optional<Seconds> waitAmongACrowd(FairShare& share, FairShare::Clock::time_point& now, FairShare::Ticket waiting,
                                       const std::function<std::string(int)>& crowd) {
    const auto pass = [&](Seconds time) { now += std::chrono::duration_cast<FairShare::Clock::duration>(time); };
    const auto came = now;
    for (int turn = 0; turn < 1'000; ++turn) {
        share.arrive(crowd(turn), now);
        const FairShare::Ticket ticket = *share.next(now);
        if (ticket == waiting) return now - came;
        pass(1ms);
        share.end(ticket, 1ms, now);
        pass(9ms);
    }
    return std::nullopt;
}

/// A share on a clock of its own.
class FairShareTest : public testing::Test {
protected:
    void pass(Seconds time) { now += std::chrono::duration_cast<FairShare::Clock::duration>(time); }

    /// `expected`: what its caller's last turn took, where told.
    FairShare::Ticket arrive(const std::string& address, std::optional<Seconds> expected = {}) {
        const FairShare::Ticket ticket = share.arrive(address, now, 0, false, {}, expected);
        addressOf[ticket] = address;
        return ticket;
    }

    /// A turn of `address` that takes `time`, while nothing else waits.
    void use(const std::string& address, Seconds time) {
        arrive(address);
        const FairShare::Ticket ticket = *share.next(now);
        pass(time);
        share.end(ticket, time, now);
    }

    /// The addresses of the turns that go next, until none waits; none of them ends meanwhile.
    std::vector<std::string> turns() {
        std::vector<std::string> order;
        while (const auto ticket = share.next(now)) order.push_back(addressOf[*ticket]);
        return order;
    }

    FairShare share;
    FairShare::Clock::time_point now;
    std::map<FairShare::Ticket, std::string> addressOf;
};

TEST_F(FairShareTest, TheAddressThatHasUsedLeastGoesFirstWhateverTheNumberOfItsTurns) {
    use("crowd", 90ms);
    use("busy", 10ms);
    pass(10ms);
    for (const char* address : {"crowd", "busy", "busy", "busy", "crowd", "fresh"}) arrive(address);
    // Each turn given counts at once what the address's turns take, so busy's three stay below crowd's one.
    EXPECT_EQ(turns(), (std::vector<std::string>{"fresh", "busy", "busy", "busy", "crowd", "crowd"}));

    // Used long ago, and halved since, early's 200 ms now count less than late's 2 ms of a moment ago.
    for (int turn = 0; turn < 200; ++turn) use("early", 1ms);
    pass(FairShare::HALF_LIFE * 8);
    use("late", 1ms);
    use("late", 1ms);
    arrive("late");
    arrive("early");
    EXPECT_EQ(turns(), (std::vector<std::string>{"early", "late"}));

    // A turn counts what the address's turns lately took: costly's one turn goes after cheap's two.
    use("cheap", 1ms);
    use("costly", 20ms);
    pass(FairShare::HALF_LIFE * 20);
    for (const char* address : {"costly", "cheap", "cheap"}) arrive(address);
    EXPECT_EQ(turns(), (std::vector<std::string>{"cheap", "cheap", "costly"}));
}

TEST_F(FairShareTest, ACrowdsNewcomersGoAfterAFreshAddressAndAPlayerWhoseSmallTurnsWereCounted) {
    // A player has logged in and stored a record, and then large blocks have been made, 40 ms a turn.
    use("player", 2ms);
    use("player", 2ms);
    for (int turn = 0; turn < 8; ++turn) use("reader", 40ms);
    pass(10ms);
    // A burst lands from 20 new addresses, 10 turns each, and the player and a fresh address each ask for one.
    for (int address = 0; address < 20; ++address) {
        for (int turn = 0; turn < 10; ++turn) arrive(fmt::format("crowd{}", address));
    }
    arrive("player");
    arrive("fresh");
    const std::vector<std::string> order = turns();
    ASSERT_EQ(order.size(), 202U);
    // The fresh address's one turn asks for nothing; the newcomers' other nine each count as turns lately took.
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 2), (std::vector<std::string>{"fresh", "player"}));
}

TEST_F(FairShareTest, ATurnThatCarriesOnIsGivenOnceThoughWhetherItsAddressIsPassedOverChanges) {
    // A thread of one kind passes over the address as it looks at the turns that carry on, and no longer as it looks
    // at the addresses: its kind changed meanwhile, as a handshake's address's may.
    const FairShare::Ticket carried = share.arrive("phone", now, 0, true);
    int asked = 0;
    EXPECT_EQ(share.next(now, {}, false, [&](const std::string&) { return asked++ == 0; }), carried);
    EXPECT_EQ(share.next(now), std::nullopt);
}

TEST_F(FairShareTest, ANewcomersSmallFirstTurnAmongLargeOnesCountsAsWhatItTookAndMakesItsNextSmall) {
    // Large blocks are being made, 40 ms a turn, and a fresh address's first turn is charged as they take.
    for (int turn = 0; turn < 8; ++turn) use("reader", 40ms);
    const FairShare::Ticket first = arrive("fresh");
    ASSERT_EQ(share.next(now), first);
    // It waited 50 ms (for the database's lock, say) and took 0.1 ms; a reader's turn goes meanwhile.
    pass(50ms);
    share.end(first, 0.1ms, now);
    use("reader", 40ms);
    EXPECT_NEAR(share.usedBy("fresh", now).count(), 0.1e-3, 0.01e-3);
    // Its next turn is a small call's, which a thread kept for them may take, while the reader's waits.
    arrive("reader");
    const FairShare::Ticket second = arrive("fresh");
    EXPECT_EQ(share.next(now, {}, true), second);
}

TEST_F(FairShareTest, ACarriersSmallTurnsCostAsTheirCallersLastTookAndGoWhereSmallOnesGoBeforeItsLargeOnes) {
    // Behind a carrier's address a slow reader's block has been made, 50 ms, and its players' records, 1 ms each, come
    // on connections of their own. Weighed as the block, each record cost 50 ms and the address's turns were large.
    use("carrier", 50ms);
    pass(FairShare::HALF_LIFE * 3);
    use("own", 5ms);
    use("own", 5ms);
    arrive("own");
    arrive("carrier", 1ms);
    arrive("carrier", 1ms);
    arrive("fresh");
    // Its use still counts: a fresh address goes first, but the records no longer wait for one that used less.
    EXPECT_EQ(turns(), (std::vector<std::string>{"fresh", "carrier", "carrier", "own"}));

    // Its next block waits for a thread that takes any turn, while a player's record and then its own go on one kept
    // for small ones, the lesser share first.
    use("player", 1ms);
    const FairShare::Ticket block = arrive("carrier", 50ms);
    const FairShare::Ticket record = arrive("carrier", 1ms);
    const FairShare::Ticket player = arrive("player");
    EXPECT_EQ(share.next(now, {}, true), player);
    EXPECT_EQ(share.next(now, {}, true), record);
    EXPECT_EQ(share.next(now, {}, true), std::nullopt);
    EXPECT_EQ(share.next(now), block);
}

TEST_F(FairShareTest, WhereBoundedTurnsMayNotGoAnAddresssFirstOtherGoesAndWhereOnlyTheyWaitNone) {
    // The crowd's store waits at the database, and its record read came after it; the player's small store and read.
    use("player", 1ms);
    const FairShare::Ticket store = share.arrive("crowd", now, 0, false, {}, {}, true);
    const FairShare::Ticket crowdsRead = arrive("crowd");
    const FairShare::Ticket playersStore = share.arrive("player", now, 0, false, {}, 1ms, true);
    const FairShare::Ticket playersRead = arrive("player", 1ms);
    EXPECT_EQ(share.next(now, {}, true, {}, false), playersRead);
    EXPECT_EQ(share.next(now, {}, false, {}, false), crowdsRead);
    EXPECT_EQ(share.next(now, {}, false, {}, false), std::nullopt);
    // Once they may, they go by their shares.
    EXPECT_EQ(share.next(now), store);
    EXPECT_EQ(share.next(now), playersStore);
}

TEST_F(FairShareTest, AHousesLastPlayerSharesWhatItsPlayersUsedUntilTheirUseHasFaded) {
    // A house's 32 players each have a turn of 1 ms at once, and all but one then stop; an address that has used
    // 10 ms in one turn asks beside the last player. The house's 32 ms are its 32 players', a millisecond each.
    use("other", 10ms);
    for (int player = 0; player < 32; ++player) arrive("house");
    while (const auto ticket = share.next(now)) {
        pass(1ms);
        share.end(*ticket, 1ms, now);
    }
    arrive("other");
    arrive("house");
    EXPECT_EQ(turns(), (std::vector<std::string>{"house", "other"}));

    // The last player plays on alone, half of the time, for 5 s: by then its house counts as the one player that it is.
    for (int turn = 0; turn < 250; ++turn) {
        use("house", 10ms);
        pass(10ms);
    }
    use("other", 100ms);
    arrive("house");
    arrive("other");
    EXPECT_EQ(turns(), (std::vector<std::string>{"other", "house"}));
}

TEST_F(FairShareTest, WhereAnAddressAsksForMoreInAllThanWaitHereItsPlaceAmongLevelAddressesGoesByThem) {
    // As at the database, where each address has a turn or so waiting while it has more requests in hand: an address
    // of a burst with ten in hand came first, then a lone caller; neither has been served yet.
    const std::map<std::string, std::size_t> inAll{{"burst", 10}, {"lone", 1}, {"other", 1}};
    const auto asking = [&](const std::string& name) { return inAll.at(name); };
    arrive("burst");
    arrive("lone");
    arrive("other");
    std::vector<std::string> order;
    while (const auto ticket = share.next(now, asking)) order.push_back(addressOf[*ticket]);
    EXPECT_EQ(order, (std::vector<std::string>{"lone", "other", "burst"}));
}

TEST_F(FairShareTest, OfAddressesThatStandLevelTheOneThatAsksForFewerTurnsGoesFirstAndThenTheFirstToCome) {
    // A lone caller that was answered a moment ago, then a burst from twenty addresses, ten turns each, that none has
    // answered yet, landing a turn of each address at a time; the lone caller and another come after it.
    use("lone", 200us);
    for (int turn = 0; turn < 10; ++turn) {
        for (int address = 0; address < 20; ++address) arrive("crowd" + std::to_string(address));
    }
    arrive("lone");
    arrive("other");
    const auto first = turns();
    ASSERT_EQ(first.size(), 202u);
    EXPECT_EQ(first[0], "lone");
    EXPECT_EQ(first[1], "other");
    EXPECT_EQ(first[2], "crowd0");
    EXPECT_EQ(first[3], "crowd1") << "a turn given asks as one waiting does";
}

TEST(FairShareCallersTest, AnAddresssUseIsSharedAmongItsTurnsUpToTheCallersThatCount) {
    // A crowd address that has used 40 ms in turns of 1 ms and asks for twelve more, beside one that has used 5 ms
    // and asks for one such turn.
    const struct {
        std::size_t callers;
        const char* first;
    } cases[] = {{FairShare::MOST_CALLERS, "crowd"}, {1, "lone"}};
    for (const auto& [callers, first] : cases) {
        FairShare share(callers);
        FairShare::Clock::time_point now;
        const auto use = [&](const std::string& address, Seconds time) {
            share.arrive(address, now);
            const FairShare::Ticket ticket = *share.next(now);
            share.end(ticket, time, now);
        };
        for (int turn = 0; turn < 40; ++turn) use("crowd", 1ms);
        use("lone", 5ms);
        std::map<FairShare::Ticket, std::string> addressOf;
        for (int turn = 0; turn < 12; ++turn) addressOf[share.arrive("crowd", now)] = "crowd";
        addressOf[share.arrive("lone", now)] = "lone";
        EXPECT_EQ(addressOf[*share.next(now)], first) << callers << " callers";
    }
}

TEST(FairShareCallersTest, WhereTheOwnerCountsTheCallersAHouseAndAFreshAddressGoBeforeACrowdThatCountsAsOne) {
    // The handshakers beside 400 crowd addresses, each of whose twelve connections has had a handshake of 3 ms lately
    // and been shut without a call, so that its owner counts it as one caller; ten of each come again. A house of 32
    // answered players has had 32 such handshakes, and two of its players come again; a fresh address asks for its
    // first. Each stands as its owner counts it: the house and the fresh address go first.
    FairShare share(FairShare::MOST_CALLERS, 20ms);
    FairShare::Clock::time_point now;
    const auto use = [&](const std::string& address, std::size_t callers) {
        share.arrive(address, now, 0, false, {callers});
        share.end(*share.next(now), 3ms, now);
    };
    const auto crowd = [](int address) { return "crowd" + std::to_string(address); };
    for (int address = 0; address < 400; ++address) {
        for (int made = 0; made < 12; ++made) use(crowd(address), 1);
    }
    for (int player = 0; player < 32; ++player) use("house", 32);
    std::map<FairShare::Ticket, std::string> addressOf;
    for (int made = 0; made < 10; ++made) {
        for (int address = 0; address < 400; ++address)
            addressOf[share.arrive(crowd(address), now, 12, false, {1})] = crowd(address);
    }
    for (int player = 0; player < 2; ++player) addressOf[share.arrive("house", now, 2, false, {32, 32})] = "house";
    addressOf[share.arrive("fresh", now, 1, false, {1})] = "fresh";

    std::vector<std::string> first;
    for (int turn = 0; turn < 3; ++turn) first.push_back(addressOf[*share.next(now)]);
    std::ranges::sort(first);
    EXPECT_EQ(first, (std::vector<std::string>{"fresh", "house", "house"}));
    // The crowd's own turns then go in the order of their addresses' shares, each address one in turn.
    std::set<std::string> next;
    for (int turn = 0; turn < 400; ++turn) next.insert(addressOf[*share.next(now)]);
    EXPECT_EQ(next.size(), 400u);
}

TEST(FairShareCallersTest, AHouseWhosePlayersComeTogetherGoesAmongLevelCrowdAddressesAndAsItsPlayersOnceCounted) {
    // The handshakers as a crowd lands: 50 addresses have each had one handshake of 3 ms and ask for one more, each
    // counted as one caller. A house's 32 players ask for their first handshakes, before any has been answered.
    FairShare share(FairShare::MOST_CALLERS, 20ms);
    FairShare::Clock::time_point now;
    const FairShare::Callers unanswered{.sharing = 1, .askingFor = FairShare::Callers::EACH_TURN};
    const auto crowd = [](int address) { return "crowd" + std::to_string(address); };
    for (int address = 0; address < 50; ++address) {
        share.arrive(crowd(address), now, 0, false, unanswered);
        share.end(*share.next(now), 3ms, now);
    }
    std::map<FairShare::Ticket, std::string> addressOf;
    for (int address = 0; address < 50; ++address)
        addressOf[share.arrive(crowd(address), now, 0, false, unanswered)] = crowd(address);
    for (int player = 0; player < 32; ++player) addressOf[share.arrive("house", now, 0, false, unanswered)] = "house";
    // Each of its handshakes is a caller's: it stands level, has used least, and goes first.
    const FairShare::Ticket first = *share.next(now);
    EXPECT_EQ(addressOf[first], "house");
    share.end(first, 3ms, now);
    // Its other 31 as one caller would take the time of 31 handshakes: the crowd goes.
    EXPECT_NE(addressOf[*share.next(now)], "house");
    // Once that player has been answered, the owner counts the house as its players, the waiting included.
    share.recount("house", {.sharing = 32, .askingFor = 32});
    EXPECT_EQ(addressOf[*share.next(now)], "house");
}

TEST(FairShareCallersTest, ALoneCallerGoesBeforeTheAddressesOfACrowdThatLandWithItNoneServedYet) {
    // The handshakers as a crowd lands: 100 new addresses have each begun three handshakes and ask for the first, a
    // house of 32 players whose handshakes have all begun asks for its first, and then a fresh address asks for its
    // one. None has been served, so all stand alike, each handshake counted as a caller's.
    FairShare share(FairShare::MOST_CALLERS, 20ms);
    FairShare::Clock::time_point now;
    const FairShare::Callers unanswered{.sharing = 1, .askingFor = FairShare::Callers::EACH_TURN};
    std::map<FairShare::Ticket, std::string> addressOf;
    for (int address = 0; address < 100; ++address)
        addressOf[share.arrive("crowd" + std::to_string(address), now, 3, false, unanswered)] = "crowd";
    addressOf[share.arrive("house", now, 32, false, unanswered)] = "house";
    addressOf[share.arrive("fresh", now, 1, false, unanswered)] = "fresh";
    EXPECT_EQ(addressOf[*share.next(now)], "fresh");
    // The others in the order of what they hold, and then of their coming.
    std::vector<std::string> next;
    for (int turn = 0; turn < 101; ++turn) next.push_back(addressOf[*share.next(now)]);
    EXPECT_EQ(std::ranges::count(next, "crowd"), 100);
    EXPECT_EQ(next.back(), "house");
}

/// A crowd of 300 addresses that each hold five connections and have each lately used one turn of `took`, and a fresh
/// address that holds one and has lately used `freshTurns` such turns; each asks for one more turn, the fresh address
/// last. Which goes first.
std::string firstBesideACrowdOfHolders(FairShare& share, Seconds took, int freshTurns) {
    FairShare::Clock::time_point now;
    const auto use = [&](const std::string& address, std::size_t holds) {
        share.arrive(address, now, holds);
        const FairShare::Ticket ticket = *share.next(now);
        share.end(ticket, took, now);
    };
    for (int address = 0; address < 300; ++address) use("crowd" + std::to_string(address), 5);
    for (int turn = 0; turn < freshTurns; ++turn) use("fresh", 1);
    std::map<FairShare::Ticket, std::string> addressOf;
    for (int address = 0; address < 300; ++address) {
        const std::string name = "crowd" + std::to_string(address);
        addressOf[share.arrive(name, now, 5)] = name;
    }
    addressOf[share.arrive("fresh", now, 1)] = "fresh";
    return addressOf[*share.next(now)];
}

TEST(FairShareHoldsTest, ALevelFreshAddressGoesBeforeACrowdWhoseAddressesEachHoldManyConnections) {
    // Handshakes of 1.5 ms: the fresh address's three stand level with each crowd address's one.
    FairShare share(1, 20ms);
    EXPECT_EQ(firstBesideACrowdOfHolders(share, 1500us, 3), "fresh");
}

TEST(FairShareHoldsTest, SharesCloserThanTheLevelStandLevelWhereverTheyFall) {
    // Handshakes: a crowd address that holds ten connections and a fresh one that holds one, whose shares differ by
    // 2 ms of the 20 ms level but lie on either side of 40 ms.
    const struct {
        Seconds crowd, fresh;
    } cases[] = {{19ms, 21ms}, {21ms, 19ms}, {10ms, 12ms}};
    for (const auto& [crowdTook, freshTook] : cases) {
        FairShare share(1, 20ms);
        FairShare::Clock::time_point now;
        const auto use = [&](const std::string& address, Seconds took) {
            share.arrive(address, now);
            share.end(*share.next(now), took, now);
        };
        use("crowd", crowdTook);
        use("fresh", freshTook);
        std::map<FairShare::Ticket, std::string> addressOf;
        addressOf[share.arrive("crowd", now, 10)] = "crowd";
        addressOf[share.arrive("fresh", now, 1)] = "fresh";
        EXPECT_EQ(addressOf[*share.next(now)], "fresh") << crowdTook.count() << " s beside " << freshTook.count();
    }
}

TEST(FairShareHoldsTest, OfAddressesThatAskAlikeTheOneThatAsksForFewerTurnsGoesFirstWhateverItHolds) {
    // A house whose 32 players log in at once, beside a crowd address that holds five connections: holding does not
    // outweigh asking, so the house's last logins are not held back behind every crowd address's next connection.
    FairShare share(1, 20ms);
    FairShare::Clock::time_point now;
    std::map<FairShare::Ticket, std::string> addressOf;
    addressOf[share.arrive("crowd", now, 5)] = "crowd";
    addressOf[share.arrive("crowd", now, 5)] = "crowd";
    addressOf[share.arrive("house", now, 32)] = "house";
    EXPECT_EQ(addressOf[*share.next(now)], "house");
}

TEST_F(FairShareTest, ATurnThatCarriesOnOneUnderWayGoesBeforeThoseThatBeginInTheOrderOfTheirComing) {
    // A handshake's second step, after a first that cost 30 ms, beside callers that have used nothing.
    use("begun", 30ms);
    use("other", 30ms);
    arrive("fresh");
    const FairShare::Ticket carried = share.arrive("begun", now, 0, true);
    addressOf[carried] = "begun";
    addressOf[share.arrive("other", now, 0, true)] = "other";
    arrive("fresh2");
    EXPECT_EQ(turns(), (std::vector<std::string>{"begun", "other", "fresh", "fresh2"}));
    pass(1ms);
    share.end(carried, 1ms, now);
    EXPECT_GT(share.usedBy("begun", now), 30ms) << "charged as any other";
}

TEST_F(FairShareTest, AnAddresssTurnsGoInTheOrderOfTheirComing) {
    std::vector<FairShare::Ticket> arrived;
    for (int turn = 0; turn < 5; ++turn) arrived.push_back(arrive("one"));
    std::vector<FairShare::Ticket> given;
    while (const auto ticket = share.next(now)) {
        given.push_back(*ticket);
        pass(1ms);
        share.end(*ticket, 1ms, now);
    }
    EXPECT_EQ(given, arrived);
}

TEST(FairShareAgingTest, ATurnThatHasWaitedGainsOnTheOthersSoThatNoneWaitsPastItsOverdue) {
    // An address that has had a second, or many, and then new addresses without end, one every 10 ms, each taking
    // 1 ms. A second of waiting past the grace outweighs a twentieth of a second of use: the second alone would have
    // kept it 4.75 s, the rest far longer.
    for (const Seconds used : {Seconds(1), Seconds(30), Seconds(3600)}) {
        FairShare share;
        FairShare::Clock::time_point now;
        share.arrive("heavy", now);
        share.end(*share.next(now), used, now);
        const FairShare::Ticket heavy = share.arrive("heavy", now);
        const std::optional<Seconds> waited =
            waitAmongACrowd(share, now, heavy, [](int fresh) { return "fresh" + std::to_string(fresh); });
        ASSERT_TRUE(waited) << "after " << used.count() << " s the heavy address's turn never came";
        EXPECT_GE(*waited, FairShare::OVERDUE) << used.count() << " s";
        EXPECT_LT(*waited, FairShare::OVERDUE + 10ms) << used.count() << " s";
    }
}

TEST(FairShareAgingTest, AnAddresssTurnsBehindItsFirstAreOverdueFromTheirOwnComing) {
    // A shared address that has used an hour asks for eleven turns at once, among new addresses without end: each of
    // its turns waited its overdue again once it became the first, the last some 27 s.
    FairShare share;
    FairShare::Clock::time_point now;
    share.arrive("shared", now);
    share.end(*share.next(now), 3600s, now);
    FairShare::Ticket last = 0;
    for (int turn = 0; turn < 11; ++turn) last = share.arrive("shared", now);
    const std::optional<Seconds> waited =
        waitAmongACrowd(share, now, last, [](int fresh) { return "fresh" + std::to_string(fresh); });
    ASSERT_TRUE(waited) << "its last turn never came";
    // Each of its turns takes every other one: 11 of them 220 ms.
    EXPECT_LT(*waited, FairShare::OVERDUE + 250ms);
}

TEST_F(FairShareTest, OverdueTurnsTakeEveryOtherTurnTheLongestWaitingFirstWhateverTheirAddressesUsed) {
    for (const auto& [address, used] : {std::pair{"hour", Seconds(3600)}, std::pair{"minute", Seconds(60)}}) {
        arrive(address);
        share.end(*share.next(now), used, now);
    }
    arrive("hour");
    pass(100ms);
    arrive("minute");
    pass(FairShare::OVERDUE);
    arrive("fresh");
    arrive("fresh2");
    EXPECT_EQ(turns(), (std::vector<std::string>{"hour", "fresh", "minute", "fresh2"}));
}

TEST_F(FairShareTest, AmongLevelAddressesATurnWhoseLastCostAFewMillisecondsMoreIsNotPassedOverForItsGrace) {
    // A hundred addresses that each call again as soon as answered, each call 1 ms, and one whose last took 3 ms:
    // its share stands 4 ms above theirs however long it waits, until its grace is past.
    for (int address = 0; address < 100; ++address) use("crowd" + std::to_string(address), 1ms);
    use("costly", 3ms);
    const FairShare::Ticket costly = arrive("costly");
    const std::optional<Seconds> waited =
        waitAmongACrowd(share, now, costly, [](int turn) { return "crowd" + std::to_string(turn % 100); });
    ASSERT_TRUE(waited);
    EXPECT_LT(*waited, 400ms) << "its grace is 2 s";
}

TEST(FairShareAgingTest, AtTheDatabaseATurnThatHasBeenPassedOverForATenthOfASecondSoonGoes) {
    // As at the end of a house's play: it has held the database for 200 ms, its last player asks, and the turns that
    // the workers let through from a crowd come one every 10 ms, each taking 1 ms.
    FairShare share(FairShare::MOST_CALLERS, FairShare::LEVEL, FairLock::GRACE, FairLock::AGING);
    FairShare::Clock::time_point now;
    share.arrive("house", now);
    share.end(*share.next(now), 200ms, now);
    const FairShare::Ticket last = share.arrive("house", now);
    const std::optional<Seconds> waited =
        waitAmongACrowd(share, now, last, [](int turn) { return "crowd" + std::to_string(turn % 40); });
    ASSERT_TRUE(waited) << "the house's last turn never came";
    EXPECT_GT(*waited, FairLock::GRACE);
    EXPECT_LT(*waited, 500ms) << "the workers' grace of 2 s would have kept it some 4 s";
}

}  // namespace
}  // namespace server
