#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cctype>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "ServerCrowds.h"

// The honest callers of the server's benchmarks, the server program of a row, and how a row sets them beside a crowd.
namespace server::honest {

using Clock = std::chrono::steady_clock;

/// A call that has not been answered in this time is lost, however far it has come: the game's own client waits 30 s
/// without a byte, but its player has given up long before.
constexpr auto CALL_DEADLINE = 10s;
/// How long a crowd has to land before the honest callers come.
constexpr auto CROWD_LANDS = 2s;

/// How a call ended; all but the first are lost.
enum class Outcome { ANSWERED, UNANSWERED, RESET, REFUSED, WRONG, UNTRIED };

constexpr std::string_view LOGIN = R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})";

/// The head's line that carries the key of a write that may be sent again, by which the server does it once.
inline std::string keyLine(const std::string& key) {
    return fmt::format("Idempotency-Key: {}\r\n", key);
}

/// A key of a login as the game's client makes one: 128 random bits, in hexadecimal, of no two callers alike.
inline std::string newLoginKey() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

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

    /// The answer, whose body is there when it came whole, of status 200 or another (refused). `moreHead` holds more
    /// lines of the request's head, each ending in CRLF.
    Answer call(std::string_view method, std::string_view target, std::string_view body,
                std::string_view moreHead = {}) {
        const auto deadline = Clock::now() + _callDeadline;
        Answer answer = exchange(method, target, body, moreHead, deadline);
        const bool cameWhole = answer.outcome == Outcome::ANSWERED || answer.outcome == Outcome::REFUSED;
        if (!cameWhole || !_isKeptAlive || _isClosing) drop();
        return answer;
    }

    /// The first call of a player, whose token goes with the calls after it. It carries a key as the game's client's
    /// does, the same until its tokens have come, so that a login sent again is the same login and costs the address
    /// no other of the logins that it may make an hour.
    Outcome logIn() {
        if (_loginKey.empty()) _loginKey = newLoginKey();
        Answer answer = call("POST", "/_jsonrpc/account", LOGIN, keyLine(_loginKey));
        if (answer.outcome != Outcome::ANSWERED) return answer.outcome;
        const Json reply = Json::parse(answer.body, nullptr, false);
        const Json::json_pointer token("/result/accessToken");
        if (reply.is_discarded() || !reply.contains(token) || !reply[token].is_string()) return Outcome::REFUSED;
        _token = reply[token].get<std::string>();
        _authorization = "Authorization: OAuth " + _token + "\r\n";
        _loginKey.clear();
        return Outcome::ANSWERED;
    }

    const std::string& token() const { return _token; }
    /// Calls from now on as the player whose `token` it is, logged in elsewhere.
    void logInAs(const std::string& token) {
        _token = token;
        _authorization = "Authorization: OAuth " + _token + "\r\n";
    }

    /// Reads `record` back by its `key` when `made` is even, or else stores another of its size in its place and keeps
    /// it and the new key once answered: a player's small calls in turn.
    Outcome readBackOrStore(std::string& record, std::string& key, int made) {
        if (made % 2 == 0) {
            const Answer back = call("GET", "/_rest/appData?key=" + key, "");
            return back.outcome == Outcome::ANSWERED && back.body != record ? Outcome::WRONG : back.outcome;
        }
        // A store that was lost leaves the record that the key reads back as it was.
        std::string next = fmt::format("{:{}}", made, record.size());
        const Answer stored = call("POST", "/_rest/appData", next);
        if (stored.outcome != Outcome::ANSWERED) return stored.outcome;
        key = stored.body;
        record = std::move(next);
        return stored.outcome;
    }

    /// Stores `record` and reads it back.
    Outcome storeAndReadBack(const std::string& record) {
        const Answer key = call("POST", "/_rest/appData", record);
        if (key.outcome != Outcome::ANSWERED) return key.outcome;
        const Answer stored = call("GET", "/_rest/appData?key=" + key.body, "");
        if (stored.outcome != Outcome::ANSWERED) return stored.outcome;
        return stored.body == record ? Outcome::ANSWERED : Outcome::WRONG;
    }

private:
    bool isOpen() const { return _connection.isOpen(); }

    static Outcome failure(Clock::time_point deadline) {
        return Clock::now() + 50ms >= deadline ? Outcome::UNANSWERED : Outcome::RESET;
    }

    Answer exchange(std::string_view method, std::string_view target, std::string_view body, std::string_view moreHead,
                    Clock::time_point deadline) {
        if (!isOpen() && !open(deadline)) return {failure(deadline)};
        std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n{}{}\r\n", method, target,
                                          body.size(), _authorization, moreHead);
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
        _connection.socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in place{.sin_family = AF_INET};
        inet_pton(AF_INET, _address.c_str(), &place.sin_addr);
        const int yes = 1;
        setsockopt(_connection.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // The wait for sending bounds the connecting too.
        if (bind(_connection.socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 || !waitUntil(deadline)) {
            drop();
            return false;
        }
        place.sin_port = htons(_port);
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_connection.socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) {
            drop();
            return false;
        }
        if (!_tls) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        _connection.tls = _tls->open(_connection.socket, std::max(left, 1ms)).release();
        if (!_connection.tls) drop();
        return isOpen();
    }

    void drop() {
        _connection.drop();
        _received.clear();
        _isClosing = false;
    }

    /// Each wait of the connection ends by `deadline`; false once it has passed.
    bool waitUntil(Clock::time_point deadline) const {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const timeval waiting{.tv_sec = left / 1'000'000, .tv_usec = left % 1'000'000};
        setsockopt(_connection.socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_connection.socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        return true;
    }

    bool send(std::string_view bytes, Clock::time_point deadline) {
        constexpr std::size_t PIECE = 64 << 10;
        while (!bytes.empty()) {
            if (!waitUntil(deadline)) return false;
            const std::size_t size = std::min(PIECE, bytes.size());
            const long sent = _connection.sendSome(bytes.substr(0, size));
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    bool readMore(Clock::time_point deadline) {
        if (!waitUntil(deadline)) return false;
        char bytes[64 << 10];
        const long size = _connection.receiveSome(bytes, sizeof bytes);
        if (size <= 0) return false;
        _received.append(bytes, size);
        return true;
    }

    int _port;
    const TlsClient* _tls;
    std::string _address;
    bool _isKeptAlive;
    Clock::duration _callDeadline;
    ClientSocket _connection;
    std::string _token, _authorization;
    /// The key of the login under way, until its tokens come.
    std::string _loginKey;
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

    /// Counters: the calls, those lost and how, and the latencies of those tried (median, 99th percentile, most), each
    /// name after `prefix`.
    void report(benchmark::State& state, const std::string& prefix = "") {
        const std::scoped_lock locked(_lock);
        std::ranges::sort(_took);
        const auto percentile = [&](double share) {
            return _took.empty() ? 0
                                 : _took[std::min(_took.size() - 1, static_cast<std::size_t>(share * _took.size()))];
        };
        const auto count = [&](Outcome outcome) { return _outcomes[static_cast<std::size_t>(outcome)]; };
        int calls = 0;
        for (const int each : _outcomes) calls += each;
        state.counters[prefix + "calls"] = calls;
        state.counters[prefix + "lost"] = calls - count(Outcome::ANSWERED);
        state.counters[prefix + "unanswered"] = count(Outcome::UNANSWERED);
        state.counters[prefix + "reset"] = count(Outcome::RESET);
        state.counters[prefix + "refused"] = count(Outcome::REFUSED);
        state.counters[prefix + "wrong"] = count(Outcome::WRONG);
        state.counters[prefix + "untried"] = count(Outcome::UNTRIED);
        state.counters[prefix + "p50_ms"] = percentile(0.5);
        state.counters[prefix + "p99_ms"] = percentile(0.99);
        state.counters[prefix + "max_ms"] = _took.empty() ? 0 : _took.back();
    }

    /// Of the calls tried, those that took longer than `time`.
    int slowerThan(Clock::duration time) {
        const std::scoped_lock locked(_lock);
        const double most = std::chrono::duration<double, std::milli>(time).count();
        return static_cast<int>(std::ranges::count_if(_took, [most](double took) { return took > most; }));
    }

private:
    std::mutex _lock;
    std::array<int, 6> _outcomes{};
    std::vector<double> _took;
};

/// The game's first call as it starts, a small read: the game's record, with the versions that it must be.
constexpr std::string_view FIRST_PATH = "/_jsonrpc/applications";
constexpr std::string_view FIRST_CALL =
    R"({"jsonrpc":"2.0","id":1,"method":"getApplicationWithoutTx","params":["Velquin"]})";

/// A server program of its own for a row, plain or over TLS, that lets an address log in as often as a row does.
struct Stage {
    std::string options() const {
        std::string options = "--logins-an-hour 100000" + more;
        if (!certificate.empty()) options += fmt::format(" --cert '{0}' --key '{0}'", certificate.string());
        return options;
    }

    /// With `more` options of the server's, after a blank.
    explicit Stage(bool isTls, std::string more = {})
        : certificate(isTls ? TlsServerProcess::certified(files) : FilePath()),
          more(std::move(more)),
          server(files.path() / "server.db", options(), serverProgram()),
          tls(isTls ? &client : nullptr) {}

    TemporaryDirectory files;
    /// The server's certificate and key, which name localhost; none for plain HTTP.
    FilePath certificate;
    std::string more;
    ServerProcess server;
    int port = portOf(server.url);
    TlsClient client;
    /// The client's TLS, or none for plain HTTP.
    const TlsClient* tls;
};

/// Where a row's installs keep their data: a fresh folder in the one that `VELQUIN_BENCH_INSTALLS` names (in memory,
/// say, so that the game's own saves wait for no disk that other programs write), or else the row's own folder.
class InstallsFolder {
public:
    explicit InstallsFolder(const Stage& stage) : _stage(stage) {
        if (const char* folder = std::getenv("VELQUIN_BENCH_INSTALLS")) _own.emplace(FilePath(folder));
    }
    FilePath operator/(const std::string& install) const {
        return (_own ? _own->path() : _stage.files.path()) / install;
    }

private:
    const Stage& _stage;
    std::optional<TemporaryDirectory> _own;
};

/// The requests that ask for `blocks` stored blocks of `bytes` each, 4 MB unless told, all stored before any is read:
/// each block's bytes are its own (readers of like blocks would share one answer's file), and each of its players from
/// 127.0.4.1 stores as many as a player keeps of app data (100 blocks, 16 MB), so that none makes way for the next.
inline std::vector<std::string> askForBlocks(const Stage& stage, int blocks, std::size_t bytes = 4 << 20) {
    const int aPlayer = static_cast<int>(std::min<std::size_t>(100, (16 << 20) / bytes));
    std::vector<std::string> askings;
    std::optional<Caller> storer;
    for (int made = 0; made < blocks; ++made) {
        if (made % aPlayer == 0 &&
            storer.emplace(stage.port, stage.tls, "127.0.4.1", true).logIn() != Outcome::ANSWERED)
            throw platform::Error("The storer's login was refused");
        std::string block(bytes, 'x');
        const std::string mark = fmt::format("{:8}", made);
        std::ranges::copy(mark.substr(0, std::min(mark.size(), bytes)), block.begin());
        const auto key = storer->call("POST", "/_rest/appData", block);
        if (key.outcome != Outcome::ANSWERED) throw platform::Error("A block was refused");
        askings.push_back(
            fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: OAuth {}\r\n\r\n", key.body,
                        storer->token()));
    }
    return askings;
}

/// The request that asks for a block of `bytes`, 4 MB unless told, for the crowds that all read it.
inline std::string askForABlock(const Stage& stage, std::size_t bytes = 4 << 20) {
    return askForBlocks(stage, 1, bytes).front();
}

/// A fresh address's first call, 127.0.3.1's on a new connection, counted in `tally`.
inline void callFresh(const Stage& stage, Tally& tally) {
    Caller newcomer(stage.port, stage.tls, "127.0.3.1", false);
    const auto sent = Clock::now();
    const auto answer = newcomer.call("POST", FIRST_PATH, FIRST_CALL);
    const bool isRight =
        answer.outcome != Outcome::ANSWERED || answer.body.find(R"("id":"Velquin")") != std::string::npos;
    tally.add(Clock::now() - sent, isRight ? answer.outcome : Outcome::WRONG);
}

/// Registers a row of the server's benchmarks: run once, timed by the row itself, in seconds.
template <class Row>
void registerRow(const std::string& name, Row row) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(row))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}

/// The crowds of the other benchmarks, each beside the honest callers on the server of its kind.
struct CrowdKind {
    std::string_view name;
    bool isTls;
    /// None for the honest callers alone.
    std::shared_ptr<Crowd> (*make)(const Stage&);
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
        // A row that makes its crowd itself has counted it.
        if (crowd || state.counters.count("held") == 0) {
            state.counters["held"] = crowd ? crowd->held() : 0;
            state.counters["reopened"] = crowd ? crowd->reopened() : 0;
        }
        if (crowd && crowd->moved() > 0) state.counters["moved_MB"] = static_cast<double>(crowd->moved()) / 1e6;
        state.counters["idle_MB"] = idle;
        state.counters["end_MB"] = residentMegabytes(stage.server.id());
        state.counters["peak_MB"] = peakMegabytes(stage.server.id());
        state.counters["over_idle_MB"] = state.counters["peak_MB"] - idle;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace server::honest
