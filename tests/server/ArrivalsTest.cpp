// The order in which connections taken from the system's queue are opened.

#include "server/Arrivals.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace server {
namespace {

TEST(ArrivalsTest, ALandingCrowdsNewcomersAndThoseThatHadTheirTurnGoByTurnsAndEachAddressKeepsItsOrder) {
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
    // Each newcomer's first, and between two of them the next of those that have had their first.
    EXPECT_THAT(std::vector(opened.begin(), opened.begin() + 6),
                testing::ElementsAre("crowd0", "crowd1", "crowd0", "crowd2", "crowd1", "fresh"));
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

TEST(ArrivalsTest, ANewcomerGoesBeforeTheAddressesOfACrowdThatHaveHadTheirTurnAndWait) {
    Arrivals<int> arrivals(10'000);
    for (int address = 0; address < 100; ++address) {
        for (int made = 0; made < 20; ++made) arrivals.add(fmt::format("crowd{}", address), made);
    }
    // Each address of the crowd has had its first turn, and some of them more.
    for (int turn = 0; turn < 200; ++turn) arrivals.next();
    arrivals.add("fresh", 1);
    EXPECT_EQ(arrivals.next()->address, "fresh");
    // Come again at once, it waits for its turn in the round, behind each address of the crowd.
    arrivals.add("fresh", 2);
    std::vector<std::string> opened;
    for (auto arrival = arrivals.next(); arrival && arrival->address != "fresh"; arrival = arrivals.next())
        opened.push_back(arrival->address);
    EXPECT_EQ(opened.size(), 100U);
}

TEST(ArrivalsTest, AStreamOfNewAddressesLeavesThoseThatWaitEveryOtherTurn) {
    Arrivals<int> arrivals(10'000);
    for (int made = 0; made < 10; ++made) arrivals.add("house", made);
    // Each time one is opened a new address comes, as many as the system's queue has room for.
    int ofHouse = 0;
    for (int turn = 0; turn < 20; ++turn) {
        ofHouse += arrivals.next()->address == "house";
        arrivals.add(fmt::format("new{}", turn), turn);
    }
    EXPECT_EQ(ofHouse, 10);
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
