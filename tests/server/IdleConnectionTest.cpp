// What the server keeps for a connection that waits between calls, as thousands of players' phones leave theirs.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ServerSockets.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Bytes that the process's heap holds in use now, all its threads' together.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

TEST(IdleConnectionTest, KeepsLittleMoreThanItsSocketForEachConnectionBetweenCalls) {
    constexpr int CONNECTIONS = 400;
    if (!mayOpen(2 * CONNECTIONS + 200)) GTEST_SKIP() << "the process may open too few descriptors";
    Backend backend(":memory:");
    const HttpServer http(backend, Listening{});
    const int port = portOf(http);
    // Each answered once, as a player's first call; the first few warm what every connection shares.
    const auto callOnce = [&](int made) {
        const int socket = connectTo(port, fmt::format("127.0.20.{}", 1 + made % 100));
        send(socket, ADDING, std::strlen(ADDING), MSG_NOSIGNAL);
        EXPECT_THAT(answerFrom(socket, nullptr).value_or(""), testing::HasSubstr(R"("result":3)"));
        return socket;
    };
    std::vector<int> sockets;
    for (int made = 0; made < 20; ++made) sockets.push_back(callOnce(made));
    std::this_thread::sleep_for(100ms);
    const std::size_t before = heapInUse();
    for (int made = 0; made < CONNECTIONS; ++made) sockets.push_back(callOnce(made));
    std::this_thread::sleep_for(100ms);
    const std::size_t each = (heapInUse() - before) / CONNECTIONS;

    // Its connection's state, its socket's with the event loop, and the waits for its next request and its deadline:
    // no parser, no answer and no buffer of its own.
    EXPECT_LT(each, 2300U) << each << " bytes a connection";
    for (const int socket : sockets) close(socket);
}

}  // namespace
}  // namespace server
