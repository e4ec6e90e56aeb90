#include "server/FairPool.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <map>

namespace server {
namespace {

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

}  // namespace
}  // namespace server
