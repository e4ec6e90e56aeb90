#include "server/HttpServer.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/TlsServer.h"
#include "server/Arrivals.h"
#include "server/CallerAddress.h"
#include "server/Connection.h"
#include "server/ConnectionLimits.h"
#include "server/TlsSocket.h"

namespace server {
namespace {

using serving::ANSWER_HEAD_BYTES;
using serving::ANSWER_SHARE;
using serving::Connection;
using serving::FIRST_CALLS_AT_ONCE;
using serving::IO_THREADS;
using serving::Shared;

/// What the process keeps open besides its connections: the database and its journal, the log, the listening socket.
constexpr rlim_t OTHER_DESCRIPTORS = 64;
/// Out of descriptors, the server waits this long for some to be closed.
constexpr auto ACCEPT_AGAIN_AFTER = std::chrono::milliseconds(50);
/// Connections opened at one turn of the event loop, where that many have arrived.
constexpr int OPEN_AT_ONCE = 64;
/// Connections taken from the system's queue at one turn: enough that a newcomer behind a landing crowd is soon
/// reached, and few enough that those taken are opened before the next turn, not once thousands have been taken.
constexpr int ACCEPT_AT_ONCE = 4 * OPEN_AT_ONCE;

std::optional<platform::TlsServerContext> makeTls(const Listening& listening) {
    if (listening.certificate.empty()) return std::nullopt;
    return std::optional<platform::TlsServerContext>(std::in_place, listening.certificate, listening.key);
}

int connectionsAllowed(int wanted) {
    return std::min(wanted, mostConnections());
}

}  // namespace

/// Below what the process may open, so that the database can always open its files: the connections, and as many
/// again that have arrived and wait to be opened.
int mostConnections() {
    rlimit descriptors{};
    constexpr rlim_t MOST = std::numeric_limits<int>::max();
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return MOST;
    const rlim_t free = descriptors.rlim_cur > OTHER_DESCRIPTORS ? descriptors.rlim_cur - OTHER_DESCRIPTORS : 2;
    return static_cast<int>(std::min(MOST, free / 2));
}

class HttpServer::Serving {
public:
    Serving(Backend& backend, const Listening& listening)
        : _tls(makeTls(listening)),
          _shared{
              .backend = backend,
              .limits = ConnectionLimits({.connectionsInAll = connectionsAllowed(listening.connectionsInAll),
                                          .bytesInAll = listening.bytesInAll}),
              .deadline = listening.requestDeadline,
              .answerBytes = std::min(backend.largestBody() + ANSWER_HEAD_BYTES, listening.bytesInAll / ANSWER_SHARE),
              .spool = Spool(listening.uploadFolder, listening.uploadBytes)},
          _acceptor(_shared.io),
          _arriving(asio::make_strand(_shared.io)),
          _acceptAgain(_arriving),
          _arrivals(static_cast<std::size_t>(connectionsAllowed(listening.connectionsInAll))) {
        // The requests that an address has in hand are those that wait for a worker or are being answered.
        backend.countInHand([this](const std::string& address) { return _shared.workers.asking(address); });
        // Of addresses level at the workers and the database, a phone goes before a burst's newcomers.
        const auto holding = [this](const std::string& address) { return _shared.limits.connectionsOf(address); };
        _shared.workers.countHolding(holding);
        backend.countHolding(holding);
        listen(listening);
        accept();
        for (int made = 0; made < IO_THREADS; ++made) {
            _threads.emplace_back([this] {
                ignoreBrokenPipes();
                _shared.io.run();
            });
        }
        _threads.emplace_back([this] {
            ignoreBrokenPipes();
            // Woken, it goes before the crowd's threads that run their whole slices: it carries little.
            takeShortSlices();
            _shared.firstCalls.run();
        });
    }

    ~Serving() {
        _shared.io.stop();
        _shared.firstCalls.stop();
        for (std::thread& thread : _threads) thread.join();
        // The answers and handshakes under way are left to be dropped with the connections that wait for them.
        _shared.workers.stop();
        // The calls that wait for room in the database's journal go with them, before what they would be posted to.
        _shared.backend.forgetWaitingForRoom();
        _shared.handshakes.stop();
        _shared.backend.countInHand({});
        _shared.backend.countHolding({});
    }

    int port() const { return _acceptor.local_endpoint().port(); }

private:
    void listen(const Listening& listening) {
        error_code unresolved;
        tcp::resolver resolver(_shared.io);
        const auto places = resolver.resolve(listening.host, std::to_string(listening.port),
                                             tcp::resolver::passive | tcp::resolver::numeric_service, unresolved);
        for (const auto& place : places) {
            try {
                tcp::acceptor acceptor(_shared.io, place.endpoint().protocol());
                acceptor.set_option(tcp::acceptor::reuse_address(true));
                acceptor.bind(place.endpoint());
                acceptor.listen(asio::socket_base::max_listen_connections);
                // An accept finds that none waits rather than waiting for one.
                acceptor.non_blocking(true);
                _acceptor = std::move(acceptor);
                return;
            } catch (const boost::system::system_error&) {
                // The next place, if there is one.
            }
        }
        throw IoError(fmt::format("cannot listen on {}, port {}", listening.host, listening.port));
    }

    /// Waits for the next connection, on the arrivals' strand, as do all that take them and open them.
    void accept() {
        _isAccepting = true;
        // Each connection on a strand of its own.
        _acceptor.async_accept(asio::make_strand(_shared.io),
                               asio::bind_executor(_arriving, [this](error_code error, tcp::socket socket) {
                                   if (error == asio::error::operation_aborted) return;
                                   if (error) {
                                       // Out of descriptors, say: it waits for some to be closed.
                                       _acceptAgain.expires_after(ACCEPT_AGAIN_AFTER);
                                       return _acceptAgain.async_wait([this](error_code waited) {
                                           if (!waited) accept();
                                       });
                                   }
                                   _isAccepting = false;
                                   arrive(std::move(socket));
                                   // The system's queue is first come, first served: what waits there is taken now,
                                   // as far as there is room (see `Arrivals`), some at a time.
                                   for (int taken = 1; taken < ACCEPT_AT_ONCE && !_arrivals.isFull(); ++taken) {
                                       tcp::socket next(asio::make_strand(_shared.io));
                                       if (error_code none; _acceptor.accept(next, none), none) break;
                                       arrive(std::move(next));
                                   }
                                   // Those that come while some are still to be opened wait for that turn.
                                   if (!_isOpeningLater) return openArrivals();
                                   if (!_arrivals.isFull()) accept();
                               }));
    }

    void arrive(tcp::socket socket) {
        error_code gone;
        std::string address = callerAddress(socket.remote_endpoint(gone).address());
        // Its client has gone already.
        if (!gone) _arrivals.add(std::move(address), std::move(socket));
    }

    /// Opens some of the connections that have arrived, an address at a time, and the others at the next turns of the
    /// event loop, so that those behind them in it are not held up by a crowd's; waits for more once there is room.
    void openArrivals() {
        for (int opened = 0; opened < OPEN_AT_ONCE; ++opened) {
            auto arrival = _arrivals.next();
            if (!arrival) break;
            take(std::move(arrival->socket), std::move(arrival->address));
        }
        if (_arrivals.size() > 0 && !_isOpeningLater) {
            _isOpeningLater = true;
            asio::post(_arriving, [this] {
                _isOpeningLater = false;
                openArrivals();
            });
        }
        if (!_isAccepting && !_arrivals.isFull()) accept();
    }

    void take(tcp::socket socket, std::string address) {
        error_code gone;
        // Its client has gone already.
        if (socket.set_option(tcp::no_delay(true), gone)) return;
        const bool isFirst = isFirstCall(address);
        if (isFirst) {
            socket = serving::movedTo(socket, asio::make_strand(_shared.firstCalls), gone);
            if (gone) return;
            ++_shared.onFirstCalls;
        }
        if (_tls) {
            open(TlsSocket(std::move(socket), *_tls), std::move(address), isFirst);
        } else {
            open(std::move(socket), std::move(address), isFirst);
        }
    }

    /// Whether the first calls' thread takes the connection: it has room, and its address has none open and is
    /// not a crowd that begins handshakes and leaves them.
    bool isFirstCall(const std::string& address) {
        if (_shared.onFirstCalls >= FIRST_CALLS_AT_ONCE || _shared.limits.connectionsOf(address) > 0) return false;
        return !_tls || _shared.handshaking.isLone(address, FairShare::Clock::now());
    }

    template <class Stream>
    void open(Stream stream, std::string address, bool isFirst) {
        const auto connection =
            std::make_shared<Connection<Stream>>(_shared, std::move(stream), std::move(address), isFirst);
        _shared.limits.admit(*connection);
        asio::post(connection->executor(), [connection] { connection->start(); });
    }

    std::optional<platform::TlsServerContext> _tls;
    Shared _shared;
    tcp::acceptor _acceptor;
    asio::strand<asio::io_context::executor_type> _arriving;
    asio::steady_timer _acceptAgain;
    /// On the strand `_arriving`, with what follows.
    Arrivals<tcp::socket> _arrivals;
    /// An accept, or the wait after one that failed, is under way.
    bool _isAccepting = false;
    /// The next turn's opening is posted.
    bool _isOpeningLater = false;
    /// The threads wait for connections to carry, whatever waits for the next.
    asio::executor_work_guard<asio::io_context::executor_type> _keepsLooping{_shared.io.get_executor()},
        _keepsTakingFirstCalls{_shared.firstCalls.get_executor()};
    std::vector<std::thread> _threads;
};

HttpServer::HttpServer(Backend& backend, const Listening& listening)
    : _serving(std::make_unique<Serving>(backend, listening)) {
    const bool isIpv6 = listening.host.find(':') != std::string::npos;
    _url = fmt::format("{}://{}:{}/", listening.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + listening.host + "]" : listening.host, _serving->port());
}

HttpServer::~HttpServer() = default;

}  // namespace server
