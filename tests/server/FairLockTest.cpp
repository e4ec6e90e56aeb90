#include "server/FairLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace server {
namespace {

using namespace std::chrono_literals;

/// A clock that moves only as the test says: a turn takes what the test gives it, however loaded the machine.
class TestClock {
public:
    FairLock::Clock::time_point now() const { return _start + FairLock::Clock::duration(_passed.load()); }
    void pass(FairLock::Clock::duration time) { _passed += time.count(); }
    FairLock::Now reader() const {
        return [this] { return now(); };
    }

private:
    FairLock::Clock::time_point _start = FairLock::Clock::now();
    std::atomic<FairLock::Clock::rep> _passed = 0;
};

/// The order in which `comers` take the lock, coming one after another while `holder` holds it.
std::vector<std::string> turnsBehind(FairLock& lock, const std::string& holder,
                                     std::initializer_list<const char*> comers) {
    lock.lock(holder);
    std::vector<std::string> order;
    std::vector<std::jthread> waiters;
    for (const char* address : comers) {
        waiters.emplace_back([&, address] {
            const FairLock::Held held(lock, address);
            order.emplace_back(address);
        });
        while (lock.waiting() < waiters.size()) std::this_thread::yield();
    }
    lock.unlock();
    waiters.clear();
    return order;
}

TEST(FairLockTest, TheAddressThatHasHeldItLeastGoesNextAndAnAddresssCallersGoInTheOrderOfTheirComing) {
    TestClock clock;
    FairLock lock(clock.reader());
    {
        // Held for a while by the crowd, which is charged with it.
        const FairLock::Held held(lock, "crowd");
        clock.pass(20ms);
    }
    lock.lock("crowd");
    const char* addresses[] = {"crowd", "lone", "crowd", "other", "crowd"};
    std::vector<int> turns;
    std::vector<std::jthread> waiters;
    for (int waiter = 0; waiter < std::ssize(addresses); ++waiter) {
        waiters.emplace_back([&, waiter] {
            const FairLock::Held held(lock, addresses[waiter]);
            turns.push_back(waiter);
        });
        while (lock.waiting() < waiters.size()) std::this_thread::yield();
    }
    lock.unlock();
    waiters.clear();
    EXPECT_EQ(turns, (std::vector{1, 3, 0, 2, 4}));
}

TEST(FairLockTest, OfAddressesThatStandLevelTheOneThatAsksForFewerInAllNowGoesFirst) {
    // Just after a burst: two of its addresses, neither served yet, come to the lock with one request in hand each,
    // and then a lone caller with one. By the time the lock is free the burst's addresses have ten each.
    TestClock clock;
    FairLock lock(clock.reader());
    std::map<std::string, std::size_t> inHand{{"storer", 1}, {"burst1", 1}, {"burst2", 1}, {"lone", 1}};
    lock.countAsking([&](const std::string& address) { return inHand.at(address); });
    lock.lock("storer");
    std::vector<std::string> turns;
    std::vector<std::jthread> waiting;
    for (const char* address : {"burst1", "burst2", "lone"}) {
        waiting.emplace_back([&, address] {
            const FairLock::Held held(lock, address);
            turns.emplace_back(address);
        });
        while (lock.waiting() < waiting.size()) std::this_thread::yield();
    }
    inHand["burst1"] = inHand["burst2"] = 10;
    lock.unlock();
    waiting.clear();
    EXPECT_EQ(turns, (std::vector<std::string>{"lone", "burst1", "burst2"}));
}

TEST(FairLockTest, OfNewcomersThatAskAlikeTheOneThatHoldsFewerConnectionsGoesFirst) {
    // A burst's newcomers, ten connections each, have one request in hand each as their handshakes end one by one;
    // a phone's first call comes after theirs.
    TestClock clock;
    FairLock lock(clock.reader());
    lock.countAsking([](const std::string&) { return 1; });
    lock.countHolding([](const std::string& address) { return address == "phone" ? 1 : 10; });
    EXPECT_EQ(turnsBehind(lock, "burst0", {"burst1", "burst2", "phone", "burst3"}),
              (std::vector<std::string>{"phone", "burst1", "burst2", "burst3"}));
}

TEST(FairLockTest, ABusyAddressIsNotStarvedByACrowdThatAlwaysWaits) {
    // Ten crowd addresses take the lock over and over, each holding it for a while; the busy address's 32 callers
    // come once the crowd is under way, and must each have their turn long before the crowd's end.
    FairLock lock;
    std::atomic<int> crowdTurns = 0;
    std::atomic<bool> isBusyDone = false;
    std::vector<int> busyTurnAfter;
    std::mutex busyLock;
    {
        std::vector<std::jthread> crowd;
        for (int address = 0; address < 10; ++address) {
            crowd.emplace_back([&, address] {
                for (int turn = 0; turn < 400 && !isBusyDone; ++turn) {
                    const FairLock::Held held(lock, "crowd" + std::to_string(address));
                    std::this_thread::sleep_for(200us);
                    ++crowdTurns;
                }
            });
        }
        while (crowdTurns < 20) std::this_thread::yield();
        std::vector<std::jthread> busy;
        for (int caller = 0; caller < 32; ++caller) {
            busy.emplace_back([&] {
                const FairLock::Held held(lock, "busy");
                const std::scoped_lock locked(busyLock);
                busyTurnAfter.push_back(crowdTurns);
            });
        }
        busy.clear();
        isBusyDone = true;
    }
    ASSERT_EQ(busyTurnAfter.size(), 32u);
    EXPECT_LT(std::ranges::max(busyTurnAfter), 20 + 200) << "the busy address waited behind the crowd's turns";
}

TEST(FairLockTest, AfterEachLargeTurnASmallCallGoesFirstWhateverItsAddressHasUsed) {
    // A crowd of readers lands, ten in hand at each of its addresses, none of whose turns has ended, beside a player
    // that has held it for 6 ms lately in small turns. Each newcomer's first turn is free: by their shares the
    // readers would all go before the player's two calls.
    TestClock clock;
    FairLock lock(clock.reader());
    lock.countAsking([](const std::string& address) { return address == "player" ? 1 : 10; });
    for (int turn = 0; turn < 6; ++turn) {
        const FairLock::Held held(lock, "player");
        clock.pass(1ms);
    }
    // A small call after each large turn, and not after its own: then the readers by their shares.
    EXPECT_EQ(turnsBehind(lock, "reader0", {"reader1", "reader2", "player", "reader3", "player"}),
              (std::vector<std::string>{"player", "reader1", "player", "reader2", "reader3"}));
}

TEST(FairLockTest, ASmallCallThatWaitedInsideForTheJournalsCopyIsStillASmallCall) {
    // The player's record reads take a millisecond each, but one of them waited 100 ms inside for the copy of the
    // journal, which keeps every holder out, before it began. Charged for that wait, its address would count as one
    // of large turns, and the crowd's stores would go before its next call.
    TestClock clock;
    FairLock lock(clock.reader());
    lock.countAsking([](const std::string& address) { return address == "player" ? 1 : 10; });
    for (int turn = 0; turn < 6; ++turn) {
        FairLock::Held held(lock, "player");
        if (turn == 5) {
            clock.pass(100ms);
            held.usesFromNow();
        }
        clock.pass(1ms);
    }
    EXPECT_EQ(turnsBehind(lock, "storer0", {"storer1", "storer2", "player"}),
              (std::vector<std::string>{"player", "storer1", "storer2"}));
}

TEST(FairLockTest, KeptToSmallCallsItLetsTheSmallOnesGoAndTheLargeOnesWait) {
    // A player's record reads of a millisecond, and storers whose turns take 10 ms.
    TestClock clock;
    FairLock lock(clock.reader());
    for (const char* address : {"player", "player", "player", "storer1", "storer2"}) {
        const FairLock::Held held(lock, address);
        clock.pass(address == std::string("player") ? 1ms : 10ms);
    }
    std::mutex orderLock;
    std::vector<std::string> order;
    const auto note = [&](const std::string& what) {
        const std::scoped_lock locked(orderLock);
        order.push_back(what);
    };
    const auto noted = [&] {
        const std::scoped_lock locked(orderLock);
        return order.size();
    };
    // It waits for the large turn that holds the lock.
    lock.lock("storer0");
    std::jthread keeping([&] {
        lock.keepToSmall();
        note("kept");
    });
    clock.pass(10ms);
    std::this_thread::sleep_for(10ms);
    note("storer0");
    lock.unlock();
    keeping.join();
    // Then the storers wait, however free the lock, and the player goes.
    std::vector<std::jthread> waiters;
    for (const char* address : {"storer1", "storer2", "player"}) {
        waiters.emplace_back([&, address] {
            const FairLock::Held held(lock, address);
            note(address);
        });
        if (address != std::string("player")) {
            while (lock.waiting() + noted() < waiters.size() + 2) std::this_thread::yield();
        }
    }
    while (noted() < 3) std::this_thread::yield();
    note("open");
    lock.openToAll();
    waiters.clear();
    // The storers' order between themselves goes by their shares, which their measured turns decide.
    ASSERT_EQ(order.size(), 6U);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"storer0", "kept", "player", "open"}));
    EXPECT_EQ(std::set(order.begin() + 4, order.end()), (std::set<std::string>{"storer1", "storer2"}));
}

TEST(FairLockTest, AfterALargeTurnTheSmallCallsOfTwoAddressesThatWaitGoFirst) {
    // Beside a crowd's readers, none of whose turns has ended, small callers that have held it lately in small turns,
    // the storer most: by their shares the readers would go first.
    TestClock clock;
    FairLock lock(clock.reader());
    lock.countAsking([](const std::string& address) { return address.starts_with("reader") ? 10 : 1; });
    for (int turn = 0; turn < 6; ++turn) {
        for (const auto [address, holding] : {std::pair{"player", 1ms}, {"fresh", 1ms}, {"storer", 3ms}}) {
            const FairLock::Held held(lock, address);
            clock.pass(holding);
        }
    }
    const std::vector<std::string> order =
        turnsBehind(lock, "reader0", {"reader1", "fresh", "fresh", "player", "storer", "reader2", "reader3"});
    // After each large turn two small calls of two addresses, the least used first: the fresh address's second waits
    // for the next run, and a third address's for a reader's turn.
    ASSERT_EQ(order.size(), 7U);
    EXPECT_EQ(std::set(order.begin(), order.begin() + 2), (std::set<std::string>{"fresh", "player"}));
    EXPECT_EQ(order[2], "reader1");
    EXPECT_EQ(std::set(order.begin() + 3, order.begin() + 5), (std::set<std::string>{"fresh", "storer"}));
    EXPECT_EQ(std::vector(order.begin() + 5, order.end()), (std::vector<std::string>{"reader2", "reader3"}));
}

TEST(FairLockTest, OneHoldsItAtATime) {
    FairLock lock;
    int inside = 0;
    int most = 0;
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < 8; ++caller) {
            callers.emplace_back([&, caller] {
                for (int turn = 0; turn < 200; ++turn) {
                    const FairLock::Held held(lock, std::to_string(caller % 3));
                    most = std::max(most, ++inside);
                    --inside;
                }
            });
        }
    }
    EXPECT_EQ(most, 1);
}

// A caller that parks waits in line with those that wait on a thread, and is told its turn once it is given; a turn
// given to a parked caller that drops it, or that the lock was told to forget (as a server stops), goes on to the next.
TEST(FairLockTest, AParkedCallerIsToldItsTurnAndATurnDroppedOrForgottenGoesOn) {
    TestClock clock;
    FairLock lock(clock.reader());
    std::vector<std::string> told;
    FairLock::Given kept;
    // Of one address, so that they go in the order of their coming.
    const auto parks = [&](const std::string& who, bool keeps) {
        return lock.lockOrPark("one", [&, who, keeps](FairLock::Given given) {
            told.push_back(who);
            if (keeps) kept = std::move(given);
        });
    };
    ASSERT_TRUE(lock.lockOrPark("one", {}));
    EXPECT_FALSE(parks("keeps", true));
    EXPECT_FALSE(parks("drops", false));
    std::atomic<bool> isWaiterIn = false;
    std::jthread waiter([&] {
        const FairLock::Held held(lock, "one");
        isWaiterIn = true;
    });
    while (lock.waiting() < 3) std::this_thread::yield();
    lock.unlock();
    ASSERT_EQ(told, std::vector<std::string>{"keeps"});
    // The turn is kept for its parked caller: none other goes until it is taken.
    EXPECT_EQ(lock.waiting(), 3U);
    EXPECT_FALSE(isWaiterIn);
    {
        const FairLock::Held held(lock, kept);
        kept.reset();
    }
    waiter.join();
    EXPECT_TRUE(isWaiterIn);
    EXPECT_EQ(told, (std::vector<std::string>{"keeps", "drops"}));
    EXPECT_EQ(lock.waiting(), 0U);

    ASSERT_TRUE(lock.lockOrPark("one", {}));
    EXPECT_FALSE(parks("forgotten", true));
    lock.forgetParked();
    lock.unlock();
    EXPECT_EQ(told, (std::vector<std::string>{"keeps", "drops"}));
    EXPECT_EQ(lock.waiting(), 0U);
    EXPECT_TRUE(lock.lockOrPark("one", {}));
    lock.unlock();
}

}  // namespace
}  // namespace server
