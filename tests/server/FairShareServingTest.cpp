// The fair share's turns over seconds of a crowd's calls: what a busy address, a fresh one and a small caller wait.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "server/FairShare.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Seconds = FairShare::Seconds;

/// One thing that serves a turn at a time, as the database does, for `seconds`: forty addresses that always have five
/// turns waiting, each taking 9 ms, a busy address of 32 callers that each ask again as soon as they are answered, each
/// turn 0.3 ms, and a fresh address that calls every 0.3 s.
struct Served {
    int busyTurns = 0, freshTurns = 0;
    Seconds busyUsed{}, crowdUsed{}, busyLongest{}, freshLongest{};
    std::vector<Seconds> busyWaits;

    Seconds busyPercentile(double share) {
        std::ranges::sort(busyWaits);
        return busyWaits[static_cast<std::size_t>(share * static_cast<double>(busyWaits.size()))];
    }
};

Served serveACrowdAndABusyAddress(Seconds seconds) {
    FairShare share;
    FairShare::Clock::time_point now;
    std::map<FairShare::Ticket, std::pair<std::string, FairShare::Clock::time_point>> waiting;
    const auto arrive = [&](const std::string& address) { waiting[share.arrive(address, now)] = {address, now}; };
    for (int address = 0; address < 40; ++address) {
        for (int turn = 0; turn < 5; ++turn) arrive("crowd" + std::to_string(address));
    }
    for (int caller = 0; caller < 32; ++caller) arrive("busy");
    Served served;
    auto nextFresh = now;
    const auto end = now + std::chrono::duration_cast<FairShare::Clock::duration>(seconds);
    while (now < end) {
        if (now >= nextFresh) {
            arrive("fresh");
            nextFresh += 300ms;
        }
        const FairShare::Ticket ticket = *share.next(now);
        const auto [address, came] = waiting.at(ticket);
        waiting.erase(ticket);
        const Seconds took = address == "busy" ? Seconds(0.3e-3) : address == "fresh" ? Seconds(0.1e-3) : 9ms;
        const Seconds waited = now - came;
        now += std::chrono::duration_cast<FairShare::Clock::duration>(took);
        share.end(ticket, took, now);
        if (address == "busy") {
            ++served.busyTurns;
            served.busyUsed += took;
            served.busyLongest = std::max(served.busyLongest, waited);
            served.busyWaits.push_back(waited);
        } else if (address == "fresh") {
            ++served.freshTurns;
            served.freshLongest = std::max(served.freshLongest, waited);
        } else {
            served.crowdUsed += took;
        }
        if (address != "fresh") arrive(address);
    }
    return served;
}

TEST(FairShareServingTest, ACrowdOfCostlyTurnsLeavesABusyAddressTheShareOfItsCallersAndAFreshOneNoWait) {
    Served served = serveACrowdAndABusyAddress(10s);
    // The busy address's 32 callers are 32 of the 232 that always want more, and its turns are the cheaper: it has
    // more than their share of the time (by address it would have a 41st), and the crowd keeps most of it.
    const double busyShare = served.busyUsed / (served.busyUsed + served.crowdUsed);
    EXPECT_GT(busyShare, 32.0 / 232);
    EXPECT_LT(busyShare, 0.5);
    EXPECT_GT(served.busyTurns, 3'333) << "a tenth of what its callers do alone";
    EXPECT_LT(served.busyPercentile(0.99), 250ms);
    EXPECT_LT(served.busyLongest, 1s);
    EXPECT_EQ(served.freshTurns, 34);
    EXPECT_LE(served.freshLongest, 9ms) << "at most one of the crowd's turns";
}

/// The longest waits of a caller that calls each `every` and of the crowd, among 100 addresses that each call again as
/// soon as answered, each call of 0.1 ms, while the workers give a turn each 2 ms: each of the crowd waits some 200 ms,
/// five calls a second, as beside 1,000 small writers from 1,000 addresses.
struct CallerInACrowd {
    Seconds callerLongest{}, crowdLongest{};
    int callerTurns = 0;
};
CallerInACrowd callAmongACrowdOfSmallCalls(FairShare::Lightest lightest, Seconds every) {
    constexpr int CROWD = 100;
    constexpr auto TURN = 2ms;
    constexpr auto TAKES = 100us;
    FairShare share(FairShare::MOST_CALLERS, FairShare::LEVEL, FairShare::GRACE, FairShare::AGING, FairShare::OVERDUE,
                    FairShare::Order::FIRST_COME, lightest);
    FairShare::Clock::time_point now;
    std::map<FairShare::Ticket, std::pair<std::string, FairShare::Clock::time_point>> waiting;
    const auto arrive = [&](const std::string& address) {
        waiting[share.arrive(address, now, 1, false, {}, Seconds(TAKES))] = {address, now};
    };
    for (int address = 0; address < CROWD; ++address) arrive(fmt::format("crowd{}", address));
    CallerInACrowd waited;
    auto callerNext = now + 3s;
    bool isCallerWaiting = false;
    // Three seconds for the crowd's use to settle, then five with the caller beside.
    for (auto end = now + 8s; now < end; now += TURN) {
        if (!isCallerWaiting && now >= callerNext) {
            arrive("caller");
            isCallerWaiting = true;
        }
        const FairShare::Ticket ticket = *share.next(now);
        const auto [address, came] = waiting.at(ticket);
        waiting.erase(ticket);
        const Seconds wait = now - came;
        share.end(ticket, TAKES, now + TAKES);
        if (address == "caller") {
            waited.callerLongest = std::max(waited.callerLongest, wait);
            ++waited.callerTurns;
            isCallerWaiting = false;
            // It calls again `every` after its last was sent, or at once where that is past.
            callerNext = came + std::chrono::duration_cast<FairShare::Clock::duration>(every);
        } else {
            if (now > FairShare::Clock::time_point() + 3s) waited.crowdLongest = std::max(waited.crowdLongest, wait);
            arrive(address);
        }
    }
    return waited;
}

TEST(FairShareSmallTurnsTest, ACallerThatUsesLessThanEachOfACrowdOfSmallCallsGoesBeforeThem) {
    // A phone between screens, once a second, and a caller once each 0.1 s: twice what each of the crowd gets, which
    // its share holds it to.
    const struct {
        Seconds every, callerWaitsAtMost;
    } cases[] = {{1s, 5ms}, {500ms, 5ms}, {100ms, 250ms}};
    for (const auto& [every, callerWaitsAtMost] : cases) {
        const CallerInACrowd waited = callAmongACrowdOfSmallCalls(FairShare::Lightest::GOES_FIRST, every);
        EXPECT_LE(waited.callerLongest, callerWaitsAtMost) << "calling each " << every.count() << " s";
        EXPECT_GE(waited.callerTurns, every >= 500ms ? static_cast<int>(5s / every) - 1 : 15);
        // The crowd still goes round, none of its waiting long past its own 200 ms.
        EXPECT_LT(waited.crowdLongest, 300ms) << "calling each " << every.count() << " s";
    }
    // Where every share within a millisecond stands level, the order of coming decides: the phone waits as the crowd.
    EXPECT_GT(callAmongACrowdOfSmallCalls(FairShare::Lightest::AMONG_LEVEL, 1s).callerLongest, 150ms);
}

}  // namespace
}  // namespace server
