// The server against clients that hold its connections, over real sockets.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "ServerSockets.h"
#include "support/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr const char* SLOW_REQUEST = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n[]";

/// Whether the server has shut the socket: a read finds the end, or the connection reset.
bool isShut(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    if (poll(&waiting, 1, 0) <= 0) return false;
    char byte;
    return recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

/// What the server answers to `request` on the connection, within 10 s.
std::string ask(int socket, std::string_view request) {
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    for (pollfd waiting{.fd = socket, .events = POLLIN}; !reply.ends_with("}") && poll(&waiting, 1, 10'000) > 0;) {
        char bytes[4096];
        const ssize_t size = recv(socket, bytes, sizeof bytes, 0);
        if (size <= 0) break;
        reply.append(bytes, size);
    }
    return reply;
}

/// The same on a new connection from `address`.
std::string exchange(int port, const std::string& address, std::string_view request) {
    const int socket = connectTo(port, address);
    std::string reply = ask(socket, request);
    close(socket);
    return reply;
}

/// Each of the connections sends a byte of a request every `every`, and never finishes it.
class Trickle {
public:
    Trickle(int port, const std::vector<std::string>& addresses, int connectionsEach,
            std::chrono::milliseconds every = 100ms) {
        for (const std::string& address : addresses) {
            for (int made = 0; made < connectionsEach; ++made) _sockets.push_back(connectTo(port, address));
        }
        _thread = std::thread([this, every] {
            for (std::size_t sent = 0; !_isEnding && sent + 1 < std::strlen(SLOW_REQUEST); ++sent) {
                for (const int socket : _sockets) send(socket, SLOW_REQUEST + sent, 1, MSG_NOSIGNAL);
                for (auto waited = 0ms; !_isEnding && waited < every; waited += 10ms) std::this_thread::sleep_for(10ms);
            }
        });
    }
    Trickle(int port, int connections) : Trickle(port, {"127.0.0.1"}, connections) {}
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
    const Trickle trickle(portOf(http), 70);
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

TEST(SocketTest, SlowAddressesLeaveAnotherAnsweredAndKeepTheirConnections) {
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    // Each address keeps as many as it may, and every one of them keeps sending for half a minute.
    const Trickle trickle(portOf(http), {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, 16, 500ms);
    std::this_thread::sleep_for(300ms);

    EXPECT_THAT(exchange(portOf(http), "127.0.0.6", ADDING), testing::HasSubstr(R"("result":3)"));
    EXPECT_EQ(trickle.shutCount(), 0);
}

TEST(SocketTest, ReadsACompressedBodyAndRefusesWhatItCannotRead) {
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    httplib::Client client(http.url().substr(0, http.url().size() - 1));
    client.set_compress(true);
    const auto reply = client.Post("/_jsonrpc/jsonRpcTest", R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})",
                                   "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(Json::parse(reply->body)["result"], 3);

    const std::string call = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\n";
    // Each refusal says why, as the backend's refusals do.
    const struct {
        std::string request;
        const char* status;
        const char* reason;
    } cases[] = {
        {call + "Content-Length: 2\r\nContent-Encoding: br\r\n\r\n[]", "415", "in gzip or deflate"},
        {call + "Content-Length: 2\r\nContent-Encoding: gzip\r\n\r\n[]", "400", "cannot be read as it came"},
        {call + "Content-Length: 4194305\r\n\r\n", "413", "larger than the 4MB that this server takes"},
        {call + "X-Long: " + std::string(16 << 10, 'x') + "\r\n\r\n", "431", "larger than the 16kB"},
        {"POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nContent-Length: two\r\n\r\n", "400", "cannot be read"},
    };
    for (const auto& [request, status, reason] : cases) {
        const std::string answer = exchange(portOf(http), "127.0.0.1", request);
        EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
        EXPECT_THAT(answer, testing::HasSubstr(reason)) << status;
    }
}

TEST(SocketTest, AnswersAHeadWithoutABodySoThatTheNextAnswerFollowsIt) {
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    const std::string replies = exchange(
        portOf(http), "127.0.0.1", "HEAD /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\n\r\n" + std::string(ADDING));
    const std::size_t headEnds = replies.find("\r\n\r\n");
    ASSERT_NE(headEnds, std::string::npos) << replies;
    EXPECT_EQ(replies.find("HTTP/1.1 ", headEnds), headEnds + 4) << replies;
    EXPECT_THAT(replies, testing::HasSubstr(R"("result":3)"));
}

TEST(SocketTest, RefusesATlsHelloAtThePlainPortAtOnce) {
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    std::string hello = TlsClient().hello();
    ASSERT_FALSE(hello.empty());
    // As most hellos come: with no byte among their random ones that would end a line.
    std::ranges::replace_if(hello, [](char c) { return c == '\r' || c == '\n'; }, 'x');
    EXPECT_THAT(exchange(portOf(http), "127.0.0.1", hello), testing::StartsWith("HTTP/1.1 400 "));
}

TEST(SocketTest, ShutsAPlainRequestAtTheTlsPortAtOnce) {
    const TlsServing tls;
    const int socket = connectTo(portOf(tls.http));
    // Its first five bytes, read as a record's head, claim 8 kB more.
    EXPECT_EQ(ask(socket, "GET / HTTP/1.1\r\nHost: x\r\n\r\n").find("HTTP/1.1 200"), std::string::npos);
    EXPECT_TRUE(isShut(socket));
    close(socket);
}

TEST(SocketTest, KeepsTheConnectionsOfAnAddressWhetherItsPlayersAskAtOnceOrPause) {
    // The players of one house, each on a keep-alive connection of its own, on a server that holds nothing else;
    // those who pause wait longer than a second and a half between two calls.
    for (const auto pause : {0ms, 1600ms}) {
        SCOPED_TRACE(pause.count());
        Backend backend(":memory:");
        const HttpServer http(backend, {});
        std::vector<int> sockets;
        for (int made = 0; made < 32; ++made) sockets.push_back(connectTo(portOf(http)));
        for (int round = 0; round < 2; ++round) {
            if (round > 0) std::this_thread::sleep_for(pause);
            for (const int socket : sockets) EXPECT_THAT(ask(socket, ADDING), testing::HasSubstr(R"("result":3)"));
        }
        for (const int socket : sockets) close(socket);
    }
}

TEST(SocketTest, KeepsPlayersBetweenCallsWhoseReadingBuffersWouldPassTheBoundForBytes) {
    // 2,500 players idle after a call, whose buffers for their next requests would come to more than a megabyte:
    // between calls a connection holds no buffer of its own, and none goes to make room for bytes.
    constexpr int PLAYERS = 2500;
    if (!mayOpen(2 * PLAYERS + 200)) GTEST_SKIP() << "the process may open too few descriptors";
    Backend backend(":memory:");
    const HttpServer http(backend, {.bytesInAll = 1 << 20});
    std::vector<int> sockets;
    for (int made = 0; made < PLAYERS; ++made) {
        sockets.push_back(connectTo(portOf(http), fmt::format("127.0.{}.{}", 20 + made / 250, 1 + made % 250)));
        ASSERT_THAT(ask(sockets.back(), ADDING), testing::HasSubstr(R"("result":3)")) << made;
    }
    // Past a second they are players between calls.
    std::this_thread::sleep_for(1100ms);
    EXPECT_THAT(exchange(portOf(http), "127.0.0.6", ADDING), testing::HasSubstr(R"("result":3)"));
    EXPECT_EQ(std::ranges::count_if(sockets, isCut), 0);
    for (const int socket : sockets) close(socket);
}

TEST(SocketTest, APlayerWhoseCallHasBegunKeepsItAsTheServerMakesRoom) {
    Backend backend(":memory:");
    const HttpServer http(backend, {.connectionsInAll = 2});
    // Two players of one house between their calls: the one that has waited longest has sent half of its next.
    const int first = connectTo(portOf(http)), second = connectTo(portOf(http));
    ASSERT_THAT(ask(first, ADDING), testing::HasSubstr(R"("result":3)"));
    ASSERT_THAT(ask(second, ADDING), testing::HasSubstr(R"("result":3)"));
    std::this_thread::sleep_for(1200ms);
    const std::string_view call = ADDING;
    send(first, call.data(), call.size() / 2, MSG_NOSIGNAL);
    std::this_thread::sleep_for(100ms);

    // A newcomer passes the bound, and the one that only waits makes room for it.
    const int newcomer = connectTo(portOf(http), "127.0.0.6");
    EXPECT_THAT(ask(newcomer, ADDING), testing::HasSubstr(R"("result":3)"));
    EXPECT_THAT(ask(first, call.substr(call.size() / 2)), testing::HasSubstr(R"("result":3)"));
    EXPECT_TRUE(isShut(second));
    for (const int socket : {first, second, newcomer}) close(socket);
}

TEST(SocketTest, ShutsTheLongestWaitingPastABound) {
    struct Case {
        const char* bound;
        Listening listening;
        /// Each slow connection sends this much of a request and then waits.
        std::string sent;
        int connections;
        /// They come from as many addresses.
        int addresses;
        /// The oldest that are shut, of those.
        int shut;
    };
    // A body goes to disk as it comes: what a connection holds in memory is its head.
    const std::string headPart = "POST /_rest/appData HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(15'000, 'x');
    const std::vector<Case> cases = {
        // The plain call's connection is one more.
        {"connections", {.connectionsInAll = 40}, "POST", 60, 10, 21},
        // Each holds 16 kB, so that at most 64 fit.
        {"bytes", {.bytesInAll = 1 << 20}, headPart, 100, 100, 30},
        {"an address", {.connectionsInAll = 16}, "POST", 20, 1, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bound);
        Backend backend(":memory:");
        const HttpServer http(backend, test.listening);
        std::vector<int> sockets;
        for (int made = 0; made < test.connections; ++made) {
            sockets.push_back(connectTo(portOf(http), fmt::format("127.0.1.{}", 1 + made % test.addresses)));
            send(sockets.back(), test.sent.data(), test.sent.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(20ms);
        }
        // Past the moment at which a waiting connection counts against its address.
        std::this_thread::sleep_for(1600ms);

        EXPECT_THAT(exchange(portOf(http), "127.0.0.6", ADDING), testing::HasSubstr(R"("result":3)"));
        std::vector<bool> shut;
        for (const int socket : sockets) shut.push_back(isShut(socket));
        EXPECT_THAT(std::vector(shut.begin(), shut.begin() + test.shut), testing::Each(true));
        EXPECT_FALSE(shut.back());
        for (const int socket : sockets) close(socket);
    }
}

/// What the process holds in memory now, in kB, as the system counts it.
std::size_t residentKilobytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
    }
    return 0;
}

TEST(SocketTest, TheServerProgramGivesBackWhatACrowdHeldOnceItHasGone) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's own allocator keeps what is freed for a while, on purpose";
#endif
#endif
    const TemporaryDirectory files;
    const FilePath pem = files.path() / "localhost.pem";
    platform::SelfSignedCertificate(EVP_RSA_gen(2048)).save(pem);
    const ServerProcess server(files.path() / "server.db", fmt::format("--cert '{0}' --key '{0}'", pem.string()));
    const int port = std::stoi(server.url.substr(server.url.rfind(':') + 1));
    const TlsClient client;
    ASSERT_THAT(client.exchange(port, "127.0.0.6", ADDING, 10s), testing::HasSubstr(R"("result":3)"));
    const std::size_t idle = residentKilobytes(server.id());
    {
        // Each through its handshake, some 20 kB each, within what the server may hold.
        std::vector<int> sockets;
        std::vector<TlsClient::Secured> crowd;
        for (int made = 0; made < 1200; ++made) {
            sockets.push_back(connectTo(port, fmt::format("127.0.6.{}", 1 + made % 100)));
            crowd.push_back(client.open(sockets.back(), 10s));
        }
        ASSERT_GT(residentKilobytes(server.id()), idle + (16 << 10));
        crowd.clear();
        for (const int socket : sockets) close(socket);
    }

    // Once they have gone the program soon holds what it held before them, give or take a few MB.
    std::size_t resident = residentKilobytes(server.id());
    for (int looked = 0; looked < 50 && resident > idle + (8 << 10); ++looked) {
        std::this_thread::sleep_for(100ms);
        resident = residentKilobytes(server.id());
    }
    EXPECT_LE(resident, idle + (8 << 10)) << "idle " << idle << " kB";
}

/// The connections that wait in the system's queue for the server listening on `port` to take them.
int waitingToBeTaken(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    for (std::string slot, local, remote, state, queues; table >> slot >> local >> remote >> state >> queues;) {
        std::getline(table, line);
        if (state == "0A" && std::stoi(local.substr(local.find(':') + 1), nullptr, 16) == port)
            return std::stoi(queues.substr(queues.find(':') + 1), nullptr, 16);
    }
    return -1;
}

TEST(SocketTest, TheServerProgramOpensAConnectionThatCameBeforeACrowdBeforeItHasTakenTheWholeCrowdFromTheSystem) {
    constexpr int CROWD = 2000;
    if (int queued = 0; std::ifstream("/proc/sys/net/core/somaxconn") >> queued, queued <= CROWD)
        GTEST_SKIP() << "the system queues no more than " << queued << " connections for a server";
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db");
    const int port = std::stoi(server.url.substr(server.url.rfind(':') + 1));
    ASSERT_THAT(exchange(port, "127.0.0.6", ADDING), testing::HasSubstr(R"("result":3)"));
    // While the server stands still, a caller comes, and then a crowd from a hundred other addresses: the system
    // queues them all for it, as it does while a crowd lands faster than the server takes them.
    kill(server.id(), SIGSTOP);
    const auto isStopped = [&] {
        std::ifstream stat(fmt::format("/proc/{}/stat", server.id()));
        std::string line;
        std::getline(stat, line);
        return line.find(") T ") != std::string::npos;
    };
    while (!isStopped()) std::this_thread::sleep_for(1ms);
    const int caller = connectTo(port, "127.0.0.6");
    send(caller, ADDING, std::strlen(ADDING), MSG_NOSIGNAL);
    std::vector<int> crowd;
    for (int made = 0; made < CROWD; ++made)
        crowd.push_back(connectTo(port, fmt::format("127.0.7.{}", 1 + made % 100)));
    ASSERT_EQ(waitingToBeTaken(port), CROWD + 1);
    kill(server.id(), SIGCONT);

    EXPECT_THAT(ask(caller, ""), testing::HasSubstr(R"("result":3)"));
    // It is opened once some of those behind it are taken, not the whole crowd.
    EXPECT_GT(waitingToBeTaken(port), CROWD / 2);
    close(caller);
    for (const int socket : crowd) close(socket);
}

// Answers that wait for readers who take none of them lie on disk, and their connections go at the deadline; where
// the disk has no room for them they wait in memory as far as half the bound holds them, and the others are refused
// before their first byte, rather than cut as they wait.
TEST(SocketTest, ShutsConnectionsThatDoNotReadALargeAnswer) {
    const struct {
        std::size_t uploadBytes;
        bool areOnDisk;  ///< all but the first
    } cases[] = {{Spool::DEFAULT_BOUND, true}, {4 << 20, false}};
    for (const auto& [uploadBytes, areOnDisk] : cases) {
        SCOPED_TRACE(fmt::format("{} MB for uploads and answers on disk", uploadBytes >> 20));
        Backend backend(":memory:");
        const HttpServer http(backend, {.requestDeadline = 3s, .bytesInAll = 24 << 20, .uploadBytes = uploadBytes});
        const int port = portOf(http);
        // Each asks for a 4 MB block of its own player's (readers of one block would share its answer's file, and a
        // player keeps 16 MB of blocks) and reads none of it.
        std::vector<std::string> askings;
        for (int made = 0; made < 12; ++made) {
            const std::string authorization = logIn(port, nullptr);
            const auto key =
                Uploader(port, nullptr)
                    .call("POST", "/_rest/appData", authorization, std::string(4 << 20, static_cast<char>('a' + made)));
            ASSERT_TRUE(key);
            askings.push_back(fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\n\r\n",
                                          *key, authorization));
        }
        std::vector<int> readers;
        for (const std::string& asking : askings) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const int smallest = 1;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
            sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(port)};
            place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
            send(socket, asking.data(), asking.size(), MSG_NOSIGNAL);
            readers.push_back(socket);
            std::this_thread::sleep_for(50ms);
        }
        std::this_thread::sleep_for(500ms);

        // Those in memory and those being made fit in 24 MB: the readers past them were told so, and none is cut.
        EXPECT_THAT(exchange(port, "127.0.0.6", ADDING), testing::HasSubstr(R"("result":3)"));
        EXPECT_EQ(std::ranges::count_if(readers, isCut), 0);
        const auto refused = std::ranges::count_if(readers, [](int socket) {
            std::array<char, 12> status{};
            return recv(socket, status.data(), status.size(), MSG_PEEK) == std::ssize(status) &&
                   std::string_view(status.data(), status.size()) == "HTTP/1.1 503";
        });
        if (areOnDisk) {
            EXPECT_EQ(refused, 0);
        } else {
            EXPECT_GE(refused, 6);
        }
        // Past the deadline none is left.
        std::this_thread::sleep_for(3s);
        EXPECT_THAT(readers, testing::Each(testing::Truly(isCut)));
        for (const int socket : readers) close(socket);
    }
}

TEST(SocketTest, AnIdleServerTakesNoProcessorTime) {
    Backend backend(":memory:");
    const HttpServer http(backend, {});
    const auto processorTime = [] {
        rusage taken{};
        getrusage(RUSAGE_SELF, &taken);
        return std::chrono::seconds(taken.ru_utime.tv_sec + taken.ru_stime.tv_sec) +
               std::chrono::microseconds(taken.ru_utime.tv_usec + taken.ru_stime.tv_usec);
    };
    const auto before = processorTime();
    std::this_thread::sleep_for(1s);
    // It looks over its connections now and then, and otherwise waits for them.
    EXPECT_LT(processorTime() - before, 200ms);
}

}  // namespace
}  // namespace server
