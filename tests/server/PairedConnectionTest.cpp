// What a connection holds of a large body or answer, over a socket of a pair: an answer waits on disk while its
// reader's socket is full, holding no piece, and a large body is read whole only beside a few others. How many turns
// of its thread a short body takes, which thread takes each step of a TLS handshake and in what order, and which
// carries a first call and a phone's calls after it.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ServerSockets.h"
#include "server/Connection.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The server's side of each reader's connection sends into a buffer of this many bytes, as the system counts it; the
/// reader takes nothing until it is told to.
constexpr int PAIRED_SEND_BUFFER = 16 << 10;

/// The connections of one server's kind, each given a socket of a pair whose other end the test holds, so that what
/// the socket takes is the system's bookkeeping alone, with no network and no timers: the server writes until its
/// side's buffer is full and then waits for room.
struct PairedReaders {
    /// `threads` run the event loop; with none, the test runs it.
    explicit PairedReaders(Backend& backend, const FilePath& tls, int threads = serving::IO_THREADS)
        : shared{.backend = backend,
                 .limits = ConnectionLimits({.connectionsInAll = 64, .bytesInAll = 64 << 20}),
                 .deadline = 30s,
                 .answerBytes = Backend::MAX_BODY_BYTES + serving::ANSWER_HEAD_BYTES,
                 .spool = Spool({}, 1 << 30)} {
        if (!tls.empty()) context.emplace(tls, tls);
        for (int made = 0; made < threads; ++made) this->threads.emplace_back([this] { shared.io.run(); });
        firstCalls = std::thread([this] { shared.firstCalls.run(); });
    }
    ~PairedReaders() {
        shared.io.stop();
        shared.firstCalls.stop();
        firstCalls.join();
        for (std::thread& thread : threads) thread.join();
        shared.workers.stop();
        shared.handshakes.stop();
    }

    /// A connection from `address` whose server's side sends into `PAIRED_SEND_BUFFER`, on the first calls' thread
    /// where told; the test's side, blocking.
    int open(const std::string& address, bool isFirstCall = false) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return -1;
        const int buffer = PAIRED_SEND_BUFFER / 2;  // which the system doubles for its bookkeeping
        setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
        tcp::socket socket(isFirstCall ? shared.firstCalls : shared.io);
        socket.assign(tcp::v4(), ends[0]);
        if (isFirstCall) ++shared.onFirstCalls;
        if (context) {
            start(std::make_shared<serving::Connection<TlsSocket>>(shared, TlsSocket(std::move(socket), *context),
                                                                   address, isFirstCall));
        } else {
            start(std::make_shared<serving::Connection<tcp::socket>>(shared, std::move(socket), address, isFirstCall));
        }
        return ends[1];
    }

    template <class Connection>
    void start(std::shared_ptr<Connection> connection) {
        shared.limits.admit(*connection);
        asio::post(connection->executor(), [connection] { connection->start(); });
    }

    serving::Shared shared;
    /// The event loop runs while no connection is open, as a server's does while it waits for one.
    asio::executor_work_guard<asio::io_context::executor_type> running = asio::make_work_guard(shared.io),
                                                               runningFirst = asio::make_work_guard(shared.firstCalls);
    std::optional<platform::TlsServerContext> context;
    std::vector<std::thread> threads;
    std::thread firstCalls;
};

TEST(PairedConnectionTest, HoldsNoPieceOfALargeAnswerWhileItsReadersSocketIsFullAndSendsItWholeOnceRead) {
    TlsServing stores;
    const std::string authorization = logIn(portOf(stores.http), &stores.client);
    const std::string block = blockOf(4 << 20, 7);
    const auto key = Uploader(portOf(stores.http), &stores.client).call("POST", "/_rest/appData", authorization, block);
    ASSERT_TRUE(key);
    const std::string asking =
        fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\n\r\n", *key, authorization);

    for (const bool isTls : {false, true}) {
        SCOPED_TRACE(isTls ? "TLS" : "plain");
        PairedReaders readers(stores.backend, isTls ? stores.files.path() / "localhost.pem" : FilePath());
        // Three readers, each of whose sockets fills with the start of the 4 MB answer.
        struct Reader {
            int socket;
            TlsClient::Secured tls{nullptr, SSL_free};
        };
        std::vector<Reader> parked;
        for (int made = 0; made < 3; ++made) {
            Reader& reader = parked.emplace_back(readers.open(fmt::format("127.0.9.{}", 1 + made)));
            ASSERT_GE(reader.socket, 0);
            const timeval patience{.tv_sec = 10};
            setsockopt(reader.socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            if (isTls) {
                reader.tls = stores.client.open(reader.socket, 10s);
                ASSERT_TRUE(reader.tls);
                ASSERT_GT(SSL_write(reader.tls.get(), asking.data(), static_cast<int>(asking.size())), 0);
            } else {
                ASSERT_EQ(send(reader.socket, asking.data(), asking.size(), MSG_NOSIGNAL), std::ssize(asking));
            }
        }

        // Each server's side fills its socket and waits for room, holding no piece of the answer: once each socket
        // has its answer's start, all that the limits count is what each connection read of its request, far less
        // than a piece. Waited for as a state, not a time.
        const auto unread = [](const Reader& reader) {
            int bytes = 0;
            return ioctl(reader.socket, FIONREAD, &bytes) == 0 ? bytes : 0;
        };
        const std::size_t within = parked.size() * Spool::Body::PIECE_BYTES / 4;
        const auto isWaitingForRoom = [&] {
            return std::ranges::all_of(parked, [&](const Reader& reader) { return unread(reader) > 0; }) &&
                   readers.shared.limits.byteCount() < within;
        };
        for (const auto until = std::chrono::steady_clock::now() + 20s;
             !isWaitingForRoom() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        for (const Reader& reader : parked) {
            EXPECT_GT(unread(reader), 0) << "no answer came";
            EXPECT_LT(unread(reader), 2 * PAIRED_SEND_BUFFER) << "its socket took more than its buffer";
        }
        EXPECT_LT(readers.shared.limits.byteCount(), within);

        // Read at last, each answer comes whole, every byte in its order.
        for (const Reader& reader : parked) {
            const std::optional<std::string> answer = answerFrom(reader.socket, reader.tls.get());
            ASSERT_TRUE(answer);
            EXPECT_TRUE(*answer == block) << answer->size() << " bytes";
        }
        for (const Reader& reader : parked) close(reader.socket);
    }
}

TEST(PairedConnectionTest, ReadsALargeBodyWholeOnlyWhenFewerThanItsBoundOfOthersAreAndASmallOneAtOnce) {
    Backend backend(":memory:");
    const HttpServer logins(backend, {});
    const std::string authorization = logIn(portOf(logins), nullptr);
    PairedReaders storers(backend, {});
    const auto store = [&](const std::string& block) {
        const int socket = storers.open("127.0.9.1");
        const timeval patience{.tv_sec = 10};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const std::string asking =
            fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\nContent-Length: {}\r\n\r\n",
                        authorization, block.size()) +
            block;
        for (std::string_view left = asking; !left.empty();) {
            const long moved = send(socket, left.data(), left.size(), MSG_NOSIGNAL);
            if (moved <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(moved));
        }
        return socket;
    };
    const auto isAnsweredWithin = [](int socket, std::chrono::milliseconds time) {
        pollfd answer{.fd = socket, .events = POLLIN};
        return poll(&answer, 1, static_cast<int>(time.count())) > 0;
    };

    // The bound's other large bodies are being read: a large one waits for its turn once its worker has it, counted as
    // it may come, and a small one, a player's record on disk, is answered meanwhile. A store of 1 MB takes its
    // worker a few milliseconds, so that one answered within a second did not wait.
    for (std::ptrdiff_t held = 0; held < serving::LARGE_BODIES_AT_ONCE; ++held) storers.shared.largeBodies.acquire();
    const std::string block = blockOf(serving::LARGE_BODY_BYTES + 1, 3);
    const int large = store(block);
    for (const auto until = std::chrono::steady_clock::now() + 20s; storers.shared.limits.byteCount() < block.size() &&
                                                                    !isAnsweredWithin(large, 0ms) &&
                                                                    std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    const int small = store(blockOf(20 << 10, 4));
    EXPECT_TRUE(answerFrom(small, nullptr));
    EXPECT_FALSE(isAnsweredWithin(large, 1s));

    // Once the others have gone, it is stored, whole.
    storers.shared.largeBodies.release(serving::LARGE_BODIES_AT_ONCE);
    const std::optional<std::string> key = answerFrom(large, nullptr);
    ASSERT_TRUE(key);
    EXPECT_EQ(Uploader(portOf(logins), nullptr).call("GET", "/_rest/appData?key=" + *key, authorization), block);
    close(large);
    close(small);
}

TEST(PairedConnectionTest, ReadsAShortBodyWholeInOneTurnOfItsThreadOnceItsHeadIsRead) {
    TlsServing stores;
    const std::string authorization = logIn(portOf(stores.http), &stores.client);
    const std::string head = fmt::format("Host: x\r\nAuthorization: {}\r\n", authorization);
    // A player's record, as its client sends it: head and body in one write, all in the socket before the server reads.
    const std::string record = blockOf(2'000, 5);
    const std::string storing =
        fmt::format("POST /_rest/appData HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", head, record.size()) + record;
    const std::string storingTiny = fmt::format("POST /_rest/appData HTTP/1.1\r\n{}Content-Length: 1\r\n\r\nr", head);
    for (const bool isTls : {false, true}) {
        SCOPED_TRACE(isTls ? "TLS" : "plain");
        // The test takes the event loop's turns itself, one handler at a time, and counts them: each is a place in
        // line behind every other connection's handlers on a busy server.
        PairedReaders readers(stores.backend, isTls ? stores.files.path() / "localhost.pem" : FilePath(), 0);
        const int socket = readers.open("127.0.9.1");
        ASSERT_GE(socket, 0);
        // The answer's reader gives up in time, for once the loop below gives up no one writes the answer.
        const timeval patience{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const auto turnsUntil = [&](const auto& isDone, std::chrono::seconds within = 10s) {
            int turns = 0;
            for (const auto until = std::chrono::steady_clock::now() + within;
                 !isDone() && std::chrono::steady_clock::now() < until;)
                turns += static_cast<int>(readers.shared.io.run_one_for(1ms));
            return turns;
        };
        TlsClient::Secured tls{nullptr, SSL_free};
        if (isTls) {
            std::atomic<bool> isOpen = false;
            std::thread opening([&] {
                tls = stores.client.open(socket, 10s);
                isOpen = true;
            });
            turnsUntil([&] { return isOpen.load(); });
            opening.join();
            ASSERT_TRUE(tls);
        }
        // Turns from the request's sending until it waits for a worker, every worker being held meanwhile; then its
        // answer, once they are let go.
        const auto turnsToTake = [&](const std::string& asking) {
            constexpr int WORKERS = serving::WORKERS + serving::LIGHT_WORKERS;
            // Shared with the holding jobs, for one posted past the bound may start only after this returns.
            struct Holding {
                std::atomic<int> held = 0;
                std::counting_semaphore<4 * WORKERS> released{0};
            };
            const auto holding = std::make_shared<Holding>();
            std::atomic<int>& held = holding->held;
            // Each as a caller whose last call was small, so that the light workers take them too; more until every
            // worker holds one, for a worker may pass one over for a while.
            int posted = 0;
            const auto holdOne = [&] {
                const FairPool::LastTook small = FairPool::newCaller();
                small->store(0);
                readers.shared.workers.post(
                    fmt::format("127.0.8.{}", ++posted),
                    [holding] {
                        ++holding->held;
                        holding->released.acquire();
                        return std::size_t{0};
                    },
                    0, false, {}, small);
            };
            while (posted < WORKERS) holdOne();
            for (const auto until = std::chrono::steady_clock::now() + 10s;
                 held < WORKERS && std::chrono::steady_clock::now() < until;) {
                std::this_thread::sleep_for(50ms);
                if (held < WORKERS && posted < 4 * WORKERS) holdOne();
            }
            EXPECT_EQ(held, WORKERS) << "a worker was free";
            const long sent = isTls ? SSL_write(tls.get(), asking.data(), static_cast<int>(asking.size()))
                                    : send(socket, asking.data(), asking.size(), MSG_NOSIGNAL);
            EXPECT_EQ(sent, std::ssize(asking));
            const int turns = turnsUntil([&] { return readers.shared.workers.asking("127.0.9.1") > 0; });
            holding->released.release(posted);
            std::atomic<bool> isAnswered = false;
            std::thread taking([&] {
                EXPECT_TRUE(answerFrom(socket, tls.get()));
                isAnswered = true;
            });
            turnsUntil([&] { return isAnswered.load(); }, 40s);
            taking.join();
            return turns;
        };
        // A player's record takes one turn more than a body of one byte, to read the rest of it, with one to spare
        // for a timer's end between two; read 512 bytes at a time, it took four more.
        turnsToTake(storingTiny);  // a connection's first request takes the turns of its start too
        // The fewest of three, for a timer's end may come between any two turns.
        int tiny = INT_MAX, stored = INT_MAX;
        for (int tries = 0; tries < 3; ++tries) {
            tiny = std::min(tiny, turnsToTake(storingTiny));
            stored = std::min(stored, turnsToTake(storing));
        }
        EXPECT_LE(stored, tiny + 2) << "a body of one byte takes " << tiny;
        close(socket);
    }
}

}  // namespace
}  // namespace server

namespace server {
namespace {

/// Every handshaker of `shared` kept busy from its making until its end: the two of lone handshakes each with one of
/// an address of its own, the others each with one of an address that has more handshakes under way than a phone's.
class HeldHandshakers {
public:
    static constexpr int ALL = serving::HANDSHAKERS + serving::LONE_HANDSHAKERS;

    explicit HeldHandshakers(serving::Shared& shared) {
        for (int made = 0; made < ALL; ++made) {
            const std::string address = fmt::format("127.0.8.{}", made + 1);
            if (made >= serving::LONE_HANDSHAKERS) {
                for (std::size_t begun = 0; begun <= ConnectionLimits::PHONES_HANDSHAKES; ++begun)
                    shared.handshaking.begin(address, FairShare::Clock::now());
            }
            shared.handshakes.post(address, [this] {
                ++_begun;
                _released.acquire();
                ++_ended;
                return std::size_t{0};
            });
        }
        for (const auto until = std::chrono::steady_clock::now() + 10s;
             _begun < ALL && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(1ms);
    }
    /// Once every job held has left the semaphore, which it may still be reading as it wakes.
    ~HeldHandshakers() {
        release();
        while (_ended < _begun) std::this_thread::sleep_for(1ms);
    }
    HeldHandshakers(const HeldHandshakers&) = delete;
    HeldHandshakers& operator=(const HeldHandshakers&) = delete;

    int begun() const { return _begun; }
    void release() {
        if (!std::exchange(_isReleased, true)) _released.release(ALL);
    }

private:
    std::atomic<int> _begun{0}, _ended{0};
    std::counting_semaphore<ALL> _released{0};
    bool _isReleased = false;
};

/// What the tests below ask once their handshake is done, and from where.
constexpr std::string_view ASKING = "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
constexpr const char* ADDRESS = "127.0.9.1";

/// Sends the client's hello on `socket`, made non-blocking, and waits up to 10 s for the server's answer to it.
bool isHelloAnswered(SSL* tls, int socket) {
    fcntl(socket, F_SETFL, O_NONBLOCK);
    if (SSL_get_error(tls, SSL_connect(tls)) != SSL_ERROR_WANT_READ) return false;
    pollfd answer{.fd = socket, .events = POLLIN};
    return poll(&answer, 1, 10'000) == 1;
}

/// Sends the client's last flight and waits up to 10 s for it to ask for a handshaker: how many of `address`'s steps
/// ask for one then.
std::size_t lastFlightAsking(serving::Shared& shared, const std::string& address, SSL* tls) {
    for (const auto until = std::chrono::steady_clock::now() + 10s;
         shared.handshakes.asking(address) == 0 && std::chrono::steady_clock::now() < until;) {
        std::ignore = SSL_connect(tls);
        std::this_thread::sleep_for(1ms);
    }
    return shared.handshakes.asking(address);
}

TEST(PairedConnectionTest, TakesAClientsFinishedOnTheConnectionsThreadAndAKeyExchangeOnAHandshaker) {
    TlsServing stores;
    const std::string address = ADDRESS;
    struct Case {
        std::string_view name;
        int version;
        /// Whether its address has more handshakes under way than a phone's, as a crowd's.
        bool isCrowds;
        /// Whether the client's last step waits for a handshaker: a TLS 1.2 key exchange, or a crowd's.
        bool takesAHandshaker;
    };
    for (const Case& each :
         {Case{"TLS 1.3", TLS1_3_VERSION, false, false}, Case{"TLS 1.2", TLS1_2_VERSION, false, true},
          Case{"TLS 1.3 of a crowd", TLS1_3_VERSION, true, true}}) {
        SCOPED_TRACE(each.name);
        PairedReaders readers(stores.backend, stores.files.path() / "localhost.pem");
        for (std::size_t begun = 0; each.isCrowds && begun < ConnectionLimits::PHONES_HANDSHAKES; ++begun)
            readers.shared.handshaking.begin(address, FairShare::Clock::now());
        const int socket = readers.open(address);
        ASSERT_GE(socket, 0);
        TlsClient client;
        SSL_CTX_set_max_proto_version(client.context(), each.version);
        const TlsClient::Secured tls(SSL_new(client.context()), SSL_free);
        SSL_set_fd(tls.get(), socket);

        // The hello goes, a handshaker answers it, and then every handshaker is kept busy.
        ASSERT_TRUE(isHelloAnswered(tls.get(), socket)) << "the hello was not answered";
        HeldHandshakers held(readers.shared);
        ASSERT_EQ(held.begun(), HeldHandshakers::ALL);

        // The client's last flight: a key exchange, or a crowd's Finished, waits for a handshaker; a phone's Finished
        // does not.
        const timeval patience{.tv_sec = 10};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (each.takesAHandshaker) {
            EXPECT_EQ(lastFlightAsking(readers.shared, address, tls.get()), 1u) << "its step took no handshaker";
            held.release();
        }
        fcntl(socket, F_SETFL, 0);
        ASSERT_EQ(SSL_connect(tls.get()), 1);
        ASSERT_GT(SSL_write(tls.get(), ASKING.data(), static_cast<int>(ASKING.size())), 0);
        std::string head;
        EXPECT_TRUE(answerFrom(socket, tls.get(), &head)) << "no answer while the handshakers were busy";
        EXPECT_TRUE(head.starts_with("HTTP/1.1 ")) << head;
        close(socket);
    }
}

TEST(PairedConnectionTest, TakesACrowdsFinishedBeforeTheHellosThatCameAfterIt) {
    TlsServing stores;
    const std::string address = ADDRESS;
    PairedReaders readers(stores.backend, stores.files.path() / "localhost.pem");
    for (std::size_t begun = 0; begun < ConnectionLimits::PHONES_HANDSHAKES; ++begun)
        readers.shared.handshaking.begin(address, FairShare::Clock::now());
    const int socket = readers.open(address);
    ASSERT_GE(socket, 0);
    const TlsClient::Secured tls(SSL_new(stores.client.context()), SSL_free);
    SSL_set_fd(tls.get(), socket);
    ASSERT_TRUE(isHelloAnswered(tls.get(), socket)) << "the hello was not answered";

    // Its Finished waits for a handshaker, and then a crowd's hellos come, one for each of a crowd's handshakers, each
    // holding the handshaker that takes it.
    std::atomic<int> laterEnded = 0;
    std::counting_semaphore<serving::HANDSHAKERS> laterReleased{0};
    {
        HeldHandshakers held(readers.shared);
        ASSERT_EQ(lastFlightAsking(readers.shared, address, tls.get()), 1u) << "its Finished took no handshaker";
        for (int made = 0; made < serving::HANDSHAKERS; ++made) {
            const std::string other = fmt::format("127.0.7.{}", made + 1);
            for (std::size_t begun = 0; begun <= ConnectionLimits::PHONES_HANDSHAKES; ++begun)
                readers.shared.handshaking.begin(other, FairShare::Clock::now());
            readers.shared.handshakes.post(other, [&] {
                laterReleased.acquire();
                ++laterEnded;
                return std::size_t{0};
            });
        }
    }
    fcntl(socket, F_SETFL, 0);
    const timeval patience{.tv_sec = 10};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ASSERT_EQ(SSL_connect(tls.get()), 1);
    ASSERT_GT(SSL_write(tls.get(), ASKING.data(), static_cast<int>(ASKING.size())), 0);
    EXPECT_TRUE(answerFrom(socket, tls.get())) << "its Finished waited behind the hellos that came after it";
    laterReleased.release(serving::HANDSHAKERS);
    while (laterEnded < serving::HANDSHAKERS) std::this_thread::sleep_for(1ms);
    close(socket);
}

TEST(PairedConnectionTest, AnswersAFirstCallWithoutTheEventLoopAndKeepsAPhonesConnectionThereWhileFewAreKept) {
    TlsServing stores;
    const std::string address = ADDRESS;
    struct Case {
        std::string_view name;
        bool isTls;
        /// Its address holds another connection, on the event loop.
        bool isShared;
        /// Phones' connections kept there before it.
        int keptBefore;
        /// It stays once answered, and its next call is answered there.
        bool stays;
    };
    for (const Case& each : {Case{"a phone's", false, false, 0, true}, Case{"a phone's over TLS", true, false, 0, true},
                             Case{"beside another of its address", true, true, 0, false},
                             Case{"past the phones' kept", false, false, serving::KEPT_ON_FIRST_CALLS, false}}) {
        SCOPED_TRACE(each.name);
        // No thread runs the event loop until the connection has left: a crowd's connections would hold its threads.
        PairedReaders readers(stores.backend, each.isTls ? stores.files.path() / "localhost.pem" : FilePath(), 0);
        struct Client {
            int socket = -1;
            TlsClient::Secured tls{nullptr, SSL_free};
        };
        const auto connect = [&](const std::string& from) {
            Client client{.socket = readers.open(from, true)};
            const timeval patience{.tv_sec = 10};
            setsockopt(client.socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            if (each.isTls) client.tls = stores.client.open(client.socket, 10s);
            return client;
        };
        const auto call = [&](const Client& client) {
            const long sent = client.tls ? SSL_write(client.tls.get(), ASKING.data(), static_cast<int>(ASKING.size()))
                                         : send(client.socket, ASKING.data(), ASKING.size(), MSG_NOSIGNAL);
            return sent == std::ssize(ASKING) && answerFrom(client.socket, client.tls.get());
        };
        std::vector<Client> kept;
        for (int made = 0; made < each.keptBefore; ++made) {
            kept.push_back(connect(fmt::format("127.0.10.{}", made + 1)));
            ASSERT_TRUE(call(kept.back()));
        }
        const int other = each.isShared ? readers.open(address) : -1;
        const Client phone = connect(address);
        ASSERT_GE(phone.socket, 0);
        ASSERT_TRUE(!each.isTls || phone.tls) << "the handshake waited for the event loop";
        EXPECT_TRUE(call(phone)) << "the first call waited for the event loop";
        if (each.stays) {
            EXPECT_TRUE(call(phone)) << "its next call waited for the event loop";
        } else {
            // It goes to the event loop's threads, and its next call with it. Waited for as a state.
            for (const auto until = std::chrono::steady_clock::now() + 10s;
                 readers.shared.onFirstCalls > each.keptBefore && std::chrono::steady_clock::now() < until;)
                std::this_thread::sleep_for(1ms);
            EXPECT_EQ(readers.shared.onFirstCalls, each.keptBefore) << "it stayed on the first calls' thread";
            readers.threads.emplace_back([&readers] { readers.shared.io.run(); });
            EXPECT_TRUE(call(phone)) << "the next call was not answered";
        }
        EXPECT_EQ(readers.shared.keptOnFirstCalls, each.keptBefore + (each.stays ? 1 : 0));
        for (const Client& client : kept) close(client.socket);
        if (other >= 0) close(other);
        close(phone.socket);
    }
}

}  // namespace
}  // namespace server
