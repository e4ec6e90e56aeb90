// Blocks stored and read back through a slow link that keeps moving, and connections that stall on it cut.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ServerSockets.h"
#include "server/ConnectionLimits.h"
#include "support/DelayingLink.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A slow phone's link.
constexpr std::size_t SLOW_PHONE = 16 << 10;
/// Far shorter than the server's own, so that a transfer that lasts several of them takes seconds.
constexpr auto DEADLINE = 3s;
/// Below a slow phone's pace: longer than the link holds on its way, some 16 kB, as the server's own is.
constexpr auto SLOWER_DEADLINE = 6s;

/// Plain servers and TLS ones that wait `DEADLINE` for their clients, and `SLOWER_DEADLINE`.
struct SlowLinkTest : testing::Test {
    int portOf(bool isTls, bool isSlower = false) const {
        return server::portOf(isTls ? (isSlower ? slowerTls : tls).http : isSlower ? slowerPlain : plain);
    }
    const TlsClient* clientOf(bool isTls, bool isSlower = false) const {
        return isTls ? &(isSlower ? slowerTls : tls).client : nullptr;
    }

    TlsServing tls{{.requestDeadline = DEADLINE}};
    TlsServing slowerTls{{.requestDeadline = SLOWER_DEADLINE}};
    Backend backend{":memory:"};
    HttpServer plain{backend, {.requestDeadline = DEADLINE}};
    HttpServer slowerPlain{backend, {.requestDeadline = SLOWER_DEADLINE}};
};

/// A slow phone's link, and a block that takes some two deadlines to go over it each way, as 4 MB at 64 kB/s take some
/// two of the server's 30 s; below a slow phone's pace, three of the longer deadline.
struct Link {
    std::size_t bytesPerSecond, blockBytes;
    bool isSlower = false;
};
constexpr Link LINKS[] = {
    {64 << 10, 384 << 10},      {32 << 10, 192 << 10},     {16 << 10, 96 << 10},
    {8 << 10, 144 << 10, true}, {4 << 10, 72 << 10, true},
};

TEST_F(SlowLinkTest, StoresAndGivesBackBlocksThatKeepMovingForSeveralDeadlines) {
    // Side by side, each on a link of its own.
    std::vector<std::future<testing::AssertionResult>> transfers;
    for (const bool isTls : {false, true}) {
        for (const Link& link : LINKS) {
            const int port = portOf(isTls, link.isSlower);
            const TlsClient* client = clientOf(isTls, link.isSlower);
            const std::string authorization = logIn(port, client);
            ASSERT_FALSE(authorization.empty());
            transfers.push_back(std::async(std::launch::async, [=] {
                const DelayingLink slow(port, link.bytesPerSecond);
                return storesAndGivesBack(slow.port(), client, authorization, link.blockBytes, true, 1, 30s)
                       << fmt::format(" of {} kB at {} kB/s, {}", link.blockBytes >> 10, link.bytesPerSecond >> 10,
                                      isTls ? "TLS" : "plain");
            }));
        }
    }
    for (auto& transfer : transfers) EXPECT_TRUE(transfer.get());
}

/// How a client stalls, on a slow phone's link: it stops in the middle of its body, sends a byte of it every tenth of a
/// second, reads nothing of its answer, or sends a byte of its head every tenth of a second.
enum class Stall { MIDWAY, TRICKLE, UNREAD_ANSWER, HEAD };

TEST_F(SlowLinkTest, CutsAClientThatStallsOrTricklesOnTheSameLink) {
    std::vector<std::future<testing::AssertionResult>> stalls;
    for (const bool isTls : {false, true}) {
        const std::string authorization = logIn(portOf(isTls), clientOf(isTls));
        ASSERT_FALSE(authorization.empty());
        const std::string block = blockOf(1 << 20, 7);
        const auto key = Uploader(portOf(isTls), clientOf(isTls)).call("POST", "/_rest/appData", authorization, block);
        ASSERT_TRUE(key);
        for (const Stall stall : {Stall::MIDWAY, Stall::TRICKLE, Stall::UNREAD_ANSWER, Stall::HEAD}) {
            stalls.push_back(std::async(std::launch::async, [=, this] {
                const DelayingLink slow(portOf(isTls), SLOW_PHONE);
                // One that reads nothing takes only what the system's smallest buffer holds, so that the rest of
                // its answer waits on its way rather than in its socket.
                Uploader client(slow.port(), clientOf(isTls), 5s, stall == Stall::UNREAD_ANSWER ? 1 : 0);
                const std::string head = fmt::format(
                    "POST /_rest/appData HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\nContent-Length: 65536\r\n\r\n",
                    authorization);
                switch (stall) {
                    case Stall::MIDWAY: client.send(head + std::string(32 << 10, 'x')); break;
                    case Stall::TRICKLE:
                        client.send(head);
                        for (int sent = 0; sent < 100 && !client.isEndedWithin(100ms); ++sent) client.send("x");
                        break;
                    case Stall::HEAD:
                        client.send("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nX-Long: ");
                        for (int sent = 0; sent < 150 && !client.isEndedWithin(100ms); ++sent) client.send("x");
                        break;
                    case Stall::UNREAD_ANSWER:
                        client.send(
                            fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\n\r\n",
                                        *key, authorization));
                        break;
                }
                if (client.isEndedWithin(4 * DEADLINE)) return testing::AssertionSuccess();
                return testing::AssertionFailure()
                       << "not cut: " << static_cast<int>(stall) << (isTls ? ", TLS" : ", plain");
            }));
        }
    }
    for (auto& stall : stalls) EXPECT_TRUE(stall.get());
}

/// Uploads, one from each of `addresses` addresses of 127.0.3.x, that each post `bodyBytes` at a slow phone's pace
/// and post again on a new connection once cut or answered, until the crowd ends.
class PacedUploads {
public:
    PacedUploads(int port, const TlsClient* tls, int addresses, std::size_t bodyBytes) {
        for (int made = 0; made < addresses; ++made) {
            _uploads.emplace_back([=, this] {
                constexpr std::size_t PIECE = 1 << 10;
                constexpr auto EVERY = std::chrono::microseconds(1'000'000 * PIECE / SLOW_PHONE);
                const std::string head =
                    fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", bodyBytes);
                while (!_isEnding) {
                    Uploader upload(port, tls, 5s, 0, fmt::format("127.0.3.{}", made + 1));
                    auto next = std::chrono::steady_clock::now();
                    bool isMoving = upload.send(head);
                    for (std::size_t sent = 0; isMoving && sent < bodyBytes && !_isEnding; sent += PIECE) {
                        std::this_thread::sleep_until(next += EVERY);
                        isMoving = upload.send(std::string(std::min(PIECE, bodyBytes - sent), 'c'));
                    }
                }
            });
        }
    }
    ~PacedUploads() {
        _isEnding = true;
        for (std::thread& upload : _uploads) upload.join();
    }
    PacedUploads(const PacedUploads&) = delete;
    PacedUploads& operator=(const PacedUploads&) = delete;

private:
    std::atomic<bool> _isEnding = false;
    std::vector<std::thread> _uploads;
};

/// What the connections may hold in all, lowered so that a few dozen uploads on their way would fill it were their
/// bodies held in memory.
constexpr std::size_t BYTES_IN_ALL = 1 << 20;

/// A plain server and a TLS one under the same rules, for a test that runs at both.
struct PlainAndTls {
    explicit PlainAndTls(const Listening& listening) : tls(listening), plain(backend, listening) {}
    /// Where a caller of one server talks to it, logged in.
    struct Side {
        int port;
        const TlsClient* client;
        std::string authorization, name;
    };

    /// The plain server's side, then the TLS one's.
    std::vector<Side> loggedIn() const {
        std::vector<Side> sides;
        for (const bool isTls : {false, true}) {
            const int port = server::portOf(isTls ? tls.http : plain);
            const TlsClient* client = isTls ? &tls.client : nullptr;
            sides.push_back({port, client, logIn(port, client), isTls ? "TLS" : "plain"});
            EXPECT_FALSE(sides.back().authorization.empty()) << sides.back().name;
        }
        return sides;
    }

    TlsServing tls;
    Backend backend{":memory:"};
    HttpServer plain;
};

TEST(CrowdAtThePaceTest, KeepsATransferAtThePaceBesideUploadsAtIt) {
    const PlainAndTls servers({.bytesInAll = BYTES_IN_ALL});
    std::vector<std::future<testing::AssertionResult>> transfers;
    for (const auto& side : servers.loggedIn()) {
        transfers.push_back(std::async(std::launch::async, [=] {
            // Two dozen uploads of 4 MB, none of which ends while the transfer lasts: held in memory as they came,
            // they would fill the bound within three seconds.
            const PacedUploads crowd(side.port, side.client, 24, 4 << 20);
            const DelayingLink slow(side.port, SLOW_PHONE);
            return storesAndGivesBack(slow.port(), side.client, side.authorization, 160 << 10, true, 1, 30s)
                   << ", " << side.name;
        }));
    }
    for (auto& transfer : transfers) EXPECT_TRUE(transfer.get());
}

/// What the readers of stored 1 MB blocks made of their answers: 8 at each server (of `listening`, with 4 MB of
/// bytes in all), side by side, each of a block of its own (readers of one block would share its answer's file)
/// through a link of its own at 256 kB/s. `verdict` tells each, from its connection and what it read of its answer's
/// body (none when it did not come whole); "read" for the block whole.
template <class Verdict>
std::vector<std::string> slowReadersOfABlock(Listening listening, Verdict verdict) {
    constexpr std::size_t BLOCK = 1 << 20;
    constexpr int READERS = 8;
    listening.bytesInAll = 4 << 20;
    const PlainAndTls servers(listening);
    std::vector<std::future<std::string>> readers;
    for (const auto& side : servers.loggedIn()) {
        // All stored before any is read, so that the answers leave the stores room.
        std::vector<std::pair<std::string, std::string>> blocks;
        for (int made = 0; made < READERS; ++made) {
            std::string block = blockOf(BLOCK, 3 + made);
            const auto key = Uploader(side.port, side.client).call("POST", "/_rest/appData", side.authorization, block);
            EXPECT_TRUE(key) << side.name;
            if (key) blocks.emplace_back(*key, std::move(block));
        }
        for (const auto& [key, block] : blocks) {
            readers.push_back(std::async(std::launch::async, [=] {
                const DelayingLink link(side.port, 256 << 10);
                Uploader reader(link.port(), side.client, 10s);
                const auto back = reader.call("GET", "/_rest/appData?key=" + key, side.authorization);
                return back == block ? std::string("read") : verdict(reader, back) + ", " + side.name;
            }));
        }
    }
    std::vector<std::string> verdicts;
    for (auto& reader : readers) verdicts.push_back(reader.get());
    return verdicts;
}

// Readers that take a large block side by side, each at its link's pace: were the answers held in memory as they
// waited for their readers, they would come to twice the bound, and the readers would be cut to make room.
TEST(CrowdAtThePaceTest, KeepsReadersOfALargeBlockThatKeepMovingPastTheBound) {
    const auto verdicts = slowReadersOfABlock({}, [](const Uploader&, const std::optional<std::string>& back) {
        return fmt::format("got {} bytes", back ? back->size() : 0);
    });
    EXPECT_EQ(verdicts.size(), 16U);
    EXPECT_THAT(verdicts, testing::Each(testing::Eq("read")));
}

// The same readers where the spool has no room for their answers: those that memory cannot hold beside the rest are
// refused before their first byte, and told when to ask again, rather than cut as they read.
TEST(CrowdAtThePaceTest, RefusesAtItsStartAReaderWhoseAnswerNeitherTheDiskNorTheBoundCanHold) {
    // The spool holds the block as it is stored, and one answer of it.
    const auto verdicts = slowReadersOfABlock(
        {.uploadBytes = 1 << 20}, [](const Uploader& reader, const std::optional<std::string>& back) {
            if (!back) return std::string("cut");
            const bool isTold = !Json::parse(*back, nullptr, false).is_discarded() &&
                                back->find("as many answers waiting for their readers") != std::string::npos;
            if (reader.head().starts_with("HTTP/1.1 503") &&
                reader.head().find("\r\nRetry-After: 10") != std::string::npos && isTold)
                return std::string("refused");
            return reader.head() + "\n" + back->substr(0, 200);
        });
    std::map<std::string, int> outcomes;
    for (const std::string& verdict : verdicts) ++outcomes[verdict.substr(0, verdict.find(", "))];
    EXPECT_GT(outcomes["read"], 0);
    EXPECT_GT(outcomes["refused"], 0);
    EXPECT_EQ(outcomes["read"] + outcomes["refused"], 16) << testing::PrintToString(verdicts);
}

}  // namespace
}  // namespace server
