#pragma once

// What the tests of the server over real sockets share.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

/// From `address`, one of the loopback addresses 127.0.0.x, which are all this machine's.
inline int connectTo(int port, const std::string& address = "127.0.0.1") {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) ADD_FAILURE() << "no " << address;
    place.sin_port = htons(port);
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) ADD_FAILURE() << "no connection";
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
