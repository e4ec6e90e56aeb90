// The server's side of TLS over a socket that does not block.

#include "platform/net/TlsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "support/SelfSignedCertificate.h"
#include "support/TlsClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The two ends of a TCP connection on loopback, the server's own not blocking; each buffer as small as `bytes` lets
/// the system make it, so that a reader that takes its time fills the server's socket soon.
struct Loopback {
    explicit Loopback(int bytes) {
        const int listening = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in place{.sin_family = AF_INET, .sin_port = 0};
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof place;
        bind(listening, reinterpret_cast<sockaddr*>(&place), sizeof place);
        listen(listening, 1);
        getsockname(listening, reinterpret_cast<sockaddr*>(&place), &size);
        client = socket(AF_INET, SOCK_STREAM, 0);
        setsockopt(client, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        connect(client, reinterpret_cast<sockaddr*>(&place), sizeof place);
        server = accept(listening, nullptr, nullptr);
        close(listening);
        setsockopt(server, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
        fcntl(server, F_SETFL, O_NONBLOCK);
    }
    ~Loopback() {
        close(client);
        close(server);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    int client = -1, server = -1;
};

/// Waits, up to 10 s, for what `step` says that `socket` waits for; false when it says neither.
bool await(int socket, TlsServerSession::Result step) {
    using Result = TlsServerSession::Result;
    if (step != Result::WANTS_READ && step != Result::WANTS_WRITE) return false;
    pollfd waiting{.fd = socket, .events = static_cast<short>(step == Result::WANTS_READ ? POLLIN : POLLOUT)};
    return poll(&waiting, 1, 10'000) == 1;
}

TEST(TlsServerTest, KeepsNoRecordWaitingForASlowReaderAndSendsEveryByteInItsOrder) {
    using Result = TlsServerSession::Result;
    const TemporaryDirectory files;
    const FilePath pem = files.path() / "localhost.pem";
    SelfSignedCertificate().save(pem);
    const TlsServerContext context(pem, pem);
    const Loopback link(8 << 10);
    TlsServerSession session(context, link.server);

    // The reader takes 4 kB at a time, a millisecond apart, once the whole block has been written to it.
    std::string block(1 << 20, '\0');
    std::ranges::generate(block, std::mt19937(7));
    std::string taken;
    std::thread reader([&] {
        const server::TlsClient client;
        const server::TlsClient::Secured tls = client.open(link.client, 10s);
        if (!tls) return;
        char bytes[4 << 10];
        for (int size = 0; taken.size() < block.size() && (size = SSL_read(tls.get(), bytes, sizeof bytes)) > 0;) {
            taken.append(bytes, static_cast<std::size_t>(size));
            std::this_thread::sleep_for(1ms);
        }
    });
    Result step = session.handshake();
    while (step != Result::DONE && await(link.server, step)) step = session.handshake();
    ASSERT_EQ(step, Result::DONE);

    // Each write moves what the socket has room for, and none leaves a record in the library's buffer for the reader.
    int waits = 0, recordsHeld = 0;
    for (std::size_t sent = 0; sent < block.size();) {
        std::size_t moved = 0;
        step = session.write(block.data() + sent, std::min<std::size_t>(16 << 10, block.size() - sent), moved);
        sent += moved;
        if (step == Result::DONE) continue;
        ++waits;
        recordsHeld += session.holdsUnsentRecord();
        ASSERT_TRUE(await(link.server, step)) << sent;
    }
    reader.join();
    EXPECT_GT(waits, 10);
    EXPECT_EQ(recordsHeld, 0);
    EXPECT_EQ(taken.size(), block.size());
    EXPECT_TRUE(taken == block);
}

}  // namespace
}  // namespace platform
