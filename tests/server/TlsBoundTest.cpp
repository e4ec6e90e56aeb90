// The bound on what the server's connections hold, against TLS handshakes that a crowd begins faster than the server
// can keep them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ServerSockets.h"
#include "platform/net/TlsServer.h"
#include "server/Connection.h"
#include "server/TlsSocket.h"

namespace server {
namespace {

using namespace std::chrono_literals;

TEST(TlsBoundTest, HoldsNoMoreHandshakesThanItsBoundHasRoomForWhileACrowdIsShutAndBeginsAgain) {
    constexpr std::size_t ROOM = 8;
    const TlsServing tls({.bytesInAll = ROOM * TLS_HANDSHAKE_BYTES});
    const int port = portOf(tls.http);
    // Hellos without a key share: the server makes a handshake's state for each, asks for a key, and keeps the state
    // while the client does not answer.
    TlsClient client;
    SSL_CTX_set1_groups_list(client.context(), "X25519");
    const std::string asking = withoutKeyShares(client.hello());
    ASSERT_FALSE(asking.empty());
    const auto open = [&](std::size_t made) {
        const int socket = connectTo(port, fmt::format("127.0.8.{}", 1 + made % 50));
        send(socket, asking.data(), asking.size(), MSG_NOSIGNAL);
        return socket;
    };

    platform::TlsServerSession::recountMost();
    // 400 from 50 addresses, all at once, and each that the server shuts is opened again at once, for two seconds.
    std::vector<int> crowd;
    for (std::size_t made = 0; made < 400; ++made) crowd.push_back(open(made));
    int reopened = 0;
    for (const auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;) {
        for (std::size_t made = 0; made < crowd.size(); ++made) {
            if (!isCut(crowd[made])) continue;
            close(crowd[made]);
            crowd[made] = open(made);
            ++reopened;
        }
        std::this_thread::sleep_for(1ms);
    }

    // Only a handshake's step under way, and a connection's own thread that reads what it holds, may hold a state
    // that has just been shut.
    EXPECT_GT(reopened, 1000);
    EXPECT_LE(platform::TlsServerSession::states().most, ROOM + serving::HANDSHAKERS + serving::IO_THREADS);
    // Gone, the crowd leaves nothing behind, and its room to the next. The steps of the crowd's hellos that still wait
    // for a handshaker count their states before they find their clients gone, and a caller who comes among them may
    // be shut to make room; once they are done, one is served.
    for (const int socket : crowd) close(socket);
    for (auto until = std::chrono::steady_clock::now() + 10s;
         platform::TlsServerSession::states().now > 0 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(platform::TlsServerSession::states().now, 0U);
    std::string answer;
    for (auto until = std::chrono::steady_clock::now() + 10s;
         answer.find(R"("result":3)") == std::string::npos && std::chrono::steady_clock::now() < until;)
        answer = tls.client.exchange(port, "127.0.0.6", ADDING, 10s);
    EXPECT_THAT(answer, testing::HasSubstr(R"("result":3)"));
}

}  // namespace
}  // namespace server
