// The server's TLS connections against clients that crowd or hold them, over real sockets.

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "ServerSockets.h"

namespace server {
namespace {

using namespace std::chrono_literals;

TEST(TlsConnectionsTest, AnswersATlsCallFromAnotherAddressBeforeTheHandshakesOfACrowd) {
    const TlsServing tls;
    const int port = portOf(tls.http);
    // A thousand handshakes begun at once from a hundred addresses, which the server has to work through.
    const std::string hello = tls.client.hello();
    std::vector<int> crowd;
    for (int made = 0; made < 1000; ++made) crowd.push_back(connectTo(port, fmt::format("127.0.2.{}", 1 + made % 100)));
    for (const int socket : crowd) send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);

    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 30s), testing::HasSubstr(R"("result":3)"));
    EXPECT_LT(std::ranges::count_if(crowd, hasSent), 500);
    for (const int socket : crowd) close(socket);
}

TEST(TlsConnectionsTest, AnswersATlsCallFromAnotherAddressBeforeACrowdWhoseHellosTheServerHadToAskAgain) {
    // Room for the whole crowd's handshakes, so that none is shut.
    const TlsServing tls({.bytesInAll = 256 << 20});
    const int port = portOf(tls.http);
    // A thousand connections from a hundred addresses send a hello without a key share, for a key that the server
    // takes; once it has asked each of them for one, they all send it at once, and the server has a thousand
    // handshakes' arithmetic to work through.
    TlsClient client;
    SSL_CTX_set1_groups_list(client.context(), "X25519");
    const std::string hello = client.hello(), asking = withoutKeyShares(hello);
    ASSERT_FALSE(asking.empty());
    std::vector<int> crowd;
    for (int made = 0; made < 1000; ++made) crowd.push_back(connectTo(port, fmt::format("127.0.2.{}", 1 + made % 100)));
    for (const int socket : crowd) send(socket, asking.data(), asking.size(), MSG_NOSIGNAL);
    for (const int socket : crowd) {
        pollfd asked{.fd = socket, .events = POLLIN};
        ASSERT_EQ(poll(&asked, 1, 30'000), 1);
        char bytes[1024];
        ASSERT_GT(recv(socket, bytes, sizeof bytes, 0), 0);
    }
    for (const int socket : crowd) send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);

    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 30s), testing::HasSubstr(R"("result":3)"));
    EXPECT_LT(std::ranges::count_if(crowd, hasSent), 500);
    // The server then answers each of their hellos: a handshake's record, not a refusal.
    for (const int socket : crowd) {
        pollfd answered{.fd = socket, .events = POLLIN};
        ASSERT_EQ(poll(&answered, 1, 30'000), 1);
        char type = 0;
        ASSERT_EQ(recv(socket, &type, 1, 0), 1);
        EXPECT_EQ(type, 22);
    }
    for (const int socket : crowd) close(socket);
}

TEST(TlsConnectionsTest, CountsAnOpenTlsConnectionWithTheConnectionsAndNotTheBytesInAll) {
    const TlsServing tls({.connectionsInAll = 40, .bytesInAll = 1 << 20});
    const int port = portOf(tls.http);
    std::vector<int> sockets;
    std::vector<TlsClient::Secured> secured;
    for (int made = 0; made < 40; ++made) {
        sockets.push_back(connectTo(port, fmt::format("127.0.3.{}", 1 + made)));
        secured.push_back(tls.client.open(sockets.back(), 10s));
        ASSERT_TRUE(secured.back()) << made;
        std::this_thread::sleep_for(10ms);
    }

    // Each holds some 25 kB of the library's, which a megabyte would not hold 40 times: the bound on connections bounds
    // them, and past it the one that has waited longest, having sent nothing, goes to make room.
    EXPECT_EQ(std::ranges::count_if(sockets, isCut), 0);
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 10s), testing::HasSubstr(R"("result":3)"));
    EXPECT_TRUE(isCut(sockets.front()));
    EXPECT_EQ(std::ranges::count_if(sockets, isCut), 1);
    secured.clear();
    for (const int socket : sockets) close(socket);
}

/// What the server answers to `request` over the connection, up to the end of a JSON body; empty once it has shut it.
std::string ask(SSL* tls, std::string_view request) {
    std::string reply;
    if (SSL_write(tls, request.data(), static_cast<int>(request.size())) <= 0) return reply;
    char bytes[4096];
    for (int size = 0; !reply.ends_with("}") && (size = SSL_read(tls, bytes, sizeof bytes)) > 0;)
        reply.append(bytes, size);
    return reply;
}

TEST(TlsConnectionsTest, AnsweredCallersOfALightAddressKeepTheirConnectionsBesideACrowdPastTheBound) {
    const TlsServing tls({.bytesInAll = 1 << 20});
    const int port = portOf(tls.http);
    // A player behind its own router, logged in and between two calls, has waited longer than any of the crowd.
    const int player = connectTo(port, "127.0.0.7");
    const TlsClient::Secured playing = tls.client.open(player, 10s);
    ASSERT_TRUE(playing);
    ASSERT_THAT(ask(playing.get(), ADDING), testing::HasSubstr(R"("result":3)"));
    // Then 40 handshakes from 10 addresses, each answered by the server and left there, of 64 kB each, of which a
    // megabyte holds some 16.
    const std::string hello = tls.client.hello();
    std::vector<int> sockets;
    for (int made = 0; made < 40; ++made) {
        sockets.push_back(connectTo(port, fmt::format("127.0.7.{}", 1 + made % 10)));
        send(sockets.back(), hello.data(), hello.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_THAT(ask(playing.get(), ADDING), testing::HasSubstr(R"("result":3)"));
    EXPECT_GE(std::ranges::count_if(sockets, isCut), 10);
    for (const int socket : sockets) close(socket);
    close(player);
}

/// A client's TLS that sends what it has to say a few bytes at a time, as a slow or hostile client would.
class TrickledTls {
public:
    static constexpr std::size_t PIECE = 20;

    TrickledTls(const TlsClient& client, int port, const std::string& address)
        : _socket(connectTo(port, address)), _tls(SSL_new(client.context()), SSL_free) {
        const int noDelay = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        SSL_set_bio(_tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(_tls.get());
        SSL_do_handshake(_tls.get());
        gather();
    }
    ~TrickledTls() { close(_socket); }
    TrickledTls(const TrickledTls&) = delete;
    TrickledTls& operator=(const TrickledTls&) = delete;

    int socket() const { return _socket; }

    /// Up to `size` bytes of what it has to say.
    void send(std::size_t size) {
        size = std::min(size, _unsent.size());
        ::send(_socket, _unsent.data(), size, MSG_NOSIGNAL);
        _unsent.erase(0, size);
    }

    /// The rest of its handshake, a piece at a time; whether it is done.
    bool finish() {
        while (SSL_is_init_finished(_tls.get()) == 0) {
            trickle();
            if (!receive()) return false;
            SSL_do_handshake(_tls.get());
            gather();
        }
        trickle();
        return true;
    }

    /// The answer to `request`, sent a piece at a time, up to the end of a JSON body.
    std::string ask(std::string_view request) {
        SSL_write(_tls.get(), request.data(), static_cast<int>(request.size()));
        gather();
        trickle();
        std::string reply;
        char bytes[4096];
        while (!reply.ends_with("}")) {
            const int size = SSL_read(_tls.get(), bytes, sizeof bytes);
            if (size > 0) {
                reply.append(bytes, size);
            } else if (!receive()) {
                break;
            }
        }
        return reply;
    }

private:
    void gather() {
        char* bytes = nullptr;
        BIO* const sent = SSL_get_wbio(_tls.get());
        const long size = BIO_get_mem_data(sent, &bytes);
        _unsent.append(bytes, static_cast<std::size_t>(size));
        BIO_reset(sent);
    }

    void trickle() {
        while (!_unsent.empty()) {
            send(PIECE);
            std::this_thread::sleep_for(2ms);
        }
    }

    /// What the server sends next, within 10 s.
    bool receive() {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        char bytes[4096];
        if (poll(&waiting, 1, 10'000) <= 0) return false;
        const ssize_t size = recv(_socket, bytes, sizeof bytes, 0);
        if (size <= 0) return false;
        BIO_write(SSL_get_rbio(_tls.get()), bytes, static_cast<int>(size));
        return true;
    }

    int _socket;
    TlsClient::Secured _tls;
    std::string _unsent;
};

TEST(TlsConnectionsTest, HoldsNothingOfTlsForAHandshakeUntilItsFirstRecordIsWhole) {
    const TlsServing tls({.bytesInAll = 1 << 20});
    const int port = portOf(tls.http);
    // Each has sent a few bytes of its first record. Were each counted at tens of kB, a megabyte would hold a score.
    std::vector<std::unique_ptr<TrickledTls>> crowd;
    for (int made = 0; made < 40; ++made) {
        crowd.push_back(std::make_unique<TrickledTls>(tls.client, port, fmt::format("127.0.4.{}", 1 + made)));
        crowd.back()->send(TrickledTls::PIECE);
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 10s), testing::HasSubstr(R"("result":3)"));
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& client) { return isCut(client->socket()); }), 0);
    // The rest, a piece at a time, finishes the handshake, and the request that follows is answered.
    for (int made = 0; made < 4; ++made) {
        SCOPED_TRACE(made);
        ASSERT_TRUE(crowd[made]->finish());
        EXPECT_THAT(crowd[made]->ask(ADDING), testing::HasSubstr(R"("result":3)"));
    }
}

TEST(TlsConnectionsTest, CountsAHandshakeFromItsFirstWholeRecordAgainstTheBytesInAll) {
    const TlsServing tls({.bytesInAll = 1 << 20});
    const int port = portOf(tls.http);
    const std::string hello = tls.client.hello();
    // Each sends its first message whole, is answered and goes no further.
    std::vector<int> sockets;
    for (int made = 0; made < 40; ++made) {
        sockets.push_back(connectTo(port, fmt::format("127.0.5.{}", 1 + made)));
        send(sockets.back(), hello.data(), hello.size(), MSG_NOSIGNAL);
        pollfd answered{.fd = sockets.back(), .events = POLLIN};
        ASSERT_EQ(poll(&answered, 1, 10'000), 1) << made;
    }

    EXPECT_THAT(tls.client.exchange(port, "127.0.0.6", ADDING, 10s), testing::HasSubstr(R"("result":3)"));
    // A megabyte holds a score of handshakes under way, the newest.
    std::vector<bool> cut;
    for (const int socket : sockets) cut.push_back(isCut(socket));
    EXPECT_THAT(std::vector(cut.begin(), cut.begin() + 10), testing::Each(true));
    EXPECT_FALSE(cut.back());
    for (const int socket : sockets) close(socket);
}

}  // namespace
}  // namespace server
