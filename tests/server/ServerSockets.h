#pragma once

// What the tests of the server over real sockets share.

#include <gmock/gmock.h>

#include <string>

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

}  // namespace server
