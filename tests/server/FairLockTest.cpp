#include "server/FairLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace server {
namespace {

TEST(FairLockTest, TheLightestWaiterGoesNextAndEqualsGoInTheOrderOfTheirComing) {
    FairLock lock;
    lock.lock(0);
    const int weights[] = {5, 1, 5, 1, 3};
    std::vector<int> turns;
    std::vector<std::jthread> waiters;
    for (int waiter = 0; waiter < std::ssize(weights); ++waiter) {
        waiters.emplace_back([&, waiter] {
            const FairLock::Held held(lock, weights[waiter]);
            turns.push_back(waiter);
        });
        while (lock.waiting() < waiters.size()) std::this_thread::yield();
    }
    lock.unlock();
    waiters.clear();
    EXPECT_EQ(turns, (std::vector{1, 3, 4, 0, 2}));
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
                    const FairLock::Held held(lock, caller % 3);
                    most = std::max(most, ++inside);
                    --inside;
                }
            });
        }
    }
    EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace server
