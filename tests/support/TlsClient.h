#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// A connection to `port` of this machine from `address`, one of the loopback addresses 127.x.y.z, which are all this
/// machine's; -1 without one. Unless it `waits`, it goes on connecting after the return, and never blocks.
inline int connectFrom(int port, const std::string& address, bool waits = true) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | (waits ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) {
        close(socket);
        return -1;
    }
    place.sin_port = htons(port);
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 && (waits || errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

/// Whether the server has ended the connection, without reading what it has sent.
inline bool isCut(int socket) {
    pollfd waiting{.fd = socket, .events = POLLRDHUP};
    return poll(&waiting, 1, 0) > 0 && (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// Whether the server has sent anything on the connection.
inline bool hasSent(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, 0) > 0;
}

/// `hello`, a client's first record, with its key shares taken out and its list of them left empty: the server has to
/// ask for one, with a retry of the hello. Empty when it has none.
inline std::string withoutKeyShares(std::string hello) {
    const auto number = [&](std::size_t at, std::size_t bytes) {
        std::size_t value = 0;
        for (std::size_t each = 0; each < bytes; ++each)
            value = value << 8 | static_cast<std::uint8_t>(hello[at + each]);
        return value;
    };
    const auto change = [&](std::size_t at, std::size_t bytes, std::size_t by) {
        std::size_t value = number(at, bytes) - by;
        for (std::size_t each = bytes; each-- > 0; value >>= 8) hello[at + each] = static_cast<char>(value & 0xff);
    };
    // The record's head (5 bytes), the hello's (4), its version and random (34), then what has a length.
    std::size_t at = 5 + 4 + 34;
    at += 1 + number(at, 1);  // the session
    at += 2 + number(at, 2);  // the cipher suites
    at += 1 + number(at, 1);  // the compressions
    const std::size_t extensions = at;
    for (at += 2; at < hello.size(); at += 4 + number(at + 2, 2)) {
        if (number(at, 2) != 0x0033) continue;
        const std::size_t shares = number(at + 4, 2);
        hello.erase(at + 6, shares);
        change(at + 4, 2, shares);
        change(at + 2, 2, shares);
        change(extensions, 2, shares);
        change(6, 3, shares);
        change(3, 2, shares);
        return hello;
    }
    return {};
}

/// A client's TLS, which takes whatever certificate the server shows and never resumes an earlier handshake, and sends
/// the key share that phones send.
class TlsClient {
public:
    using Secured = std::unique_ptr<SSL, decltype(&SSL_free)>;

    TlsClient() {
        SSL_CTX_set_verify(_context.get(), SSL_VERIFY_NONE, nullptr);
        // As a phone's TLS offers them, whatever this machine's own list puts first.
        SSL_CTX_set1_groups_list(_context.get(), "X25519:P-256:P-384");
        // Its writes go to connections that the server may have cut.
        std::signal(SIGPIPE, SIG_IGN);
    }

    SSL_CTX* context() const { return _context.get(); }

    /// The first message of a handshake. A server takes each copy of it, on each connection, for a new handshake.
    std::string hello() const {
        const Secured tls(SSL_new(_context.get()), SSL_free);
        BIO* const received = BIO_new(BIO_s_mem());
        BIO* const sent = BIO_new(BIO_s_mem());
        SSL_set_bio(tls.get(), received, sent);
        SSL_connect(tls.get());
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(sent, &bytes);
        return {bytes, static_cast<std::size_t>(size)};
    }

    /// A blocking TLS connection over `socket`, its handshake done, that gives up after `within` without a byte; empty
    /// when the handshake fails.
    Secured open(int socket, std::chrono::milliseconds within) const {
        const timeval waiting{.tv_sec = within.count() / 1000, .tv_usec = within.count() % 1000 * 1000};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        Secured tls(SSL_new(_context.get()), SSL_free);
        SSL_set_fd(tls.get(), socket);
        if (SSL_connect(tls.get()) != 1) tls.reset();
        return tls;
    }

    /// What the server answers to `request` on a new connection from `address`, up to the end of a JSON body.
    std::string exchange(int port, const std::string& address, std::string_view request,
                         std::chrono::milliseconds within) const {
        const int socket = connectFrom(port, address);
        std::string reply;
        if (socket < 0) return reply;
        if (const Secured tls = open(socket, within)) {
            SSL_write(tls.get(), request.data(), static_cast<int>(request.size()));
            char bytes[4096];
            for (int size = 0; !reply.ends_with("}") && (size = SSL_read(tls.get(), bytes, sizeof bytes)) > 0;)
                reply.append(bytes, size);
        }
        close(socket);
        return reply;
    }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
};

}  // namespace server
