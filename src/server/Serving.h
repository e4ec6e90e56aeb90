#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

#include "platform/io/Zlib.h"
#include "server/Backend.h"
#include "server/ConnectionLimits.h"
#include "server/FairPool.h"
#include "server/FairShare.h"
#include "server/Handshaking.h"
#include "server/Spool.h"
#include "server/SpooledAnswer.h"
#include "server/TlsSocket.h"

/// What the connections of `HttpServer` share: their threads, their bounds, and how a request becomes an answer.
namespace server::serving {

namespace http = boost::beast::http;

/// A head's lines together. The body is bounded by `Backend::largestBody`.
constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;
/// What an answer may come to besides a body: a stored block is at most a body long.
constexpr std::size_t ANSWER_HEAD_BYTES = 64 << 10;
/// Threads that carry the connections: they read, write and keep deadlines, and never wait.
constexpr int IO_THREADS = 2;
/// Connections at most that the first calls' thread carries at once (see `Shared::firstCalls`).
constexpr int FIRST_CALLS_AT_ONCE = 16;
/// Of those, the keep-alive connections at most that stay there once answered, each its address's only one (a phone's),
/// so that its later calls wait behind no crowd's turns of the event loop either: beside 1,000 TLS writers from 50
/// addresses a player's store waited up to 100 ms there to be read. The others are kept for first calls.
constexpr int KEPT_ON_FIRST_CALLS = FIRST_CALLS_AT_ONCE / 2;
/// An answer past this goes from the event loop's threads: a crowd's block, not a phone's first answer.
constexpr std::size_t FIRST_ANSWER_BYTES = 64 << 10;
/// The backend answers one call at a time; the others parse and write JSON meanwhile.
constexpr int WORKERS = 4;
/// Workers besides, for the calls of addresses whose calls lately were small: a player's record read or stored waits
/// for no crowd's large blocks to be made. Two, so that two such calls that come together wait at the database behind
/// the same large turn: with one, the second waited for the first to end, and then for a turn of its own, some 30 ms
/// each beside 4 MB stores.
constexpr int LIGHT_WORKERS = 2;
/// Of the `WORKERS`, those at most that take calls that may wait at the database's lock (`Backend::mayTakeTheLock`), so
/// that one is free for the calls that do not: while the journal's copy on a busy disk kept every store out for up to
/// a second, all six waited there, and the reads and calls of no database of every caller waited for a worker. The
/// light workers take small calls of any kind: bounded too, a player's store waited behind 1,000 uploads' stores.
constexpr int LOCK_TAKERS_AT_ONCE = 3;
/// An answer being made counts as the largest, or as this share of the bytes in all when that is less, so that the
/// workers' answers together never take more than half of them.
constexpr std::size_t ANSWER_SHARE = 2 * (WORKERS + LIGHT_WORKERS);
/// Threads that do the arithmetic of TLS handshakes, a few milliseconds each, apart from those that carry the rest;
/// six, so that a caller's first handshake waits behind fewer of those of a crowd that lands with it.
constexpr int HANDSHAKERS = 6;
/// Handshakers for a phone's handshakes (`Handshaking::isLone`), which run at the process's priority, while the others
/// take the rest below it: as a crowd lands, its thousand handshakes share the processor with the answers and a phone's
/// handshakes.
constexpr int LONE_HANDSHAKERS = 2;
/// Steps of niceness by which the other handshakers run below the rest of the server.
constexpr int HANDSHAKERS_LOWERED = 5;
/// Handshakers' shares closer than this stand level: some handshakes' arithmetic.
constexpr FairShare::Seconds HANDSHAKES_LEVEL{0.02};
/// Of level handshakes the latest goes first: as 1,000 new addresses land at once, their handshakes take seconds on
/// two cores, and in the order of their coming a phone that came behind them waited 3.4 s for them all.
constexpr FairShare::Order HANDSHAKES_ORDER = FairShare::Order::LATEST_FIRST;

/// A request's body past this is large: a block that a crowd stores, not a player's record.
constexpr std::size_t LARGE_BODY_BYTES = 1 << 20;
/// Large bodies that the workers read whole at once. Each read waits on the disk, so that more at once bring them in
/// little sooner but hold a body each: as a crowd's uploads of 4 MB end together, four workers held 16 MB.
constexpr std::ptrdiff_t LARGE_BODIES_AT_ONCE = 2;

/// A worker's turn among those that read a large body, from its read until the body has gone.
class LargeBodyTurn {
public:
    explicit LargeBodyTurn(std::counting_semaphore<LARGE_BODIES_AT_ONCE>& turns) : _turns(turns) { _turns.acquire(); }
    ~LargeBodyTurn() { _turns.release(); }
    LargeBodyTurn(const LargeBodyTurn&) = delete;
    LargeBodyTurn& operator=(const LargeBodyTurn&) = delete;

private:
    std::counting_semaphore<LARGE_BODIES_AT_ONCE>& _turns;
};

using Response = http::response<SpooledAnswer>;

/// The system's socket that `socket` held, carried by the threads of `executor` from now on; `failed` says why not.
inline tcp::socket movedTo(tcp::socket& socket, const asio::any_io_executor& executor, error_code& failed) {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    const bool isV6 = getsockname(socket.native_handle(), reinterpret_cast<sockaddr*>(&local), &size) == 0 &&
                      local.ss_family == AF_INET6;
    const tcp::socket::native_handle_type handle = socket.release(failed);
    tcp::socket moved(executor);
    if (!failed && moved.assign(isV6 ? tcp::v6() : tcp::v4(), handle, failed)) ::close(handle);
    return moved;
}

/// Seconds after which a caller whose answer the server had no room for may ask again: the answers that filled it go
/// as fast as their readers take them.
constexpr std::string_view RETRY_AFTER = "10";

/// What every connection shares.
struct Shared {
    Backend& backend;
    Handshaking handshaking;
    ConnectionLimits limits;
    std::chrono::milliseconds deadline;
    /// What an answer being made counts for.
    std::size_t answerBytes;
    /// Where the bodies wait while they come.
    Spool spool;
    std::counting_semaphore<LARGE_BODIES_AT_ONCE> largeBodies{LARGE_BODIES_AT_ONCE};
    asio::io_context io{IO_THREADS};
    /// The connections that `firstCalls` carries now.
    std::atomic<int> onFirstCalls = 0;
    /// Of those, the connections kept there once answered (`KEPT_ON_FIRST_CALLS`).
    std::atomic<int> keptOnFirstCalls = 0;
    /// The thread of a phone's first call: it carries the connections of addresses with none open, while it has
    /// room, until their first answer has gone (a few phones' after it, `KEPT_ON_FIRST_CALLS`), so that the handshake
    /// and the call wait behind no crowd's turns of the event loop, some ten of them a call (each 3 to 30 ms beside the
    /// day's mix on two cores); a large body or answer goes from the event loop. The event loop takes the connections
    /// as they arrive, so that a landing crowd's opening leaves it free.
    asio::io_context firstCalls{1};
    /// An address that has used clearly least goes first: a phone's call beside a crowd of small calls that fill them.
    FairPool workers{WORKERS,
                     FairShare::MOST_CALLERS,
                     FairShare::LEVEL,
                     LIGHT_WORKERS,
                     0,
                     {},
                     FairShare::Order::FIRST_COME,
                     FairShare::Lightest::GOES_FIRST,
                     LOCK_TAKERS_AT_ONCE};
    /// Shared by address as the workers are, among the callers that `handshaking` counts; a handshake whose hello the
    /// server has answered goes on before those that begin.
    FairPool handshakes{
        HANDSHAKERS,
        FairShare::MOST_CALLERS,
        HANDSHAKES_LEVEL,
        LONE_HANDSHAKERS,
        HANDSHAKERS_LOWERED,
        [this](const std::string& address) { return handshaking.isLone(address, FairShare::Clock::now()); },
        HANDSHAKES_ORDER};
};

/// The body as its client had it before it compressed it; the status of the refusal otherwise.
inline std::optional<http::status> decode(std::string_view encoding, Bytes& body, std::size_t largest) {
    if (encoding.empty() || encoding == "identity") return std::nullopt;
    if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate")
        return http::status::unsupported_media_type;
    try {
        std::optional<Bytes> plain = gzipOrZlibUncompress(body, "the body", largest);
        if (!plain) return http::status::payload_too_large;
        body = std::move(*plain);
        return std::nullopt;
    } catch (const FormatError&) {
        return http::status::bad_request;
    }
}

/// What a client is told of a request that cannot be read; none when its connection failed or it ended it.
inline std::optional<http::status> refusalOf(error_code error) {
    if (error == http::error::body_limit) return http::status::payload_too_large;
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return http::status::request_header_fields_too_large;
    const bool isMalformed = error.category() == http::make_error_code(http::error::bad_target).category() &&
                             error != http::error::end_of_stream && error != http::error::partial_message;
    return isMalformed ? std::optional(http::status::bad_request) : std::nullopt;
}

/// The backend answers all that it is asked; only what it cannot help (memory) ends in a bare 500. None where the call
/// waits for room in the database's journal or for its turn at its lock, as `waiting` tells.
inline std::optional<HttpResponse> answerOf(Backend& backend, const HttpRequest& request, const std::string& address,
                                            const Backend::Waiting& waiting) try {
    return backend.answerOrWait(request, address, waiting);
} catch (const std::exception&) {
    return HttpResponse{.status = 500};
}

/// A worker's answer to `request`, whose `body` comes off the disk only now, so that those that wait for a worker hold
/// little; refused where the body cannot be read back or decoded. `moved`: the request's and the answer's bytes. Where
/// the call waits for room in the database's journal or for its turn at its lock (`waits`), `body` stays as it was, to
/// be answered again once `waiting` has been called. `turn`: a large body's among those read whole, let go once the
/// body has gone.
struct BodysAnswer {
    HttpResponse response;
    std::size_t moved = 0;
    bool isRefused = false;
    bool waits = false;
};
inline BodysAnswer answerOfBody(Shared& shared, HttpRequest request, Spool::Body& body, std::string_view encoding,
                                const std::string& address, const Backend::Waiting& waiting,
                                std::optional<LargeBodyTurn>& turn) {
    std::optional<HttpResponse> refused;
    try {
        // Read, not taken, so that a call that waits keeps its body.
        request.body = body.read();
        if (const auto refusal = decode(encoding, request.body, shared.backend.largestBody()))
            refused = shared.backend.refusalBeforeReading(static_cast<int>(*refusal), MAX_HEAD_BYTES);
    } catch (const IoError&) {
        refused = shared.backend.refusalBeforeReading(500, MAX_HEAD_BYTES);
    }
    const bool isRefused = refused.has_value();
    std::optional<HttpResponse> answered =
        isRefused ? std::move(refused) : answerOf(shared.backend, request, address, waiting);
    if (!answered) return {.waits = true};
    BodysAnswer answer{std::move(*answered), 0, isRefused};
    answer.moved = request.body.size() + answer.response.body.size();
    // The request's body has done its work: it goes now, and counts no more, rather than as the answer waits for its
    // connection's thread, which a crowd whose uploads end together keeps busy.
    Bytes().swap(request.body);
    turn.reset();
    // Its file goes only now, as the system may take as long to discard its blocks as to read them.
    body = Spool::Body();
    return answer;
}

}  // namespace server::serving
