// The server against clients that hold its connections, over real sockets.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "server/HttpServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr const char* SLOW_REQUEST = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n[]";

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) ADD_FAILURE() << "no connection";
    return socket;
}

/// Whether the server has shut the socket: a read finds the end, or the connection reset.
bool isShut(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    if (poll(&waiting, 1, 0) <= 0) return false;
    char byte;
    return recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

/// Each of the connections sends a byte of a request every tenth of a second, and never finishes it.
class Trickle {
public:
    Trickle(int port, int connections) {
        for (int made = 0; made < connections; ++made) _sockets.push_back(connectTo(port));
        _thread = std::thread([this] {
            for (std::size_t sent = 0; !_isEnding && sent + 1 < std::strlen(SLOW_REQUEST); ++sent) {
                for (const int socket : _sockets) send(socket, SLOW_REQUEST + sent, 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(100ms);
            }
        });
    }
    ~Trickle() {
        _isEnding = true;
        _thread.join();
        for (const int socket : _sockets) close(socket);
    }

    int shutCount() const { return static_cast<int>(std::ranges::count_if(_sockets, isShut)); }

private:
    std::vector<int> _sockets;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

TEST(SocketTest, SlowConnectionsHoldNoWorkersFromTheOthers) {
    Backend backend(":memory:");
    const HttpServer http(backend, {.requestDeadline = 2s});
    const int port = std::stoi(http.url().substr(http.url().rfind(':') + 1));
    const Trickle trickle(port, 70);
    std::this_thread::sleep_for(300ms);

    httplib::Client client(http.url().substr(0, http.url().size() - 1));
    client.set_read_timeout(3s);
    const auto reply = client.Post("/_jsonrpc/jsonRpcTest", R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})",
                                   "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->body)["result"], 3);

    // Past the deadline none of them is left, though each is still sending.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(trickle.shutCount(), 70);
}

}  // namespace
}  // namespace server
