// The order in which connections taken from the system's queue are opened.

#include "server/Arrivals.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace server {
namespace {

TEST(ArrivalsTest, ANewcomerWaitsBehindOneConnectionOfEachAddressOfALandingCrowdAndEachAddressKeepsItsOrder) {
    Arrivals<int> arrivals(10'000);
    // Three addresses land with a hundred connections each, one after another, and then a newcomer.
    for (int address = 0; address < 3; ++address) {
        for (int made = 0; made < 100; ++made) arrivals.add(fmt::format("crowd{}", address), made);
    }
    arrivals.add("fresh", 7);
    EXPECT_EQ(arrivals.size(), 301U);

    std::vector<std::string> opened;
    std::vector<std::vector<int>> ofCrowd(3);
    while (auto arrival = arrivals.next()) {
        opened.push_back(arrival->address);
        if (arrival->address == "fresh") {
            EXPECT_EQ(arrival->socket, 7);
        } else {
            ofCrowd[arrival->address.back() - '0'].push_back(arrival->socket);
        }
    }
    EXPECT_THAT(std::vector(opened.begin(), opened.begin() + 4),
                testing::ElementsAre("crowd0", "crowd1", "crowd2", "fresh"));
    ASSERT_EQ(opened.size(), 301U);
    for (const std::vector<int>& sockets : ofCrowd) {
        ASSERT_EQ(sockets.size(), 100U);
        EXPECT_TRUE(std::ranges::is_sorted(sockets));
    }
    EXPECT_EQ(arrivals.size(), 0U);
}

TEST(ArrivalsTest, AnAddressThatComesBackAfterItsLastWasOpenedWaitsItsTurnAgain) {
    Arrivals<int> arrivals(10);
    arrivals.add("a", 1);
    arrivals.add("b", 2);
    arrivals.add("b", 3);
    EXPECT_EQ(arrivals.next()->address, "a");
    arrivals.add("a", 4);
    EXPECT_EQ(arrivals.next()->socket, 2);
    EXPECT_EQ(arrivals.next()->socket, 4);
    EXPECT_EQ(arrivals.next()->socket, 3);
    EXPECT_FALSE(arrivals.next());
}

TEST(ArrivalsTest, IsFullAtItsBoundUntilOneIsOpened) {
    Arrivals<std::unique_ptr<int>> arrivals(2);
    arrivals.add("a", std::make_unique<int>(1));
    EXPECT_FALSE(arrivals.isFull());
    arrivals.add("a", std::make_unique<int>(2));
    EXPECT_TRUE(arrivals.isFull());
    EXPECT_EQ(*arrivals.next()->socket, 1);
    EXPECT_FALSE(arrivals.isFull());
}

}  // namespace
}  // namespace server
