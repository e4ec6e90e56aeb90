#include <benchmark/benchmark.h>

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "ServerCrowds.h"
#include "game/service/Services.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/model/JsonRpcError.h"
#include "orvel/wobbix/model/Login.h"
#include "platform/host/NativeApplication.h"
#include "platform/net/HttpClient.h"
#include "support/DelayingLink.h"
#include "support/rules/TestMaster.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// A call that has not been answered in this time is lost, however far it has come: the game's own client waits 30 s
/// without a byte, but its player has given up long before.
constexpr auto CALL_DEADLINE = 10s;
/// How long a crowd has to land before the honest callers come.
constexpr auto CROWD_LANDS = 2s;

/// How a call ended; all but the first are lost.
enum class Outcome { ANSWERED, UNANSWERED, RESET, REFUSED, WRONG, UNTRIED };

constexpr std::string_view LOGIN = R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})";

/// A player's client, plain or over TLS, that sends one request at a time and never sends a lost one again.
/// - It keeps its connection from one call to the next, or opens a new one for each (`isKeptAlive`).
/// - A call has `CALL_DEADLINE` in all, unless told another, from its connection's opening to its answer's last byte.
/// - A call that fails ends its connection; the next one opens another.
/// - A call that fails by its deadline is unanswered; one that fails before, on a connection that the server ended,
///   is reset.
class Caller {
public:
    struct Answer {
        Outcome outcome;
        std::string body;
    };

    Caller(int port, const TlsClient* tls, std::string address, bool isKeptAlive,
           Clock::duration callDeadline = CALL_DEADLINE)
        : _port(port),
          _tls(tls),
          _address(std::move(address)),
          _isKeptAlive(isKeptAlive),
          _callDeadline(callDeadline) {}
    ~Caller() { drop(); }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    /// The answer, whose body is there when it came whole, of status 200 or another (refused).
    Answer call(std::string_view method, std::string_view target, std::string_view body) {
        const auto deadline = Clock::now() + _callDeadline;
        Answer answer = exchange(method, target, body, deadline);
        const bool cameWhole = answer.outcome == Outcome::ANSWERED || answer.outcome == Outcome::REFUSED;
        if (!cameWhole || !_isKeptAlive || _isClosing) drop();
        return answer;
    }

    /// The first call of a player, whose token goes with the calls after it.
    Outcome logIn() {
        Answer answer = call("POST", "/_jsonrpc/account", LOGIN);
        if (answer.outcome != Outcome::ANSWERED) return answer.outcome;
        const Json reply = Json::parse(answer.body, nullptr, false);
        const Json::json_pointer token("/result/accessToken");
        if (reply.is_discarded() || !reply.contains(token) || !reply[token].is_string()) return Outcome::REFUSED;
        _token = reply[token].get<std::string>();
        _authorization = "Authorization: OAuth " + _token + "\r\n";
        return Outcome::ANSWERED;
    }

    const std::string& token() const { return _token; }

    /// Stores `record` and reads it back.
    Outcome storeAndReadBack(const std::string& record) {
        const Answer key = call("POST", "/_rest/appData", record);
        if (key.outcome != Outcome::ANSWERED) return key.outcome;
        const Answer stored = call("GET", "/_rest/appData?key=" + key.body, "");
        if (stored.outcome != Outcome::ANSWERED) return stored.outcome;
        return stored.body == record ? Outcome::ANSWERED : Outcome::WRONG;
    }

private:
    bool isOpen() const { return _socket >= 0; }

    static Outcome failure(Clock::time_point deadline) {
        return Clock::now() + 50ms >= deadline ? Outcome::UNANSWERED : Outcome::RESET;
    }

    Answer exchange(std::string_view method, std::string_view target, std::string_view body,
                    Clock::time_point deadline) {
        if (!isOpen() && !open(deadline)) return {failure(deadline)};
        std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n{}\r\n", method, target,
                                          body.size(), _authorization);
        request += body;
        if (!send(request, deadline)) return {failure(deadline)};
        std::size_t headEnd = 0;
        while ((headEnd = _received.find("\r\n\r\n")) == std::string::npos) {
            if (!readMore(deadline)) return {failure(deadline)};
        }
        std::string head = _received.substr(0, headEnd);
        std::ranges::transform(head, head.begin(), [](unsigned char sign) { return std::tolower(sign); });
        const std::size_t length = head.find("\r\ncontent-length:");
        _isClosing = length == std::string::npos || head.find("\r\nconnection: close") != std::string::npos;
        if (length == std::string::npos) return {Outcome::REFUSED};
        const std::size_t size = std::stoul(head.substr(length + 17));
        while (_received.size() < headEnd + 4 + size) {
            if (!readMore(deadline)) return {failure(deadline)};
        }
        Answer answer{head.starts_with("http/1.1 200 ") ? Outcome::ANSWERED : Outcome::REFUSED,
                      _received.substr(headEnd + 4, size)};
        _received.erase(0, headEnd + 4 + size);
        return answer;
    }

    bool open(Clock::time_point deadline) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in place{.sin_family = AF_INET};
        inet_pton(AF_INET, _address.c_str(), &place.sin_addr);
        const int yes = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // The wait for sending bounds the connecting too.
        if (bind(_socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 || !waitUntil(deadline)) {
            drop();
            return false;
        }
        place.sin_port = htons(_port);
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) {
            drop();
            return false;
        }
        if (!_tls) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        _secured = _tls->open(_socket, std::max(left, 1ms)).release();
        if (!_secured) drop();
        return isOpen();
    }

    void drop() {
        SSL_free(_secured);
        _secured = nullptr;
        if (_socket >= 0) close(_socket);
        _socket = -1;
        _received.clear();
        _isClosing = false;
    }

    /// Each wait of the connection ends by `deadline`; false once it has passed.
    bool waitUntil(Clock::time_point deadline) const {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const timeval waiting{.tv_sec = left / 1'000'000, .tv_usec = left % 1'000'000};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        return true;
    }

    bool send(std::string_view bytes, Clock::time_point deadline) {
        constexpr std::size_t PIECE = 64 << 10;
        while (!bytes.empty()) {
            if (!waitUntil(deadline)) return false;
            const std::size_t size = std::min(PIECE, bytes.size());
            const long sent = _secured ? SSL_write(_secured, bytes.data(), static_cast<int>(size))
                                       : ::send(_socket, bytes.data(), size, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    bool readMore(Clock::time_point deadline) {
        if (!waitUntil(deadline)) return false;
        char bytes[64 << 10];
        const long size = _secured ? SSL_read(_secured, bytes, sizeof bytes) : recv(_socket, bytes, sizeof bytes, 0);
        if (size <= 0) return false;
        _received.append(bytes, size);
        return true;
    }

    int _port;
    const TlsClient* _tls;
    std::string _address;
    bool _isKeptAlive;
    Clock::duration _callDeadline;
    int _socket = -1;
    SSL* _secured = nullptr;
    std::string _token, _authorization;
    std::string _received;
    /// The server said that it ends the connection after this answer.
    bool _isClosing = false;
};

/// A row's calls: how each ended, and how long each that was tried took, in milliseconds.
class Tally {
public:
    void add(Clock::duration took, Outcome outcome) {
        const std::scoped_lock locked(_lock);
        ++_outcomes[static_cast<std::size_t>(outcome)];
        if (outcome != Outcome::UNTRIED) _took.push_back(std::chrono::duration<double, std::milli>(took).count());
    }

    /// Counters: the calls, those lost and how, and the latencies of those tried (median, 99th percentile, most).
    void report(benchmark::State& state) {
        const std::scoped_lock locked(_lock);
        std::ranges::sort(_took);
        const auto percentile = [&](double share) {
            return _took.empty() ? 0
                                 : _took[std::min(_took.size() - 1, static_cast<std::size_t>(share * _took.size()))];
        };
        const auto count = [&](Outcome outcome) { return _outcomes[static_cast<std::size_t>(outcome)]; };
        int calls = 0;
        for (const int each : _outcomes) calls += each;
        state.counters["calls"] = calls;
        state.counters["lost"] = calls - count(Outcome::ANSWERED);
        state.counters["unanswered"] = count(Outcome::UNANSWERED);
        state.counters["reset"] = count(Outcome::RESET);
        state.counters["refused"] = count(Outcome::REFUSED);
        state.counters["wrong"] = count(Outcome::WRONG);
        state.counters["untried"] = count(Outcome::UNTRIED);
        state.counters["p50_ms"] = percentile(0.5);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = _took.empty() ? 0 : _took.back();
    }

private:
    std::mutex _lock;
    std::array<int, 6> _outcomes{};
    std::vector<double> _took;
};

/// A server program of its own for a row, plain or over TLS, that lets an address log in as often as a row does.
struct Stage {
    std::string options() const {
        std::string options = "--logins-an-hour 100000";
        if (!certificate.empty()) options += fmt::format(" --cert '{0}' --key '{0}'", certificate.string());
        return options;
    }

    explicit Stage(bool isTls)
        : certificate(isTls ? TlsServerProcess::certified(files) : FilePath()),
          server(files.path() / "server.db", options(), serverProgram()),
          tls(isTls ? &client : nullptr) {}

    TemporaryDirectory files;
    /// The server's certificate and key, which name localhost; none for plain HTTP.
    FilePath certificate;
    ServerProcess server;
    int port = portOf(server.url);
    TlsClient client;
    /// The client's TLS, or none for plain HTTP.
    const TlsClient* tls;
};

/// The request that asks for a block of `bytes`, 4 MB unless told, which a player from 127.0.4.1 has stored, for the
/// crowds that read it.
std::string askForABlock(const Stage& stage, std::size_t bytes = 4 << 20) {
    Caller storer(stage.port, stage.tls, "127.0.4.1", true);
    if (storer.logIn() != Outcome::ANSWERED) throw platform::Error("The storer's login was refused");
    const auto key = storer.call("POST", "/_rest/appData", std::string(bytes, 'x'));
    if (key.outcome != Outcome::ANSWERED) throw platform::Error("The block was refused");
    return fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: OAuth {}\r\n\r\n", key.body,
                       storer.token());
}

/// The busy address of the other benchmarks, as a crowd: 32 players behind 127.0.0.1, each on its own keep-alive
/// connection, storing 20 kB and reading it back without a pause until the crowd ends.
class BusyPlayers : public Crowd {
public:
    static constexpr int PLAYERS = 32;

    explicit BusyPlayers(const Stage& stage) {
        for (int made = 0; made < PLAYERS; ++made) {
            _players.emplace_back([this, &stage, made] {
                Caller player(stage.port, stage.tls, "127.0.0.1", true);
                for (bool isLoggedIn = false; !_isEnding && !isLoggedIn;)
                    isLoggedIn = player.logIn() == Outcome::ANSWERED;
                for (int count = 0; !_isEnding;)
                    player.storeAndReadBack(std::string(20'000, 'x') + fmt::format("{}.{}", made, ++count));
            });
        }
    }
    ~BusyPlayers() {
        stop();
        for (std::thread& player : _players) player.join();
    }

private:
    std::vector<std::thread> _players;
};

/// The crowds of the other benchmarks, each beside the honest callers on the server of its kind.
struct CrowdKind {
    std::string_view name;
    bool isTls;
    /// None for the honest callers alone.
    std::shared_ptr<Crowd> (*make)(const Stage&);
};

const CrowdKind CROWDS[] = {
    {"alone", false, nullptr},
    {"slowClients", false,
     [](const Stage& stage) -> std::shared_ptr<Crowd> { return std::make_shared<SlowCrowd>(stage.port); }},
    {"largeReaders", false,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<LargeReaders>(stage.port, 400, 40, askForABlock(stage));
     }},
    {"burst", false,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<SlowReaders>(stage.port, 200, 20, false, askForABlock(stage));
     }},
    {"busyAddress", false,
     [](const Stage& stage) -> std::shared_ptr<Crowd> { return std::make_shared<BusyPlayers>(stage); }},
    {"idleKeepAlives", false,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<IdleKeepAlives>(stage.port, 4000, 400, askForABlock(stage, 1 << 10));
     }},
    {"alone", true, nullptr},
    {"slowHandshakes", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<SlowHandshakes>(stage.client.context(), stage.port, 1000, 100, 100ms);
     }},
    {"tlsTrickle", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> { return std::make_shared<TlsCrowd>(stage.port, 5000, 400); }},
    {"retriedHellos", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<RetriedHellos>(stage.port, 5000, 400);
     }},
    {"handshakeLoops", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<HandshakeLoops>(stage.client, stage.port, 50);
     }},
    {"busyAddress", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> { return std::make_shared<BusyPlayers>(stage); }},
    {"idleKeepAlives", true,
     [](const Stage& stage) -> std::shared_ptr<Crowd> {
         return std::make_shared<TlsIdleKeepAlives>(stage.port, 4000, 400, askForABlock(stage, 1 << 10));
     }},
};

/// A row's server and crowd, once the crowd has landed, and what the crowd held and opened again at the end. The calls
/// are given the crowd too (null for none), when they take it.
template <class Calls>
void besideCrowd(benchmark::State& state, const CrowdKind& kind, Calls calls) {
    openAllDescriptors();
    try {
        const Stage stage(kind.isTls);
        const double idle = residentMegabytes(stage.server.id());
        const std::shared_ptr<Crowd> crowd = kind.make ? kind.make(stage) : nullptr;
        if (crowd) std::this_thread::sleep_for(CROWD_LANDS);
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = Clock::now();
            bool goesOn = false;
            if constexpr (std::is_invocable_v<Calls, const Stage&, const Crowd*>) {
                goesOn = calls(stage, crowd.get());
            } else {
                goesOn = calls(stage);
            }
            if (!goesOn) break;
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["held"] = crowd ? crowd->held() : 0;
        state.counters["reopened"] = crowd ? crowd->reopened() : 0;
        state.counters["idle_MB"] = idle;
        state.counters["end_MB"] = residentMegabytes(stage.server.id());
        state.counters["peak_MB"] = peakMegabytes(stage.server.id());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// An upload row tries no more uploads once this many in a row have gone unanswered, or once it has taken this long (50
/// uploads of 6 s each), and counts those that it has not tried as lost: a server that has stopped answering costs a
/// row some 30 s, not every upload's deadline.
constexpr int UNANSWERED_IN_A_ROW = 3;
constexpr auto UPLOADS_WITHIN = 300s;

/// A player from 127.0.5.1 who logs in and then stores `uploads` blocks of `bytes` with `POST /_rest/appData`, one
/// after another, reading each back with a GET and comparing it byte for byte; on one keep-alive connection, or each
/// call on a new one. A call of the counters is a block stored and read back, and its time is both calls'.
void honestUploads(benchmark::State& state, const CrowdKind& kind, bool isKeptAlive, std::size_t bytes, int uploads) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Caller player(stage.port, stage.tls, "127.0.5.1", isKeptAlive);
        if (player.logIn() != Outcome::ANSWERED) {
            state.SkipWithError("The login was refused");
            return false;
        }
        std::string record(bytes, '\0');
        std::ranges::generate(record, std::mt19937(static_cast<unsigned>(bytes)));
        Tally tally;
        const auto start = Clock::now();
        int unanswered = 0;
        for (int made = 0; made < uploads; ++made) {
            if (unanswered == UNANSWERED_IN_A_ROW || Clock::now() - start > UPLOADS_WITHIN) {
                tally.add({}, Outcome::UNTRIED);
                continue;
            }
            // Each block differs from the last in its first bytes, so that an old one read back is wrong.
            const std::string mark = fmt::format("{:8}", made);
            std::ranges::copy(mark.substr(0, std::min(mark.size(), bytes)), record.begin());
            const auto sent = Clock::now();
            const Outcome outcome = player.storeAndReadBack(record);
            tally.add(Clock::now() - sent, outcome);
            unanswered = outcome == Outcome::UNANSWERED ? unanswered + 1 : 0;
        }
        tally.report(state);
        return true;
    });
}

/// How many players pause behind one address, and for how long they call.
constexpr int PAUSING_PLAYERS = 128;
constexpr auto PAUSES_FOR = 20s;

/// `PAUSING_PLAYERS` players behind one address, 127.0.6.1, each on its own keep-alive connection: each logs in, then
/// stores 20 kB and reads it back, over and over, pausing for 0.5 to 5 s before each call, for `PAUSES_FOR`. A call
/// of the counters is one request, the login's included.
void honestPauses(benchmark::State& state, const CrowdKind& kind) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Tally tally;
        const auto until = Clock::now() + PAUSES_FOR;
        std::vector<std::thread> players;
        for (int made = 0; made < PAUSING_PLAYERS; ++made) {
            players.emplace_back([&, made] {
                std::mt19937 random(made);
                std::uniform_int_distribution<int> pause(500, 5000);
                Caller player(stage.port, stage.tls, "127.0.6.1", true);
                bool isLoggedIn = false;
                std::string record, key;
                for (int count = 0;;) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                    if (Clock::now() >= until) break;
                    const auto sent = Clock::now();
                    Outcome outcome{};
                    if (!isLoggedIn) {
                        outcome = player.logIn();
                        isLoggedIn = outcome == Outcome::ANSWERED;
                    } else if (key.empty()) {
                        record = std::string(20'000, 'x') + fmt::format("{}.{}", made, ++count);
                        const Caller::Answer answer = player.call("POST", "/_rest/appData", record);
                        outcome = answer.outcome;
                        if (outcome == Outcome::ANSWERED) key = answer.body;
                    } else {
                        const Caller::Answer answer = player.call("GET", "/_rest/appData?key=" + key, "");
                        outcome = answer.outcome != Outcome::ANSWERED || answer.body == record ? answer.outcome
                                                                                               : Outcome::WRONG;
                        key.clear();
                    }
                    tally.add(Clock::now() - sent, outcome);
                }
            });
        }
        for (std::thread& player : players) player.join();
        tally.report(state);
        return true;
    });
}

/// A slow phone's link: what it carries each way, and the block that a player stores and reads back over it.
struct SlowLink {
    std::string_view name;
    std::size_t bytesPerSecond, bytes;
};
constexpr SlowLink SLOW_LINKS[] = {
    {"4MB/64kBps", 64 << 10, 4 << 20}, {"2MB/32kBps", 32 << 10, 2 << 20}, {"512kB/16kBps", 16 << 10, 512 << 10}};
/// Players of a slow links' row, side by side, each on a link of its own.
constexpr int SLOW_LINK_PLAYERS = 4;

/// `SLOW_LINK_PLAYERS` players, each from 127.0.5.1 through a link of its own that holds each piece 100 to 300 ms and
/// carries `link.bytesPerSecond` each way: each logs in, stores one block and reads it back, byte for byte, on one
/// keep-alive connection. Each call has twice the time that the block takes to go over the link, and 10 s more. A call
/// of the counters is the login, or a block stored and read back.
void honestSlowLinks(benchmark::State& state, const CrowdKind& kind, const SlowLink& link) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Tally tally;
        const auto takes = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(link.bytes) / static_cast<double>(link.bytesPerSecond)));
        std::vector<std::thread> players;
        for (int made = 0; made < SLOW_LINK_PLAYERS; ++made) {
            players.emplace_back([&, made] {
                const platform::DelayingLink slow(stage.port, link.bytesPerSecond, made + 1);
                Caller player(slow.port(), stage.tls, "127.0.5.1", true, 2 * takes + CALL_DEADLINE);
                auto sent = Clock::now();
                const Outcome login = player.logIn();
                tally.add(Clock::now() - sent, login);
                if (login != Outcome::ANSWERED) return tally.add({}, Outcome::UNTRIED);
                std::string record(link.bytes, '\0');
                std::ranges::generate(record, std::mt19937(made));
                sent = Clock::now();
                const Outcome outcome = player.storeAndReadBack(record);
                tally.add(Clock::now() - sent, outcome);
            });
        }
        for (std::thread& player : players) player.join();
        tally.report(state);
        return true;
    });
}

/// Installs that log in, one after another, and how long a crowd has to settle before them.
constexpr int FRESH_INSTALLS = 128;
constexpr auto SETTLES_WITHIN = 60s;

/// Waits until what the crowd holds has not grown for a second, as a crowd whose members have all been answered and
/// stay idle, or for `SETTLES_WITHIN`.
void waitToSettle(const Crowd& crowd) {
    const auto until = Clock::now() + SETTLES_WITHIN;
    for (int held = -1; crowd.held() > held && Clock::now() < until;) {
        held = crowd.held();
        std::this_thread::sleep_for(1s);
    }
}

/// What a login that has neither succeeded nor failed in its time counts as.
constexpr std::string_view NOT_ENDED = "not ended";

/// One launch of the game on an empty data directory of its own, with its services and its own HTTP client, which
/// talks to the server at `url` and trusts `certificate` where one is given.
class FreshInstall {
public:
    FreshInstall(const FilePath& directory, const std::string& url, const FilePath& certificate) {
        single<Disk>().dataDirectory = directory;
        single<Disk>().flushes = false;
        NativeApplication::current().options.serverUrl = url;
        if (!certificate.empty()) HttpClient::current().trustedCertificates = certificate;
        game::useTestMaster();
        game::Services::init({.id = "Velquin"});
    }

    /// The platform client's own login: new tokens, then the player. Empty when it succeeds, or else the client's
    /// error. Frames run until it has ended, or for `CALL_DEADLINE` and the client's own stall time more.
    std::optional<std::string> logIn() {
        const orvel::Future<orvel::Person> login = orvel::$w()->connect();
        for (const auto until = Clock::now() + CALL_DEADLINE + 30s; !login.isCompleted() && Clock::now() < until;)
            _runtime.advanceFrame();
        if (!login.isCompleted()) return std::string(NOT_ENDED);
        if (!login.isFailed()) return std::nullopt;
        const auto* refusal = login.failure().as<orvel::JsonRpcError>();
        if (!refusal) return login.failure().message();
        // An error of the transport comes as an internal one, with the transport's own message as its data.
        const orvel::Json& data = refusal->data();
        return fmt::format("{} {}{}", refusal->code(), refusal->message(),
                           data.is_null() ? "" : ": " + (data.is_string() ? data.get<std::string>() : data.dump()));
    }

private:
    Runtime _runtime;
};

/// `FRESH_INSTALLS` installs of the game, one after another, once the crowd has settled: each starts on an empty data
/// directory and logs in with the platform client's own login (`Wobbix::connect`) through the game's HTTP client, which
/// sends a call that got no answer at all once more, from 127.0.0.1, and ends. A call of the counters is a login, its
/// time from the start of the install's login to its end; one that fails counts as reset, or as unanswered when it has
/// not ended in its time, and the label gives each error that the client met, and how often.
void honestLogins(benchmark::State& state, const CrowdKind& kind) {
    besideCrowd(state, kind, [&](const Stage& stage, const Crowd* crowd) {
        if (crowd) waitToSettle(*crowd);
        state.counters["settled"] = crowd ? crowd->held() : 0;
        // The certificate names localhost, which the client resolves by itself.
        const std::string url = kind.isTls ? fmt::format("https://localhost:{}/", stage.port)
                                           : fmt::format("http://127.0.0.1:{}/", stage.port);
        Tally tally;
        std::map<std::string, int> errors;
        for (int made = 0; made < FRESH_INSTALLS; ++made) {
            FreshInstall install(stage.files.path() / fmt::format("install{}", made), url, stage.certificate);
            const auto sent = Clock::now();
            const std::optional<std::string> error = install.logIn();
            tally.add(Clock::now() - sent, !error                ? Outcome::ANSWERED
                                           : *error == NOT_ENDED ? Outcome::UNANSWERED
                                                                 : Outcome::RESET);
            if (error) ++errors[*error];
        }
        tally.report(state);
        std::string label;
        for (const auto& [error, count] : errors)
            label += fmt::format("{}{} × {}", label.empty() ? "" : "; ", count, error);
        state.SetLabel(label);
        return true;
    });
}

struct Size {
    std::string_view name;
    std::size_t bytes;
};
constexpr Size SIZES[] = {
    {"1kB", 1 << 10}, {"64kB", 64 << 10}, {"256kB", 256 << 10}, {"1MB", 1 << 20}, {"4MB", 4 << 20}};
/// Uploads of each size that a row makes: enough over TLS to meet a fault that takes one upload in a few dozen.
constexpr int TLS_UPLOADS = 50, PLAIN_UPLOADS = 20;

/// Each row is named for what it varies: `honestUploads/tls/kept/256kB/alone`, `honestPauses/plain/burst`,
/// `honestLogins/tls/idleKeepAlives`, `honestSlowLinks/tls/4MB/64kBps` (alone).
[[maybe_unused]] const bool ARE_REGISTERED = [] {
    for (const CrowdKind& kind : CROWDS) {
        const std::string_view transport = kind.isTls ? "tls" : "plain";
        for (const bool isKeptAlive : {true, false}) {
            for (const Size& size : SIZES) {
                const std::string name = fmt::format("honestUploads/{}/{}/{}/{}", transport,
                                                     isKeptAlive ? "kept" : "fresh", size.name, kind.name);
                benchmark::RegisterBenchmark(name.c_str(),
                                             [&kind, isKeptAlive, size](benchmark::State& state) {
                                                 honestUploads(state, kind, isKeptAlive, size.bytes,
                                                               kind.isTls ? TLS_UPLOADS : PLAIN_UPLOADS);
                                             })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kSecond);
            }
        }
        benchmark::RegisterBenchmark(fmt::format("honestPauses/{}/{}", transport, kind.name).c_str(),
                                     [&kind](benchmark::State& state) { honestPauses(state, kind); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(fmt::format("honestLogins/{}/{}", transport, kind.name).c_str(),
                                     [&kind](benchmark::State& state) { honestLogins(state, kind); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        if (kind.make) continue;
        for (const SlowLink& link : SLOW_LINKS) {
            benchmark::RegisterBenchmark(
                fmt::format("honestSlowLinks/{}/{}", transport, link.name).c_str(),
                [&kind, &link](benchmark::State& state) { honestSlowLinks(state, kind, link); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace server
