// Blocks of every size stored and read back over real sockets, TLS and plain, on new connections and on one kept.

#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "ServerSockets.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A blocking connection to the server, TLS or plain, that gives up after 5 s without a byte either way.
class Uploader {
public:
    Uploader(int port, const TlsClient* tls) : _socket(connectTo(port)), _tls(nullptr, SSL_free) {
        const timeval waiting{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        if (tls) _tls = tls->open(_socket, 5s);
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
        for (std::size_t sent = 0; sent < request.size();) {
            const long moved = send(request.data() + sent, request.size() - sent);
            if (moved <= 0) return std::nullopt;
            sent += static_cast<std::size_t>(moved);
        }
        std::string answer;
        std::size_t headEnds = std::string::npos, length = 0;
        while (headEnds == std::string::npos || answer.size() < headEnds + 4 + length) {
            char bytes[16384];
            const long moved = receive(bytes, sizeof bytes);
            if (moved <= 0) return std::nullopt;
            answer.append(bytes, static_cast<std::size_t>(moved));
            if (headEnds != std::string::npos || (headEnds = answer.find("\r\n\r\n")) == std::string::npos) continue;
            const std::size_t field = answer.find("Content-Length: ");
            if (field > headEnds) return std::nullopt;
            length = std::stoul(answer.substr(field + 16));
        }
        return answer.substr(headEnds + 4, length);
    }

private:
    long send(const char* from, std::size_t size) {
        const int chunk = static_cast<int>(std::min<std::size_t>(size, 1 << 20));
        return _tls ? SSL_write(_tls.get(), from, chunk) : ::send(_socket, from, chunk, MSG_NOSIGNAL);
    }

    long receive(char* into, std::size_t size) {
        return _tls ? SSL_read(_tls.get(), into, static_cast<int>(size)) : recv(_socket, into, size, 0);
    }

    int _socket;
    TlsClient::Secured _tls;
};

/// `size` bytes that differ from one place to the next and from one block to the next.
std::string blockOf(std::size_t size, std::uint32_t seed) {
    std::string block(size, '\0');
    for (char& byte : block) byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
    return block;
}

/// Of `calls` blocks of `size` bytes, each stored and read back on a new connection or on one kept: up to the first
/// that is not given back whole.
testing::AssertionResult storesAndGivesBack(int port, const TlsClient* tls, const std::string& authorization,
                                            std::size_t size, bool isKept, int calls) {
    std::optional<Uploader> connection;
    for (int made = 0; made < calls; ++made) {
        if (!isKept || !connection) connection.emplace(port, tls);
        const std::string block = blockOf(size, made);
        const auto key = connection->call("POST", "/_rest/appData", authorization, block);
        const auto back = key ? connection->call("GET", "/_rest/appData?key=" + *key, authorization) : std::nullopt;
        if (!back) return testing::AssertionFailure() << "call " << made << (key ? " not read back" : " not answered");
        if (*back != block)
            return testing::AssertionFailure() << "call " << made << " gave " << back->size() << " bytes back";
    }
    return testing::AssertionSuccess();
}

TEST(UploadTest, StoresBlocksOfEverySizeAndGivesThemBackWhole) {
    const TlsServing tls;
    Backend backend(":memory:");
    const HttpServer plain(backend, {});
    for (const bool isTls : {true, false}) {
        const int port = portOf(isTls ? tls.http : plain);
        const TlsClient* client = isTls ? &tls.client : nullptr;
        const auto login = Uploader(port, client)
                               .call("POST", "/_jsonrpc/account", "",
                                     R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
        ASSERT_TRUE(login);
        const std::string authorization = "OAuth " + Json::parse(*login)["result"]["accessToken"].get<std::string>();
        for (const bool isKept : {false, true}) {
            for (const std::size_t size : {1 << 10, 64 << 10, 256 << 10, 1 << 20, 4 << 20}) {
                SCOPED_TRACE(fmt::format("{} kB, {}, {}", size >> 10, isTls ? "TLS" : "plain",
                                         isKept ? "one connection kept" : "new connections"));
                EXPECT_TRUE(storesAndGivesBack(port, client, authorization, size, isKept, 8));
            }
        }
    }
}

}  // namespace
}  // namespace server
