// Which connection the limits shut when room must be made.

#include "server/ConnectionLimits.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;

class Connection final : public ConnectionLimits::Member {
public:
    Connection(std::string name, std::vector<std::string>& shutInTurn)
        : Member(name.substr(0, name.find('.'))), _name(std::move(name)), _shutInTurn(shutInTurn) {}
    bool wasShut = false;
    /// Bytes of its next request wait in its socket.
    bool hasBytes = false;
    /// Bytes of its body that have reached its socket.
    std::uint64_t received = 0;
    /// Bytes of its answer that its client has acknowledged.
    std::uint64_t acknowledged = 0;
    /// Called as it is shut, the limits locked.
    std::function<void()> onShut;

    std::uint64_t bodyBytesReceived() const override { return received; }
    std::uint64_t answerBytesAcknowledged() const override { return acknowledged; }

protected:
    void shut() override {
        wasShut = true;
        _shutInTurn.push_back(_name);
        if (onShut) onShut();
    }
    bool hasArrived() const override { return hasBytes; }

private:
    std::string _name;
    std::vector<std::string>& _shutInTurn;
};

/// Connections by name, each admitted as it is made; "crowd.2" is the third of address "crowd".
class ConnectionLimitsTest : public testing::Test {
protected:
    Connection& open(const std::string& name, std::size_t bytes = 1) {
        auto& made = _made[name] = std::make_unique<Connection>(name, shutInTurn);
        limits->admit(*made);
        limits->hold(*made, bytes);
        return *made;
    }

    /// Opened, answered once, and waiting for its next request.
    Connection& served(const std::string& name) {
        Connection& made = open(name);
        limits->beginAnswer(made);
        limits->endAnswer(made);
        return made;
    }

    /// Opened, and being answered: it is not shut, whatever it holds.
    Connection& answering(const std::string& name) {
        Connection& made = open(name);
        limits->beginAnswer(made);
        return made;
    }

    /// The names of those that have been shut, in the order of their names.
    std::vector<std::string> shut() const {
        std::vector<std::string> names;
        for (const auto& [name, made] : _made) {
            if (made->wasShut) names.push_back(name);
        }
        return names;
    }

    /// Past the moment at which a waiting connection has waited a while.
    static void waitAWhile() { std::this_thread::sleep_for(ConnectionLimits::COUNTED_AFTER + 100ms); }

    std::optional<ConnectionLimits> limits;
    /// The names of those shut, in the order in which they were.
    std::vector<std::string> shutInTurn;

private:
    std::map<std::string, std::unique_ptr<Connection>> _made;
};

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
        Connection& caller = answering("caller.0");
        served("house.0");
        for (const char* name : {"house.1", "house.2", "house.3"}) {
            Connection& player = served(name);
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
        Connection& player = served(name);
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

TEST_F(ConnectionLimitsTest, ACallerBetweenItsCallsGoesOnlyAfterEveryConnectionNeverAnswered) {
    // Each never answered holds a quarter of the bound; the caller holds its request's buffer alone.
    constexpr std::size_t QUARTER = 64;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 4 * QUARTER});
    // The caller has waited longest, and its address holds as many as each of the crowd's.
    served("light.0");
    for (const char* name : {"crowd.0", "other.0", "third.0"}) open(name, QUARTER);
    Connection& growing = open("fresh.0", QUARTER);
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
    Connection& fresh = open("fresh.0");
    limits->beginRequest(fresh);
    limits->hold(fresh, 8 << 10, 8 << 10);
    std::vector<Connection*> burst;
    for (int made = 0; made < 16; ++made) burst.push_back(&served(fmt::format("burst.{:02}", made)));
    for (Connection* reader : burst) limits->hold(*reader, 4 * MEGABYTE);
    EXPECT_THAT(shut(), testing::ElementsAre("burst.00"));
    EXPECT_FALSE(fresh.wasShut);
    // An answer of 20 kB is no large one: a caller between its calls still goes after a new caller's connection.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 64 * MEGABYTE});
    Connection& player = served("house.0");
    limits->hold(player, 20 << 10);
    Connection& newcomer = open("newcomer.0", 8 << 10);
    limits->hold(answering("worker.0"), 64 * MEGABYTE - (24 << 10));
    EXPECT_TRUE(newcomer.wasShut);
    EXPECT_FALSE(player.wasShut);
}

TEST_F(ConnectionLimitsTest, ACrowdsUploadsUnderWayGoBeforeTransfersThatKeepMovingPastTheBoundForBytes) {
    constexpr std::size_t KILOBYTE = 1 << 10;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 2 << 20});
    // A player reads back a large block and another uploads one on a new connection, beside a crowd's uploads of
    // 32 kB each from ten addresses: all of them keep moving, for more than a second.
    Connection& reader = served("reader.0");
    Connection& upload = open("player.0");
    limits->beginRequest(upload);
    std::vector<Connection*> crowd;
    for (int made = 0; made < 30; ++made) {
        crowd.push_back(&open(fmt::format("crowd{}.{}", made % 10, made / 10)));
        limits->beginRequest(*crowd.back());
    }
    for (int step = 0; step < 5; ++step) {
        std::this_thread::sleep_for(300ms);
        limits->hold(reader, ConnectionLimits::LARGE_ANSWER_BYTES, 4 * KILOBYTE);
        for (Connection* uploading : crowd) limits->hold(*uploading, 32 * KILOBYTE, 4 * KILOBYTE);
        limits->hold(upload, 32 * KILOBYTE, 4 * KILOBYTE);
    }
    // An answer being made needs the room of some of them.
    limits->hold(answering("worker.0"), 256 * KILOBYTE);
    EXPECT_THAT(shutInTurn, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(shutInTurn, testing::Each(testing::StartsWith("crowd")));
}

TEST_F(ConnectionLimitsTest, LargeAnswersMakeRoomBeforeNewcomersThatCouldNotMakeIt) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    // Large answers being read fill most of a bound of 64 MB, as a house's players log in: three handshakes wait for
    // the server and one waits for its client. Then an answer being made, counted as 8 MB, needs 6 MB of room.
    const struct {
        std::size_t each;
        int readers;
        std::vector<std::string> shut;
    } cases[] = {
        // The newcomers hold 256 kB, which could not make the room: two answers go, and they stay.
        {64 << 10, 15, {"reader.00", "reader.01"}},
        // They hold 8 MB, as a crowd's landing handshakes would: the crowd's handshakes go first, the newest first.
        {2 * MEGABYTE, 13, {"house.2", "house.1", "house.3"}},
    };
    for (const auto& [each, readers, wanted] : cases) {
        SCOPED_TRACE(each);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 1000, .bytesInAll = 64 * MEGABYTE});
        shutInTurn.clear();
        for (int made = 0; made < 3; ++made) limits->beginServersTurn(open(fmt::format("house.{}", made), each));
        open("house.3", each);
        for (int made = 0; made < readers; ++made)
            limits->hold(served(fmt::format("reader.{:02}", made)), 4 * MEGABYTE);
        ASSERT_THAT(shutInTurn, testing::IsEmpty());
        limits->hold(answering("worker.0"), 8 * MEGABYTE);
        EXPECT_EQ(shutInTurn, wanted);
    }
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
        Connection& mover = served("mover.0");
        Connection& stalled = served("crowd.0");
        for (Connection* connection : {&mover, &stalled}) {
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

TEST_F(ConnectionLimitsTest, ARequestWhoseBytesKeepComingIsNotWaitingForItsClient) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 64 * MEGABYTE});
    // An upload of 4 MB and a slow request begin together, after a player's last answer.
    served("house.0");
    Connection& upload = served("upload.0");
    Connection& slow = served("slow.0");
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
    Connection& stopped = served("upload.1");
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
    std::vector<Connection*> players;
    for (int made = 0; made < 20; ++made) {
        players.push_back(&open(fmt::format("busy.{:02}", made)));
        limits->beginServersTurn(*players.back());
    }
    open("light.0");
    waitAWhile();
    open("fresh.0");
    EXPECT_THAT(shut(), testing::ElementsAre("light.0"));

    // They wait for their clients from the end of the step, after the newcomer, and go once they have waited.
    for (Connection* player : players) limits->endServersTurn(*player, true);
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
        std::vector<Connection*> crowd;
        for (int made = 0; made < 20; ++made) {
            crowd.push_back(&open(fmt::format("crowd{}.{}", made % 10, made / 10), 16 * KILOBYTE));
            limits->beginRequest(*crowd.back());
        }
        const auto keepMoving = [&](std::chrono::milliseconds lasting) {
            for (auto slept = 0ms; slept < lasting; slept += 100ms) {
                std::this_thread::sleep_for(100ms);
                for (Connection* uploading : crowd) limits->hold(*uploading, 16 * KILOBYTE, 2 * KILOBYTE);
            }
        };
        keepMoving(ConnectionLimits::COUNTED_AFTER + 100ms);
        Connection& phone = open("phone.0", 64 * KILOBYTE);
        Connection& crowds = open("crowd0.2", 64 * KILOBYTE);
        for (Connection* handshake : {&phone, &crowds}) {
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
        Connection& handshake = open(fmt::format("phone{}.0", made), 0);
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
        std::vector<Connection*> crowd;
        for (int made = 0; made < 10; ++made) {
            crowd.push_back(&open(fmt::format("crowd{}.0", made), 16 * KILOBYTE));
            limits->beginRequest(*crowd.back());
            open(fmt::format("crowd{}.1", made), 512);
        }
        Connection& phone = open("phone.0", held);
        limits->beginRequest(phone);
        for (auto slept = 0ms; slept < ConnectionLimits::COUNTED_AFTER + 200ms; slept += 100ms) {
            std::this_thread::sleep_for(100ms);
            for (Connection* uploading : crowd) limits->hold(*uploading, 16 * KILOBYTE, 2 * KILOBYTE);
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
        void (*ask)(ConnectionLimits&, Connection&);
    };
    for (const Case& test :
         {Case{"read by its thread", [](ConnectionLimits& limits, Connection& asking) { limits.beginRequest(asking); }},
          Case{"unread in its socket", [](ConnectionLimits&, Connection& asking) { asking.hasBytes = true; }}}) {
        SCOPED_TRACE(test.come);
        limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 2, .bytesInAll = 100});
        // Two players of one house between their calls; the one that has waited longest sends its next.
        Connection& asking = served("house.0");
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
    std::vector<Connection*> house;
    for (const char* name : {"house.0", "house.1", "house.2"}) {
        house.push_back(&served(name));
        limits->hold(*house.back(), 1);
    }
    waitAWhile();
    house[1]->hasBytes = true;
    Connection& worker = answering("worker.0");
    limits->hold(worker, 3);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("house.0", "house.2"));
    limits->hold(worker, 4);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("house.0", "house.2", "house.1"));
}

TEST_F(ConnectionLimitsTest, AHandshakeThatWaitsForTheServerGoesFirstOnlyWhenItsAddressHasOthersWaiting) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 5});
    // Each has waited longer than the one that waits for its client.
    for (const char* name : {"lone.0", "crowd.0", "crowd.1"}) limits->beginServersTurn(open(name));
    open("client.0");
    Connection& worker = answering("worker.0");
    // Of a crowd's handshakes the newest goes, so that those begun are finished rather than all begun again.
    limits->hold(worker, 2);
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.1"));
    // The crowd's last is as alone as a fresh caller's, and goes after those that wait for their clients.
    limits->hold(worker, 3);
    EXPECT_THAT(shut(), testing::ElementsAre("client.0", "crowd.1"));
    limits->hold(worker, 4);
    EXPECT_THAT(shut(), testing::ElementsAre("client.0", "crowd.0", "crowd.1"));

    // A house whose players have been answered logs the others in as lone callers do: they are no crowd.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 4});
    shutInTurn.clear();
    served("house.0");
    for (const char* name : {"house.1", "house.2"}) limits->beginServersTurn(open(name));
    open("client.1");
    limits->hold(answering("worker.1"), 2);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("client.1", "house.2"));
}

TEST_F(ConnectionLimitsTest, AnAnswerThatNeedsTheRoomOfManyShutsThemInTheOrderInWhichOneWouldGo) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    // Of those that have waited a while, "heavy" holds the most, until it holds as much as "light", which has waited
    // longest.
    open("light.0", 10);
    for (const char* name : {"heavy.0", "heavy.1", "heavy.2"}) open(name, 10);
    limits->hold(served("player.0"), 5);
    waitAWhile();
    for (const char* name : {"crowd.0", "crowd.1", "lone.0"}) limits->beginServersTurn(open(name, 5));
    open("unserved.0", 5);
    Connection& caller = open("caller.0", 5);
    limits->beginAnswer(caller);
    limits->endAnswer(caller);
    ASSERT_THAT(shutInTurn, testing::IsEmpty());

    // An answer being made is counted as large as it may come: all of them must go.
    limits->hold(answering("worker.0"), 100);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("heavy.0", "heavy.1", "light.0", "heavy.2", "crowd.1", "unserved.0",
                                                 "player.0", "lone.0", "crowd.0", "caller.0"));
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
    std::vector<Connection*> players;
    for (int made = 0; made < 100; ++made) {
        players.push_back(&served(fmt::format("player.{:02}", made)));
        limits->hold(*players.back(), 32);
    }
    limits->hold(*players.back(), 33);
    EXPECT_THAT(shutInTurn, testing::ElementsAre("player.00"));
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

TEST_F(ConnectionLimitsTest, AWorkersCountNeverWaitsForTheLimitsNorMakesRoomItselfAndCountsOnceTheyAreFree) {
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    // With the limits free, a count past the bound asks for room and makes none: a worker that made it would look
    // into thousands of sockets and shut connections while every other address's calls waited for it.
    open("crowd.0", 60);
    Connection& player = answering("player.0");
    EXPECT_TRUE(limits->count(player, 50));
    EXPECT_THAT(shut(), testing::IsEmpty());
    limits->makeRoom();
    EXPECT_THAT(shut(), testing::ElementsAre("crowd.0"));
    EXPECT_EQ(limits->byteCount(), 50U);

    // Another thread makes room, the limits locked as it shuts one (here until it is let go); meanwhile the worker
    // counts the answer that it has made, and goes on.
    limits.emplace(ConnectionLimits::Rules{.connectionsInAll = 100, .bytesInAll = 100});
    Connection& slow = open("slow.0", 60);
    Connection& growing = open("growing.0");
    Connection& worker = answering("worker.0");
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
