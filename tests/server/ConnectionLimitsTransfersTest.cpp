// Which connection the limits shut while bytes move: transfers, handshakes and requests under way, and the pace below
// which a transfer waits for its client.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "LimitedConnections.h"

namespace server {
namespace {

TEST_F(ConnectionLimitsTest, ACrowdsUploadsUnderWayGoBeforeTransfersThatKeepMovingPastTheBoundForBytes) {
    constexpr std::size_t KILOBYTE = 1 << 10;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 2 << 20});
    // A player reads back a large block and another uploads one on a new connection, beside a crowd's uploads of
    // 32 kB each from ten addresses: all of them keep moving, for more than a second.
    LimitedConnection& reader = served("reader.0");
    LimitedConnection& upload = open("player.0");
    limits->beginRequest(upload);
    std::vector<LimitedConnection*> crowd;
    for (int made = 0; made < 30; ++made) {
        crowd.push_back(&open(fmt::format("crowd{}.{}", made % 10, made / 10)));
        limits->beginRequest(*crowd.back());
    }
    for (int step = 0; step < 5; ++step) {
        std::this_thread::sleep_for(300ms);
        limits->hold(reader, ConnectionLimits::LARGE_ANSWER_BYTES, 4 * KILOBYTE);
        for (LimitedConnection* uploading : crowd) limits->hold(*uploading, 32 * KILOBYTE, 4 * KILOBYTE);
        limits->hold(upload, 32 * KILOBYTE, 4 * KILOBYTE);
    }
    // An answer being made needs the room of some of them.
    limits->hold(answering("worker.0"), 256 * KILOBYTE);
    EXPECT_THAT(shutInTurn, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(shutInTurn, testing::Each(testing::StartsWith("crowd")));
}

TEST_F(ConnectionLimitsTest, ATransferWhoseBytesMoveBelowTheServersWritesIsNotWaitingForItsClient) {
    // Over TLS a body comes a record of 16 kB at a time: at 4 kB/s part of one waits in its socket for 4 s, unread. A
    // slow reader's socket takes more of its answer only once its buffer has half emptied, seconds apart: what its
    // client acknowledges tells that it reads.
    struct Case {
        const char* what;
        bool isUpload;
    };
    for (const auto& [what, isUpload] : {Case{"a body", true}, Case{"an answer", false}}) {
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
        LimitedConnection& mover = served("mover.0");
        LimitedConnection& stalled = served("crowd.0");
        for (LimitedConnection* connection : {&mover, &stalled}) {
            if (isUpload) limits->beginRequest(*connection);
            limits->hold(*connection, connection == &mover ? 40 : 30, isUpload ? 0 : 64 << 10);
        }
        waitAWhile();
        (isUpload ? mover.received : mover.acknowledged) = 8 << 10;
        limits->hold(answering("worker.0"), 40);
        EXPECT_THAT(shut(), testing::ElementsAre("crowd.0")) << what;
        // Nothing more has come since: it has waited again.
        waitAWhile();
        limits->hold(answering("worker.1"), 40);
        EXPECT_THAT(shut(), testing::ElementsAre("crowd.0", "mover.0")) << what;
    }
}

TEST_F(ConnectionLimitsTest, ARequestWhoseBytesKeepComingIsNotWaitingForItsClient) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 64 * MEGABYTE});
    // An upload of 4 MB and a slow request begin together, after a player's last answer.
    served("house.0");
    LimitedConnection& upload = served("upload.0");
    LimitedConnection& slow = served("slow.0");
    limits->beginRequest(upload);
    limits->beginRequest(slow);
    for (std::size_t held = 0; held < 4 * MEGABYTE;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ConnectionLimits::COUNTED_AFTER) / 3);
        held += MEGABYTE;
        limits->hold(upload, held, MEGABYTE);
        limits->hold(slow, 1, 1);
    }
    // An answer being made needs the room of all three: the upload goes last, as a caller in the middle of a call.
    limits->hold(answering("worker.0"), 64 * MEGABYTE);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("slow.0", "house.0", "upload.0"));

    // An upload that has stopped coming waits from its last bytes, and goes before a player who has waited longer.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 64 * MEGABYTE});
    shutInTurn.clear();
    served("house.1");
    LimitedConnection& stopped = served("upload.1");
    limits->beginRequest(stopped);
    limits->hold(stopped, 4 * MEGABYTE, 4 * MEGABYTE);
    waitAWhile();
    limits->hold(answering("worker.1"), 64 * MEGABYTE);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("upload.1", "house.1"));
}

TEST_F(ConnectionLimitsTest, AHandshakeThatWaitsForTheServerIsNotCountedAsWaitingForItsClient) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 21, .bytesInAll = 100});
    // 20 players behind one router, whose handshakes wait for the server for longer than a while, and a client who
    // has waited as long without sending its request.
    std::vector<LimitedConnection*> players;
    for (int made = 0; made < 20; ++made) {
        players.push_back(&open(fmt::format("busy.{:02}", made)));
        limits->beginServersTurn(*players.back());
    }
    open("light.0");
    waitAWhile();
    open("fresh.0");
    EXPECT_THAT(shut(), testing::ElementsAre("light.0"));

    // They wait for their clients from the end of the step, after the newcomer, and go once they have waited.
    for (LimitedConnection* player : players) limits->endServersTurn(*player, true);
    open("fresh.1");
    EXPECT_THAT(shut(), testing::ElementsAre("fresh.0", "light.0"));
    waitAWhile();
    open("fresh.2");
    EXPECT_THAT(shut(), testing::ElementsAre("busy.00", "fresh.0", "light.0"));
}

TEST_F(ConnectionLimitsTest, AHandshakeAloneOfItsAddressOnItsClientsStepGoesAfterACrowdsUntilItHasWaitedAWhile) {
    constexpr std::size_t KILOBYTE = 1 << 10;
    for (const bool hasWaited : {false, true}) {
        SCOPED_TRACE(hasWaited);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 1 << 20});
        shutInTurn.clear();
        // A crowd's uploads from ten addresses keep moving, and a phone's handshake, which counts more than any of
        // them, waits for its client's step over a slow link; so does a crowd's, whose address has another.
        std::vector<LimitedConnection*> crowd;
        for (int made = 0; made < 20; ++made) {
            crowd.push_back(&open(fmt::format("crowd{}.{}", made % 10, made / 10), 16 * KILOBYTE));
            limits->beginRequest(*crowd.back());
        }
        const auto keepMoving = [&](std::chrono::milliseconds lasting) {
            for (auto slept = 0ms; slept < lasting; slept += 100ms) {
                std::this_thread::sleep_for(100ms);
                for (LimitedConnection* uploading : crowd) limits->hold(*uploading, 16 * KILOBYTE, 2 * KILOBYTE);
            }
        };
        keepMoving(ConnectionLimits::COUNTED_AFTER + 100ms);
        LimitedConnection& phone = open("phone.0", 64 * KILOBYTE);
        LimitedConnection& crowds = open("crowd0.2", 64 * KILOBYTE);
        for (LimitedConnection* handshake : {&phone, &crowds}) {
            limits->beginServersTurn(*handshake);
            limits->endServersTurn(*handshake, true);
        }
        keepMoving(hasWaited ? ConnectionLimits::COUNTED_AFTER + 100ms : 500ms);
        // An answer being made needs the room of some of them: the crowd's go, and the phone's once it has waited.
        limits->hold(answering("worker.0"), (1 << 20) - 320 * KILOBYTE);
        ASSERT_THAT(shutInTurn, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(phone.wasShut, hasWaited);
        EXPECT_TRUE(crowds.wasShut);
        EXPECT_THAT(shutInTurn, testing::Each(testing::AnyOf(testing::StartsWith("crowd"), "phone.0")));
    }

    // Of such handshakes, each alone of its address, the longest waiting go for a newcomer's first whole record, as
    // its step waits for the server.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 4 * 64 * KILOBYTE});
    shutInTurn.clear();
    for (int made = 0; made < 6; ++made) {
        LimitedConnection& handshake = open(fmt::format("phone{}.0", made), 0);
        limits->beginServersTurn(handshake);
        limits->hold(handshake, 64 * KILOBYTE);
        limits->endServersTurn(handshake, true);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(shutInTurn, testing::ElementsAre("phone0.0", "phone1.0"));
}

TEST_F(ConnectionLimitsTest, AnUploadAloneOfItsAddressOnANewConnectionGoesAfterACrowdsPastTheBoundForBytes) {
    constexpr std::size_t KILOBYTE = 1 << 10;
    // A phone's upload on a connection never answered, beside a crowd's from ten addresses that each hold another
    // connection never answered: holding more than each of theirs, as a TLS record on its way does, or as much but
    // behind them, as a phone at the poorest pace is.
    const struct {
        const char* phone;
        std::size_t held, moved;
    } cases[] = {{"holding more", 32 * KILOBYTE, 2 * KILOBYTE}, {"behind", 16 * KILOBYTE, 400}};
    for (const auto& [phoneIs, held, moved] : cases) {
        SCOPED_TRACE(phoneIs);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 1 << 20});
        shutInTurn.clear();
        std::vector<LimitedConnection*> crowd;
        for (int made = 0; made < 10; ++made) {
            crowd.push_back(&open(fmt::format("crowd{}.0", made), 16 * KILOBYTE));
            limits->beginRequest(*crowd.back());
            open(fmt::format("crowd{}.1", made), 512);
        }
        LimitedConnection& phone = open("phone.0", held);
        limits->beginRequest(phone);
        for (auto slept = 0ms; slept < ConnectionLimits::COUNTED_AFTER + 200ms; slept += 100ms) {
            std::this_thread::sleep_for(100ms);
            for (LimitedConnection* uploading : crowd) limits->hold(*uploading, 16 * KILOBYTE, 2 * KILOBYTE);
            limits->hold(phone, held, moved);
        }
        // An answer being made needs the room of a few of them.
        limits->hold(answering("worker.0"), (1 << 20) - 100 * KILOBYTE);
        ASSERT_THAT(shutInTurn, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(shutInTurn, testing::Each(testing::StartsWith("crowd")));
    }
}

TEST_F(ConnectionLimitsTest, AConnectionWhoseNextRequestHasComeWaitsFromItsFirstBytes) {
    struct Case {
        const char* come;
        void (*ask)(ConnectionLimits&, LimitedConnection&);
    };
    for (const Case& test :
         {Case{"read by its thread",
               [](ConnectionLimits& limits, LimitedConnection& asking) { limits.beginRequest(asking); }},
          Case{"unread in its socket", [](ConnectionLimits&, LimitedConnection& asking) { asking.hasBytes = true; }}}) {
        SCOPED_TRACE(test.come);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 2, .bytesInAll = 100});
        // Two players of one house between their calls; the one that has waited longest sends its next.
        LimitedConnection& asking = served("house.0");
        served("house.1");
        waitAWhile();
        test.ask(*limits, asking);
        served("fresh.0");
        EXPECT_THAT(shut(), testing::ElementsAre("house.1"));
        // A request that has taken a while to come goes first again, as a slow client's does.
        waitAWhile();
        served("fresh.1");
        EXPECT_THAT(shut(), testing::ElementsAre("house.0", "house.1"));
    }

    // An answer that needs the room of many passes over one whose request has come, and takes it last.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 4});
    shutInTurn.clear();
    std::vector<LimitedConnection*> house;
    for (const char* name : {"house.0", "house.1", "house.2"}) {
        house.push_back(&served(name));
        limits->hold(*house.back(), 1);
    }
    waitAWhile();
    house[1]->hasBytes = true;
    LimitedConnection& worker = answering("worker.0");
    limits->hold(worker, 3);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("house.0", "house.2"));
    limits->hold(worker, 4);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("house.0", "house.2", "house.1"));
}

TEST_F(ConnectionLimitsTest, AHandshakeThatWaitsForTheServerGoesFirstOnlyWhenItsAddressHasOthersWaiting) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 6});
    // Each has waited longer than the one that waits for its client.
    for (const char* name : {"lone.0", "crowd.0", "crowd.1", "crowd.2"}) limits->beginServersTurn(open(name));
    open("client.0");
    LimitedConnection& worker = answering("worker.0");
    // Of a crowd's handshakes the newest goes, so that those begun are finished rather than all begun again.
    limits->hold(worker, 2);
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.2"));
    // The crowd's last two are as a phone's, and go after those that wait for their clients, the newest first.
    limits->hold(worker, 3);
    EXPECT_THAT(shut(), testing::ElementsAre("client.0", "crowd.2"));
    limits->hold(worker, 4);
    EXPECT_THAT(shut(), testing::ElementsAre("client.0", "crowd.1", "crowd.2"));
    limits->hold(worker, 5);
    EXPECT_THAT(shut(), testing::ElementsAre("client.0", "crowd.0", "crowd.1", "crowd.2"));

    // A house whose players have been answered logs the others in as lone callers do: they are no crowd.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 4});
    shutInTurn.clear();
    served("house.0");
    for (const char* name : {"house.1", "house.2"}) limits->beginServersTurn(open(name));
    open("client.1");
    limits->hold(answering("worker.1"), 2);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("client.1", "house.2"));
}

/// How far behind now a transfer at a steady `bytesPerSecond`, a tenth of a second's worth at a time, has fallen at its
/// worst once it has gone on for `lasting`, as the limits and a connection's deadline count its wait: on a clock of
/// its own.
ConnectionLimits::Clock::duration mostBehind(std::size_t bytesPerSecond, std::chrono::seconds lasting) {
    using Clock = ConnectionLimits::Clock;
    constexpr int STEPS = 10;
    const Clock::time_point start;
    Clock::time_point waitsFrom = start;
    Clock::duration most{};
    for (std::int64_t step = 1; step <= lasting.count() * STEPS; ++step) {
        const Clock::time_point now = start + std::chrono::milliseconds(1000 / STEPS) * step;
        const auto moved =
            static_cast<std::size_t>(step * bytesPerSecond / STEPS - (step - 1) * bytesPerSecond / STEPS);
        waitsFrom = ConnectionLimits::movedOn(waitsFrom, moved, now);
        most = std::max(most, now - waitsFrom);
    }
    return most;
}

TEST(ConnectionLimitsPaceTest, APhoneAFewBytesUnderItsPaceNeverWaitsAndATrickleStillFallsBehind) {
    // The largest answer, 4 MB, at a phone's 4 kB/s takes some 1,030 s.
    constexpr auto LARGEST = 1030s;
    const struct {
        std::size_t bytesPerSecond;
        std::chrono::seconds lasting;
        std::chrono::milliseconds least, most;
    } paces[] = {
        // What a person calls 4 kB/s, through a link that carries a few bytes less, never waits at all.
        {4096, LARGEST, 0ms, 0ms},
        {4080, LARGEST, 0ms, 0ms},
        {3600, LARGEST, 0ms, 0ms},
        // Half of it falls 30 s behind, and is cut by the server's deadline, some 70 s in; a byte every tenth of a
        // second by the deadline itself.
        {2048, 70s, 29s, 31s},
        {10, 30s, 29900ms, 30s},
    };
    for (const auto& pace : paces) {
        const auto behind = mostBehind(pace.bytesPerSecond, pace.lasting);
        EXPECT_GE(behind, pace.least) << pace.bytesPerSecond << " B/s";
        EXPECT_LE(behind, pace.most) << pace.bytesPerSecond << " B/s";
    }
}

}  // namespace
}  // namespace server
