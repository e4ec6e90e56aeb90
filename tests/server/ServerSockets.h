#pragma once

// What the tests of the server over real sockets share.

#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/HttpServer.h"
#include "support/SelfSignedCertificate.h"
#include "support/TlsClient.h"

namespace server {

/// A call that the test service answers with 3.
inline constexpr const char* ADDING =
    "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nContent-Length: 54\r\n\r\n"
    R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})";

inline int portOf(const HttpServer& http) {
    return std::stoi(http.url().substr(http.url().rfind(':') + 1));
}

/// From `address`, one of the loopback addresses 127.0.0.x, which are all this machine's; a failure of the test without
/// one.
inline int connectTo(int port, const std::string& address = "127.0.0.1") {
    const int socket = connectFrom(port, address);
    if (socket < 0) ADD_FAILURE() << "no connection from " << address;
    return socket;
}

/// Raises the process's limit of open files as far as the system lets it; whether it may open `descriptors` then.
inline bool mayOpen(rlim_t descriptors) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur >= descriptors;
}

/// A server that speaks TLS with an RSA key, whose handshakes cost it most.
struct TlsServing {
    explicit TlsServing(Listening listening = {}) : http(backend, (save(listening), listening)) {}

    void save(Listening& listening) {
        const FilePath pem = files.path() / "localhost.pem";
        platform::SelfSignedCertificate(EVP_RSA_gen(2048)).save(pem);
        listening.certificate = listening.key = pem;
    }

    TemporaryDirectory files;
    Backend backend{":memory:"};
    HttpServer http;
    TlsClient client;
};

/// The body of one answer read from `socket`, over `tls` where given, and its status line and fields into `head`; none
/// when the connection ends before it is whole.
inline std::optional<std::string> answerFrom(int socket, SSL* tls, std::string* head = nullptr) {
    std::string answer;
    std::size_t headEnds = std::string::npos, length = 0;
    while (headEnds == std::string::npos || answer.size() < headEnds + 4 + length) {
        char bytes[16384];
        const long moved = tls ? SSL_read(tls, bytes, sizeof bytes) : recv(socket, bytes, sizeof bytes, 0);
        if (moved <= 0) return std::nullopt;
        answer.append(bytes, static_cast<std::size_t>(moved));
        if (headEnds != std::string::npos || (headEnds = answer.find("\r\n\r\n")) == std::string::npos) continue;
        const std::size_t field = answer.find("Content-Length: ");
        if (field > headEnds) return std::nullopt;
        length = std::stoul(answer.substr(field + 16));
    }
    if (head) *head = answer.substr(0, headEnds);
    return answer.substr(headEnds + 4, length);
}

/// A blocking connection to the server from `address`, TLS or plain, that gives up after `patience` without a byte
/// either way; with a `receiveBuffer` of that many bytes, as far as the system lets it.
class Uploader {
public:
    Uploader(int port, const TlsClient* tls, std::chrono::seconds patience = std::chrono::seconds(5),
             int receiveBuffer = 0, const std::string& address = "127.0.0.1")
        : _socket(connectTo(port, address)), _tls(nullptr, SSL_free) {
        if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const timeval waiting{.tv_sec = patience.count()};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        if (tls) _tls = tls->open(_socket, patience);
    }
    ~Uploader() { close(_socket); }
    Uploader(const Uploader&) = delete;
    Uploader& operator=(const Uploader&) = delete;

    /// The body of the answer to a call, whatever its status; none when the server does not answer it whole.
    std::optional<std::string> call(const std::string& method, const std::string& target,
                                    const std::string& authorization, const std::string& body = "") {
        const std::string request =
            fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\nContent-Length: {}\r\n\r\n", method, target,
                        authorization, body.size()) +
            body;
        if (!send(request)) return std::nullopt;
        return answerFrom(_socket, _tls.get(), &_head);
    }

    /// The body of the answer to what `send` sent, as `call` reads it.
    std::optional<std::string> answer() { return answerFrom(_socket, _tls.get(), &_head); }

    /// The status line and fields of the last answer that `call` read whole.
    const std::string& head() const { return _head; }

    /// Sends `bytes` whole; false when the connection fails first.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const long moved = send(bytes.data(), bytes.size());
            if (moved <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(moved));
        }
        return true;
    }

    /// Whether the server ends the connection within that time, without reading what it has sent.
    bool isEndedWithin(std::chrono::milliseconds time) const {
        pollfd waiting{.fd = _socket, .events = POLLRDHUP};
        return poll(&waiting, 1, static_cast<int>(time.count())) > 0 &&
               (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    long send(const char* from, std::size_t size) {
        const int chunk = static_cast<int>(std::min<std::size_t>(size, 1 << 20));
        return _tls ? SSL_write(_tls.get(), from, chunk) : ::send(_socket, from, chunk, MSG_NOSIGNAL);
    }

    int _socket;
    TlsClient::Secured _tls;
    std::string _head;
};

/// `size` bytes that differ from one place to the next and from one block to the next.
inline std::string blockOf(std::size_t size, std::uint32_t seed) {
    std::string block(size, '\0');
    for (char& byte : block) byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
    return block;
}

/// Of `calls` blocks of `size` bytes, each stored and read back on a new connection or on one kept, whose client has
/// that `patience`: up to the first that is not given back whole.
inline testing::AssertionResult storesAndGivesBack(int port, const TlsClient* tls, const std::string& authorization,
                                                   std::size_t size, bool isKept, int calls,
                                                   std::chrono::seconds patience = std::chrono::seconds(5)) {
    std::optional<Uploader> connection;
    for (int made = 0; made < calls; ++made) {
        if (!isKept || !connection) connection.emplace(port, tls, patience);
        const std::string block = blockOf(size, made);
        const auto key = connection->call("POST", "/_rest/appData", authorization, block);
        const auto back = key ? connection->call("GET", "/_rest/appData?key=" + *key, authorization) : std::nullopt;
        if (!back) return testing::AssertionFailure() << "call " << made << (key ? " not read back" : " not answered");
        if (*back != block)
            return testing::AssertionFailure() << "call " << made << " gave " << back->size() << " bytes back";
    }
    return testing::AssertionSuccess();
}

/// A new player's Authorization, logged in on a connection of its own; empty when the login is not answered.
inline std::string logIn(int port, const TlsClient* tls) {
    const auto login = Uploader(port, tls).call("POST", "/_jsonrpc/account", "",
                                                R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
    return login ? "OAuth " + Json::parse(*login)["result"]["accessToken"].get<std::string>() : "";
}

}  // namespace server
