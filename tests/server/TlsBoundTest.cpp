// The bounds on what the server's connections hold, against TLS handshakes that a crowd begins faster than the server
// can keep them, and beside players who keep their connections between calls.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

/// A player's TLS connection that one thread drives with the others, without blocking: its handshake, one call, and
/// then nothing, as a phone that keeps its connection between calls.
struct IdlePlayer {
    int socket = -1;
    TlsClient::Secured tls{nullptr, SSL_free};
    bool isOpen = false;
    std::string reply;

    bool isAnswered() const { return reply.ends_with("}"); }

    /// As far as what has come lets it go; false once the server has cut it.
    bool goOn() {
        if (!isOpen) {
            const int result = SSL_do_handshake(tls.get());
            if (result != 1) return isWaiting(result);
            isOpen = true;
            if (SSL_write(tls.get(), ADDING, static_cast<int>(std::strlen(ADDING))) <= 0) return false;
        }
        for (char bytes[4096];;) {
            const int size = SSL_read(tls.get(), bytes, sizeof bytes);
            if (size <= 0) return isWaiting(size);
            reply.append(bytes, static_cast<std::size_t>(size));
        }
    }

    bool isWaiting(int result) const {
        const int error = SSL_get_error(tls.get(), result);
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }
};

TEST(TlsBoundTest, HoldsThousandsOfPlayersIdleBetweenCallsAsItHoldsPlainOnes) {
    constexpr int PLAYERS = 4000;
    if (!mayOpen(2 * PLAYERS + 200)) GTEST_SKIP() << "the process may open too few descriptors";
    // The bounds as a deployment has them. Each player keeps the library's state of an open connection, some 25 kB:
    // 4,000 of them would pass the bytes in all, but they are bounded by the connections in all, as plain ones are.
    // The first to land idle until the last has: on a loaded machine that took past the server's 30 s for a client,
    // which is not what is tested here, so it waits longer.
    const TlsServing tls({.requestDeadline = 10min});
    const int port = portOf(tls.http);
    TlsClient client;
    SSL_CTX_set1_groups_list(client.context(), "X25519");

    // 400 addresses; a few hundred handshakes under way at once, so that none waits long for a handshaker.
    std::vector<IdlePlayer> players(PLAYERS);
    std::vector<pollfd> waiting;
    std::size_t opened = 0;
    int cut = 0, answered = 0;
    for (const auto until = std::chrono::steady_clock::now() + 5min;
         answered + cut < PLAYERS && std::chrono::steady_clock::now() < until;) {
        for (; opened < players.size() && opened < static_cast<std::size_t>(answered + cut) + 300; ++opened) {
            IdlePlayer& player = players[opened];
            player.socket = connectTo(port, fmt::format("127.0.{}.{}", 10 + opened % 400 / 200, 1 + opened % 200));
            player.tls.reset(SSL_new(client.context()));
            SSL_set_fd(player.tls.get(), player.socket);
            fcntl(player.socket, F_SETFL, O_NONBLOCK);
            SSL_set_connect_state(player.tls.get());
            player.goOn();
        }
        waiting.clear();
        for (std::size_t each = 0; each < opened; ++each)
            waiting.push_back({.fd = players[each].socket, .events = POLLIN | POLLRDHUP});
        poll(waiting.data(), waiting.size(), 10);
        answered = cut = 0;
        for (std::size_t each = 0; each < opened; ++each) {
            IdlePlayer& player = players[each];
            if (player.socket >= 0 && waiting[each].revents != 0 && (!player.goOn() || isCut(player.socket))) {
                close(player.socket);
                player.socket = -1;
            }
            cut += player.socket < 0;
            answered += player.socket >= 0 && player.isAnswered();
        }
    }

    EXPECT_EQ(answered, PLAYERS);
    EXPECT_EQ(cut, 0);
    // Still held once they have idled a while, and a newcomer is answered beside them.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(std::ranges::count_if(players, [](const IdlePlayer& player) { return isCut(player.socket); }), 0);
    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 10s), testing::HasSubstr(R"("result":3)"));
    for (const IdlePlayer& player : players) {
        if (player.socket >= 0) close(player.socket);
    }
}

}  // namespace
}  // namespace server
