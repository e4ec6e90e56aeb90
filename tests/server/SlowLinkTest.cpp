// Blocks stored and read back through a slow link that keeps moving, and connections that stall on it cut.

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ServerSockets.h"
#include "server/ConnectionLimits.h"
#include "support/DelayingLink.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Far shorter than the server's own, so that a transfer that lasts several of them takes seconds.
constexpr auto DEADLINE = 3s;

/// A plain server and a TLS one that wait `DEADLINE` for their clients.
struct SlowLinkTest : testing::Test {
    int portOf(bool isTls) const { return server::portOf(isTls ? tls.http : plain); }
    const TlsClient* clientOf(bool isTls) const { return isTls ? &tls.client : nullptr; }

    TlsServing tls{{.requestDeadline = DEADLINE}};
    Backend backend{":memory:"};
    HttpServer plain{backend, {.requestDeadline = DEADLINE}};
};

/// A slow phone's link, and a block that takes some two deadlines to go over it each way, as 4 MB at 64 kB/s take some
/// two of the server's 30 s.
struct Link {
    std::size_t bytesPerSecond, blockBytes;
};
constexpr Link LINKS[] = {{64 << 10, 384 << 10}, {32 << 10, 192 << 10}, {16 << 10, 96 << 10}};

TEST_F(SlowLinkTest, StoresAndGivesBackBlocksThatKeepMovingForSeveralDeadlines) {
    // Side by side, each on a link of its own.
    std::vector<std::future<testing::AssertionResult>> transfers;
    for (const bool isTls : {false, true}) {
        const std::string authorization = logIn(portOf(isTls), clientOf(isTls));
        ASSERT_FALSE(authorization.empty());
        for (const Link& link : LINKS) {
            transfers.push_back(std::async(std::launch::async, [this, isTls, link, authorization] {
                const DelayingLink slow(portOf(isTls), link.bytesPerSecond);
                return storesAndGivesBack(slow.port(), clientOf(isTls), authorization, link.blockBytes, true, 1, 30s)
                       << fmt::format(" of {} kB at {} kB/s, {}", link.blockBytes >> 10, link.bytesPerSecond >> 10,
                                      isTls ? "TLS" : "plain");
            }));
        }
    }
    for (auto& transfer : transfers) EXPECT_TRUE(transfer.get());
}

/// How a client stalls, on a link at the server's pace: it stops in the middle of its body, sends a byte of it every
/// tenth of a second, or reads nothing of its answer.
enum class Stall { MIDWAY, TRICKLE, UNREAD_ANSWER };

TEST_F(SlowLinkTest, CutsAClientThatStallsOrTricklesOnTheSameLink) {
    std::vector<std::future<testing::AssertionResult>> stalls;
    for (const bool isTls : {false, true}) {
        const std::string authorization = logIn(portOf(isTls), clientOf(isTls));
        ASSERT_FALSE(authorization.empty());
        const std::string block = blockOf(1 << 20, 7);
        const auto key = Uploader(portOf(isTls), clientOf(isTls)).call("POST", "/_rest/appData", authorization, block);
        ASSERT_TRUE(key);
        for (const Stall stall : {Stall::MIDWAY, Stall::TRICKLE, Stall::UNREAD_ANSWER}) {
            stalls.push_back(std::async(std::launch::async, [=, this] {
                const DelayingLink slow(portOf(isTls), ConnectionLimits::PACE);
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

}  // namespace
}  // namespace server
