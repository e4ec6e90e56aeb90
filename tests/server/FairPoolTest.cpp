#include "server/FairPool.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "server/Serving.h"

namespace server {
namespace {

using namespace std::chrono_literals;

TEST(FairPoolTest, AJobSeesTheJobsOfItsAddressThatWaitOrAreUnderWayItselfAmongThem) {
    // One thread, held by a job of "burst" while two more of "burst" and one of "lone" come.
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL);
    std::promise<void> begun, release;
    std::future<void> released = release.get_future();
    std::latch done(4);
    // Written by the pool's one thread alone.
    std::map<std::string, std::vector<std::size_t>> seen;
    const auto job = [&](const std::string& address) {
        return [&, address] {
            seen[address].push_back(pool.asking(address));
            done.count_down();
            return std::size_t(0);
        };
    };
    pool.post("burst", [&, rest = job("burst")] {
        begun.set_value();
        released.wait();
        return rest();
    });
    begun.get_future().wait();
    pool.post("burst", job("burst"));
    pool.post("burst", job("burst"));
    pool.post("lone", job("lone"));
    EXPECT_EQ(pool.asking("burst"), 3u);
    EXPECT_EQ(pool.asking("lone"), 1u);
    EXPECT_EQ(pool.asking("nobody"), 0u);
    release.set_value();
    done.wait();
    EXPECT_EQ(seen["burst"], (std::vector<std::size_t>{3, 2, 1}));
    EXPECT_EQ(seen["lone"], (std::vector<std::size_t>{1}));
}

TEST(FairPoolTest, CallersCountedWhileAJobWaitsDecideItsTurnAndJobsOfOneAddressKeepTheirOrder) {
    // One thread, held by a job of "house" while a job of "crowd" comes and then two of "house": the crowd's goes
    // first, as the house asks for more turns, until the house is counted as sharing them among its players.
    for (const bool isCounted : {false, true}) {
        FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL);
        std::promise<void> begun, release;
        std::future<void> released = release.get_future();
        std::latch done(3);
        std::vector<std::string> order;
        const auto job = [&](std::string name) {
            return [&, name] {
                order.push_back(name);
                done.count_down();
                return std::size_t(0);
            };
        };
        pool.post("house", [&] {
            begun.set_value();
            released.wait();
            return std::size_t(0);
        });
        begun.get_future().wait();
        pool.post("crowd", job("crowd"));
        pool.post("house", job("house 1"));
        pool.post("house", job("house 2"));
        if (isCounted) pool.recount("house", {.sharing = 32, .askingFor = 32});
        release.set_value();
        done.wait();
        const std::vector<std::string> expected = isCounted ? std::vector<std::string>{"house 1", "house 2", "crowd"}
                                                            : std::vector<std::string>{"crowd", "house 1", "house 2"};
        EXPECT_EQ(order, expected) << isCounted;
    }
}

TEST(FairPoolTest, AnAddresssSmallJobGoesOnALightThreadWhileTheOthersAreHeldByLargeOnes) {
    // One thread and a light one. A player's first job, a small one, is counted; then a reader's large job holds the
    // thread, and a newcomer's job waits for it.
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL, 1);
    const auto small = [](std::promise<void>& done) {
        return [&done] {
            done.set_value();
            return std::size_t{2'000};
        };
    };
    std::promise<void> first, begun, release, newcomer, next;
    pool.post("player", small(first));
    first.get_future().wait();
    std::future<void> released = release.get_future();
    pool.post("reader", [&] {
        begun.set_value();
        released.wait();
        return std::size_t{4 << 20};
    });
    begun.get_future().wait();
    pool.post("newcomer", small(newcomer));
    pool.post("player", small(next));
    // The player's next job goes while the reader's still holds the thread; the newcomer, not yet counted, waits.
    EXPECT_EQ(next.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    std::future<void> newcomerDone = newcomer.get_future();
    EXPECT_EQ(newcomerDone.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    release.set_value();
    newcomerDone.wait();
}

TEST(FairPoolTest,
     WhereThePoolNamesItsLightAddressesEachKindOfThreadTakesOnlyItsOwnTheLightInShortSlicesAndTheOthersLower) {
    // One thread of each kind, the light one for the phone. A crowd's job holds the other thread; the phone's jobs go
    // meanwhile, at the process's priority and in short slices, while the crowd's next waits rather than take the light
    // thread.
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL, 1, 3,
                  [](const std::string& address) { return address == "phone"; });
    // How the thread runs: its niceness, and whether it takes short slices, as only the light thread does.
    using RunsAs = std::pair<int, bool>;
    const auto niceness = [] {
        std::array<std::uint32_t, 14> attributes{};  // the system's `struct sched_attr`, its slice at 6 and 7
        attributes[0] = sizeof attributes;
        const bool isShort = syscall(SYS_sched_getattr, 0, attributes.data(), sizeof attributes, 0) == 0 &&
                             (attributes[6] | std::uint64_t{attributes[7]} << 32) == SHORT_SLICE_NS;
        return RunsAs(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), isShort);
    };
    const RunsAs phones(getpriority(PRIO_PROCESS, 0), true), crowds(std::min(phones.first + 3, 19), false);
    std::promise<RunsAs> crowdBegun, crowdNext, phone, phoneNext;
    std::promise<void> release;
    std::future<void> released = release.get_future();
    pool.post("crowd", [&] {
        crowdBegun.set_value(niceness());
        released.wait();
        return std::size_t{0};
    });
    std::future<RunsAs> crowdNiceness = crowdBegun.get_future();
    ASSERT_EQ(crowdNiceness.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(crowdNiceness.get(), crowds);
    const auto job = [&](std::promise<RunsAs>& done) {
        return [&done, niceness] {
            done.set_value(niceness());
            return std::size_t{0};
        };
    };
    pool.post("crowd", job(crowdNext));
    pool.post("phone", job(phone));
    pool.post("phone", job(phoneNext));
    for (std::promise<RunsAs>* each : {&phone, &phoneNext}) {
        std::future<RunsAs> done = each->get_future();
        ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(done.get(), phones);
    }
    std::future<RunsAs> crowdDone = crowdNext.get_future();
    EXPECT_EQ(crowdDone.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(crowdDone.get(), crowds);
}

TEST(FairPoolTest, ACallersSmallJobGoesOnALightThreadBeforeItsAddresssLargeOneAsItsLastJobTook) {
    // One thread and a light one, behind one carrier's address: a reader whose last job made a 4 MB block and a
    // player whose last stored a record. The other thread is held; the reader's next block waits for it, and the
    // player's record, posted after it, goes on the light thread meanwhile.
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL, 1);
    const FairPool::LastTook reader = FairPool::newCaller(), player = FairPool::newCaller();
    std::latch counted(2);
    pool.post(
        "carrier",
        [&] {
            counted.count_down();
            return std::size_t{4 << 20};
        },
        0, false, {}, reader);
    pool.post(
        "carrier",
        [&] {
            counted.count_down();
            return std::size_t{2'000};
        },
        0, false, {}, player);
    counted.wait();
    std::promise<void> begun, release;
    std::future<void> released = release.get_future();
    pool.post("held", [&] {
        begun.set_value();
        released.wait();
        return std::size_t{0};
    });
    begun.get_future().wait();
    std::vector<std::string> order;
    std::mutex orderLock;
    std::latch done(2);
    const auto job = [&](const char* name, std::size_t moved) {
        return [&, name, moved] {
            const std::scoped_lock locked(orderLock);
            order.emplace_back(name);
            done.count_down();
            return moved;
        };
    };
    pool.post("carrier", job("block", 4 << 20), 0, false, {}, reader);
    pool.post("carrier", job("record", 2'000), 0, false, {}, player);
    // Whatever the light thread takes, it takes before the other thread is let go.
    for (int looked = 0; looked < 1'000; ++looked) {
        {
            const std::scoped_lock locked(orderLock);
            if (!order.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    release.set_value();
    done.wait();
    EXPECT_EQ(order, (std::vector<std::string>{"record", "block"}));
    EXPECT_LT(reader->load(), 0.1);
    EXPECT_GE(reader->load(), 0.04) << "4 MB at 10 ns a byte";
    EXPECT_LT(player->load(), 0.04);
}

/// Lets go of the jobs that wait for `isReleased` however a test ends: made after the pool, it goes before the pool
/// waits for them.
struct LetGo {
    std::atomic<bool>& isReleased;
    ~LetGo() { isReleased = true; }
};

/// A crowd's stores that wait inside their job until let go, as for the database's writer while the journal's copy
/// holds it.
struct HeldStores {
    std::atomic<bool> isReleased = false;
    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
    auto storing(std::size_t bytes) {
        return [this, bytes] {
            ++begun;
            while (!isReleased) std::this_thread::sleep_for(1ms);
            ++ended;
            return bytes;
        };
    }
};

TEST(FairPoolTest, BoundedJobsThatWaitInsideLeaveTheOtherThreadsToTheRestAndGoOnAsTheyEnd) {
    // Three threads, of which two at most take the crowd's stores, which wait inside for the database's writer while
    // the journal's copy holds it. A third store waits for one of them to end; a player's read goes meanwhile.
    HeldStores held;
    auto& [isReleased, begun, ended] = held;
    std::promise<void> read;
    FairPool pool(3, FairShare::MOST_CALLERS, FairShare::LEVEL, 0, 0, {}, FairShare::Order::FIRST_COME,
                  FairShare::Lightest::AMONG_LEVEL, 2);
    const LetGo letGo{isReleased};
    const auto store = held.storing(2'000);
    for (int made = 0; made < 3; ++made) pool.post("crowd", store, 0, false, {}, {}, true);
    for (int looked = 0; looked < 1'000 && begun < 2; ++looked) std::this_thread::sleep_for(10ms);
    pool.post("player", [&] {
        read.set_value();
        return std::size_t{2'000};
    });
    // With every thread waiting with a store, the read would wait for the journal too.
    EXPECT_EQ(read.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_EQ(begun, 2);
    isReleased = true;
    for (int looked = 0; looked < 1'000 && ended < 3; ++looked) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ended, 3);
}

TEST(FairPoolTest, BoundedJobsThatEndTogetherLetAsManyOfThoseWaitingGoWithNothingMoreComing) {
    // As a crowd's uploads that end together: two stores hold the bound, the rest wait, and the third thread has looked
    // for each as it came and found none that it might take. Let go at once, the two end together; each end must let
    // a waiting store in, or the bound shrinks by one store with every two ends that no taking parts, down to none
    // under way and all waiting with nothing posted to wake a thread.
    constexpr int STORES = 40;
    HeldStores held;
    auto& [isReleased, begun, ended] = held;
    FairPool pool(3, FairShare::MOST_CALLERS, FairShare::LEVEL, 0, 0, {}, FairShare::Order::FIRST_COME,
                  FairShare::Lightest::AMONG_LEVEL, 2);
    const LetGo letGo{isReleased};
    const auto store = held.storing(4 << 20);
    for (int made = 0; made < STORES; ++made)
        pool.post(fmt::format("crowd{}", made % 4), store, 0, false, {}, {}, true);
    for (int looked = 0; looked < 1'000 && begun < 2; ++looked) std::this_thread::sleep_for(10ms);
    // Time for the third thread to look for each.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(begun, 2);
    isReleased = true;
    for (int looked = 0; looked < 1'000 && ended < STORES; ++looked) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ended, STORES);
}

TEST(FairPoolTest, ALightThreadTakesAPlayersSmallBoundedJobWhileTheOthersAreAtTheirBound) {
    // The one other thread, bound to one such job, holds a crowd's upload that waits to be stored; the player's store,
    // small as its last, goes on the light thread.
    std::atomic<bool> isReleased = false;
    std::atomic<bool> isBegun = false;
    std::promise<void> stored;
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL, 1, 0, {}, FairShare::Order::FIRST_COME,
                  FairShare::Lightest::AMONG_LEVEL, 1);
    const LetGo letGo{isReleased};
    pool.post(
        "crowd",
        [&] {
            isBegun = true;
            while (!isReleased) std::this_thread::sleep_for(1ms);
            return std::size_t{4 << 20};
        },
        0, false, {}, {}, true);
    for (int looked = 0; looked < 1'000 && !isBegun; ++looked) std::this_thread::sleep_for(10ms);
    const FairPool::LastTook player = FairPool::newCaller();
    player->store(0.001);
    pool.post(
        "player",
        [&] {
            stored.set_value();
            return std::size_t{2'000};
        },
        0, false, {}, player, true);
    EXPECT_EQ(stored.get_future().wait_for(10s), std::future_status::ready);
}

TEST(FairPoolTest, AJobWhoseAddressBecomesLightWhileItWaitsIsTakenByALightThreadWithNothingMoreComing) {
    // The one other thread is held; a crowd's job waits for it, and then its address counts as a phone's, as its
    // wasted handshakes fade, with nothing posted or ended meanwhile.
    std::atomic<bool> isPhone = false;
    // Before the pool, whose end waits for the held job to return from its wait.
    std::promise<void> begun, release, taken;
    std::future<void> released = release.get_future();
    FairPool pool(1, FairShare::MOST_CALLERS, FairShare::LEVEL, 1, 0,
                  [&](const std::string& address) { return address == "x" && isPhone; });
    pool.post("held", [&] {
        begun.set_value();
        released.wait();
        return std::size_t{0};
    });
    begun.get_future().wait();
    pool.post("x", [&] {
        taken.set_value();
        return std::size_t{0};
    });
    std::future<void> done = taken.get_future();
    EXPECT_EQ(done.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    isPhone = true;
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    release.set_value();
}

TEST(FairPoolTest, TheServersWorkersTakeTwoSmallCallsOfTwoAddressesAtOnceWhileACrowdHoldsTheOthers) {
    // The server's workers, each but the light ones held by a crowd's large job. A player and a phone, whose calls
    // lately were small, call together; each waits until the other has begun, as both wait at the database behind
    // the same large turn. Had they one light thread, the second would begin only once the first had ended.
    std::promise<void> release, bothBegun;
    std::shared_future<void> released = release.get_future().share(), together = bothBegun.get_future().share();
    std::latch crowdHolds(serving::WORKERS), counted(2), answered(2);
    std::atomic<int> begun = 0;
    std::atomic<int> sawTheOther = 0;
    FairPool pool(serving::WORKERS, FairShare::MOST_CALLERS, FairShare::LEVEL, serving::LIGHT_WORKERS);
    for (const char* address : {"player", "phone"}) {
        pool.post(address, [&] {
            counted.count_down();
            return std::size_t{2'000};
        });
    }
    counted.wait();
    for (int held = 0; held < serving::WORKERS; ++held) {
        pool.post(fmt::format("crowd {}", held), [&] {
            crowdHolds.count_down();
            released.wait();
            return std::size_t{4 << 20};
        });
    }
    crowdHolds.wait();
    for (const char* address : {"player", "phone"}) {
        pool.post(address, [&] {
            if (++begun == 2) bothBegun.set_value();
            if (together.wait_for(std::chrono::seconds(10)) == std::future_status::ready) ++sawTheOther;
            answered.count_down();
            return std::size_t{2'000};
        });
    }
    answered.wait();
    EXPECT_EQ(sawTheOther, 2);
    release.set_value();
}

}  // namespace
}  // namespace server
