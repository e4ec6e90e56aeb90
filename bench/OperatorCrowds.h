#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "HonestCallers.h"
#include "PaceCrowd.h"
#include "server/Call.h"
#include "support/CuttingRelay.h"

// The crowds that an operator's server meets on a day: players who store and read back, writes sent again, answers
// and uploads cut halfway, logins with hand-over codes right and wrong, and connections that say nothing.
namespace server::honest {

/// The record that a player stores and reads back in turn.
constexpr std::size_t RECORD_BYTES = 2'000;

/// A crowd that counts its members' calls by kind, and says at its end what it left on the server.
class CountedCrowd : public Crowd {
public:
    virtual ~CountedCrowd() = default;

    /// The calls of one kind, `kind_` before each of its counters.
    Tally& tally(const std::string& kind) {
        const std::scoped_lock locked(_talliesLock);
        return _tallies.try_emplace(kind).first->second;
    }

    /// Ends the crowd's calls, then gives its tallies and what it checks on the server as counters.
    void report(benchmark::State& state, const Stage& stage) {
        end();
        for (auto& [kind, tally] : _tallies) tally.report(state, kind + "_");
        check(state, stage);
    }

protected:
    /// Ends every call of the crowd; after it nothing of the crowd's runs.
    virtual void end() = 0;
    virtual void check(benchmark::State&, const Stage&) {}

private:
    std::mutex _talliesLock;
    std::map<std::string, Tally> _tallies;
};

/// Times `call` into `tally`, which counts its outcome.
template <class Call>
Outcome timed(Tally& tally, Call call) {
    const auto sent = Clock::now();
    const Outcome outcome = call();
    tally.add(Clock::now() - sent, outcome);
    return outcome;
}

/// A crowd's player: its caller, logged in, and what its steps keep between them.
struct Player {
    Caller caller;
    int made;
    int count = 0;
    std::string record, key;
};

/// Players on threads of their own, each from the `made`th of `addresses` on one keep-alive connection to `port`: each
/// logs in (`login`, again until it is answered) and then takes its `step` again and again, as fast as its answers
/// come, until the crowd ends. `held` counts the players logged in. The threads begin with `start`.
class Players : public CountedCrowd {
public:
    using Step = std::function<void(Player&, Players&)>;

    /// From the `firstAddress`th of the crowds' addresses on.
    Players(int port, const TlsClient* tls, int players, int addresses, Step step, int firstAddress = 0)
        : _port(port),
          _tls(tls),
          _playing(players),
          _addresses(addresses),
          _firstAddress(firstAddress),
          _step(std::move(step)) {}
    ~Players() override { end(); }

    void start() {
        for (int made = 0; made < _playing; ++made) {
            _players.emplace_back([this, made] {
                Player player{Caller(_port, _tls, addressOf(made), true), made};
                while (!_isEnding && timed(tally("login"), [&] { return player.caller.logIn(); }) != Outcome::ANSWERED)
                    std::this_thread::sleep_for(100ms);
                if (_isEnding) return;
                ++_held;
                while (!_isEnding) _step(player, *this);
            });
        }
    }

    bool isEnding() const { return _isEnding; }
    /// The address of the `made`th player.
    std::string addressOf(int made) const {
        return crowdAddress(_firstAddress + made % _addresses, _firstAddress + _addresses);
    }

protected:
    void end() override {
        stop();
        for (std::thread& player : _players) {
            if (player.joinable()) player.join();
        }
    }

private:
    int _port;
    const TlsClient* _tls;
    int _playing, _addresses, _firstAddress;
    Step _step;
    std::vector<std::thread> _players;
};

/// Reads back its record by its key and stores another of `RECORD_BYTES` in its place in turn, its first call a store.
inline void storeAndRead(Player& player, Players& crowd) {
    if (player.record.empty()) player.record.assign(RECORD_BYTES, 'c');
    const int made = player.key.empty() ? 1 : player.count++;
    timed(crowd.tally("crowd"), [&] { return player.caller.readBackOrStore(player.record, player.key, made); });
}

/// A key of a write that may be sent again: 128 random bits, in hexadecimal.
inline std::string newKey(std::mt19937_64& random) {
    return fmt::format("{:016x}{:016x}", random(), random());
}

/// The player whose access token `token` is, in the server's database.
inline std::string userOf(Database& stored, const std::string& token) {
    const Json user = stored.value("SELECT userId FROM accessTokens WHERE digest = ?", digestOf(token));
    return user.is_string() ? user.get<std::string>() : "";
}

/// How many writes the players made that the server answered, and what it kept of them.
struct Writes {
    std::mutex lock;
    /// Of each player's token, the records of the writes answered, each its own.
    std::map<std::string, std::vector<std::string>> answered;
    /// Writes none of whose sendings were answered: each may or may not have been kept.
    int unheard = 0;

    void add(const std::string& token, const std::string& record) {
        const std::scoped_lock locked(lock);
        answered[token].push_back(record);
    }

    /// Counters of what the database keeps on `shelf` of the players' writes: `writes` answered, `kept` rows, `twice`
    /// those kept more than once, `missing` those answered and not kept, and `unheard`.
    void check(benchmark::State& state, const Stage& stage, const std::string& shelf) {
        Database stored(stage.files.path() / "server.db");
        int writes = 0, kept = 0, twice = 0, missing = 0;
        for (const auto& [token, records] : answered) {
            const Json rows =
                stored.rows("SELECT data FROM blocks WHERE userId = ? AND shelf = ?", userOf(stored, token), shelf);
            std::map<std::string, int> copies;
            for (const Json& row : rows) {
                const auto& bytes = row["data"].get_binary();
                ++copies[std::string(bytes.begin(), bytes.end())];
            }
            writes += static_cast<int>(records.size());
            kept += static_cast<int>(rows.size());
            for (const auto& [record, count] : copies) twice += count - 1;
            for (const std::string& record : records) missing += copies.contains(record) ? 0 : 1;
        }
        state.counters["writes"] = writes;
        state.counters["kept"] = kept;
        state.counters["twice"] = twice;
        state.counters["missing"] = missing;
        state.counters["unheard"] = unheard;
    }
};

/// Of each player, as many writes as a shelf of app data keeps (100), so that none makes way for another.
constexpr int WRITES_KEPT = 90;

/// Players each of whose writes, a store of a record of its own with its key, is sent `COPIES` times at once on
/// connections of their own, as a client that sends again while the first is still being done: every copy must be
/// answered with the same key, and the write kept once.
class SentAtOnce : public Players {
public:
    static constexpr int COPIES = 3;

    SentAtOnce(const Stage& stage, int players, int addresses)
        : Players(stage.port, stage.tls, players, addresses,
                  [this, &stage](Player& player, Players&) { write(stage, player); }) {
        start();
    }
    ~SentAtOnce() override { end(); }

private:
    void write(const Stage& stage, Player& player) {
        if (player.count == WRITES_KEPT) {
            std::this_thread::sleep_for(100ms);
            return;
        }
        std::mt19937_64 random(static_cast<std::uint64_t>(player.made) << 32 | static_cast<unsigned>(player.count));
        const std::string record =
                              fmt::format("{:{}}", fmt::format("{}.{}", player.made, player.count++), RECORD_BYTES),
                          head = keyLine(newKey(random));
        const auto sendOnce = [&](Caller& caller) { return caller.call("POST", "/_rest/appData", record, head); };
        std::vector<std::future<Caller::Answer>> others;
        for (int copy = 1; copy < COPIES; ++copy) {
            others.push_back(std::async(std::launch::async, [&] {
                Caller again(stage.port, stage.tls, addressOf(player.made), false);
                again.logInAs(player.caller.token());
                return sendOnce(again);
            }));
        }
        std::vector<Caller::Answer> answers{sendOnce(player.caller)};
        for (auto& other : others) answers.push_back(other.get());
        const auto isAnswered = [](const Caller::Answer& answer) { return answer.outcome == Outcome::ANSWERED; };
        const auto first = std::ranges::find_if(answers, isAnswered);
        if (first == answers.end()) {
            const std::scoped_lock locked(_writes.lock);
            ++_writes.unheard;
        } else {
            _writes.add(player.caller.token(), record);
        }
        Tally& copies = tally("copy");
        for (const Caller::Answer& answer : answers) {
            const bool isOther = first != answers.end() && isAnswered(answer) && answer.body != first->body;
            copies.add({}, isOther ? Outcome::WRONG : answer.outcome);
        }
    }

    void check(benchmark::State& state, const Stage& stage) override { _writes.check(state, stage, "appData"); }

    Writes _writes;
};

/// How often the relay of `CutAnswers` cuts the next answer that passes it.
constexpr auto CUT_EVERY = 10ms;
/// A write whose answer was cut goes again up to this often, as the game's client sends it again.
constexpr int SENT_AGAIN = 5;

/// Players who call through a plain relay that cuts the next answer once the server has made it, one each
/// `CUT_EVERY`: each write carries a key and goes again on a new connection when cut. Each stores a record of its own
/// (`appData`) or a backup with a hand-over code (`isIssuing`), up to what its shelf keeps; a record's key is read
/// back past the relay, and the latest code is redeemed by its player. Every write must be kept once, and every
/// answer be the first's.
/// A relay made before the crowd that calls through it.
struct Relayed {
    explicit Relayed(int port) : relay(port, 0, platform::CuttingRelay::Cut::ANSWERED) {}
    platform::CuttingRelay relay;
};

class CutAnswers : private Relayed, public Players {
public:
    /// Backups that a player keeps.
    static constexpr int BACKUPS_KEPT = 7;

    CutAnswers(const Stage& stage, int players, bool isIssuing)
        : Relayed(stage.port),
          Players(portOf(relay.url()), nullptr, players, players,
                  [this, &stage](Player& player, Players&) { write(stage, player); }),
          _isIssuing(isIssuing) {
        // The cuts begin once the crowd has logged in: one a 10 ms falls on whatever answer comes next, and where the
        // crowd's writes are done that is a late login's each time that it is sent (the cuts of logins are
        // `honestLoginsCut`'s).
        _cutter = std::jthread([this, players](const std::stop_token& stop) {
            while (!stop.stop_requested() && held() < players) std::this_thread::sleep_for(CUT_EVERY);
            while (!stop.stop_requested()) {
                relay.cutNext(1);
                std::this_thread::sleep_for(CUT_EVERY);
            }
        });
        start();
    }
    ~CutAnswers() override { end(); }

private:
    void write(const Stage& stage, Player& player);

    void check(benchmark::State& state, const Stage& stage) override {
        _cutter.request_stop();
        _cutter.join();
        state.counters["cuts"] = relay.cuts();
        _writes.check(state, stage, _isIssuing ? "backup" : "appData");
        // A login cut and sent again with its key is the same login: an account for each player, and the honest one.
        state.counters["accounts"] =
            Database(stage.files.path() / "server.db").value("SELECT count(*) FROM users").get<int>();
    }

    std::jthread _cutter;
    bool _isIssuing;
    Writes _writes;
};

inline void CutAnswers::write(const Stage& stage, Player& player) {
    if (player.count == (_isIssuing ? BACKUPS_KEPT : WRITES_KEPT)) {
        std::this_thread::sleep_for(100ms);
        return;
    }
    std::mt19937_64 random(static_cast<std::uint64_t>(player.made) << 32 | static_cast<unsigned>(player.count));
    const std::string record = fmt::format("{:{}}", fmt::format("{}.{}", player.made, player.count++), RECORD_BYTES),
                      head = keyLine(newKey(random));
    Caller::Answer answer;
    const auto sent = Clock::now();
    for (int sending = 0; sending < SENT_AGAIN && !isEnding(); ++sending) {
        answer = player.caller.call("POST", _isIssuing ? "/_rest/velquin/userData?code=true" : "/_rest/appData", record,
                                    head);
        if (answer.outcome == Outcome::ANSWERED || answer.outcome == Outcome::REFUSED) break;
    }
    tally("write").add(Clock::now() - sent, answer.outcome);
    if (answer.outcome != Outcome::ANSWERED) {
        const std::scoped_lock locked(_writes.lock);
        ++_writes.unheard;
        return;
    }
    _writes.add(player.caller.token(), record);
    // The answer heard must be the first's: a record's key reads the record back, and a code redeems the backup.
    Caller direct(stage.port, stage.tls, addressOf(player.made), false);
    direct.logInAs(player.caller.token());
    const std::string code = _isIssuing ? answer.body.substr(1, answer.body.size() - 2) : "";
    timed(tally("answer"), [&] {
        const Caller::Answer back = direct.call(
            "GET", _isIssuing ? "/_rest/velquin/userData?code=" + code : "/_rest/appData?key=" + answer.body, "");
        return back.outcome == Outcome::ANSWERED && back.body != record ? Outcome::WRONG : back.outcome;
    });
}

/// Uploaders of 4 MB that leave at a random point of each body, again and again: each sends its body a piece at a
/// time at `pace`, as one of 100 players of an address each, and at the point drawn closes its connection, or resets
/// it every other time; one upload in `WHOLE_EVERY` goes whole and waits for its answer (`whole`). The `cut` tally
/// counts those that left, answered as they should be when the server kept them to the point drawn; `shut`, those
/// that the server ended before it. At the end, what the server holds of the spool's files (`spool_files`) and how a
/// player's 4 MB store and read back fares then (`after_`).
class CutUploads : public CountedCrowd {
public:
    static constexpr std::size_t BODY = 4 << 20;
    static constexpr std::size_t PIECE = 16 << 10;
    static constexpr int WHOLE_EVERY = 10;
    static constexpr int PLAYERS = 100;

    /// From the `firstAddress`th of the crowds' addresses on.
    CutUploads(const Stage& stage, int uploaders, std::size_t pace, int firstAddress = 0)
        : _stage(stage), _pace(pace), _firstAddress(firstAddress) {
        for (int made = 0; made < PLAYERS; ++made) {
            Caller player(stage.port, stage.tls, addressOf(made), false);
            if (player.logIn() != Outcome::ANSWERED) throw platform::Error("A crowd's login was refused");
            _tokens.push_back(player.token());
        }
        for (int made = 0; made < uploaders; ++made) _uploaders.emplace_back([this, made] { upload(made); });
    }
    ~CutUploads() override { end(); }

protected:
    void end() override {
        stop();
        for (std::thread& uploader : _uploaders) {
            if (uploader.joinable()) uploader.join();
        }
    }

    void check(benchmark::State& state, const Stage& stage) override {
        // The last uploads' ends reach the server a moment after their sockets have closed.
        std::this_thread::sleep_for(3s);
        int files = 0;
        const FilePath fds = fmt::format("/proc/{}/fd", stage.server.id());
        for (const auto& fd : std::filesystem::directory_iterator(fds)) {
            std::error_code error;
            if (std::filesystem::read_symlink(fd.path(), error).string().find("/uploads/") != std::string::npos)
                ++files;
        }
        state.counters["spool_files"] = files;
        state.counters["left_MB"] = residentMegabytes(stage.server.id());
        Caller player(stage.port, stage.tls, "127.0.5.2", true);
        Tally& after = tally("after");
        if (timed(after, [&] { return player.logIn(); }) != Outcome::ANSWERED) return;
        std::string block(BODY, '\0');
        std::ranges::generate(block, std::mt19937(7));
        for (int made = 0; made < 3; ++made) timed(after, [&] { return player.storeAndReadBack(block); });
        after.report(state, "after_");
    }

private:
    void upload(int made) {
        std::mt19937 random(made);
        for (int round = 0; !_isEnding; ++round) {
            const bool isWhole = round % WHOLE_EVERY == WHOLE_EVERY - 1;
            const std::size_t leavesAt =
                isWhole ? BODY : std::uniform_int_distribution<std::size_t>(0, BODY - 1)(random);
            const auto sent = Clock::now();
            const Outcome outcome = uploadOnce(made, leavesAt, round % 2 == 1);
            tally(isWhole ? "whole" : outcome == Outcome::ANSWERED ? "cut" : "shut").add(Clock::now() - sent, outcome);
        }
    }

    /// Whether the upload went as far as it was to.
    Outcome uploadOnce(int made, std::size_t leavesAt, bool resets) {
        const std::string address = addressOf(made);
        Caller::Answer answer;
        const int socket = connectFrom(_stage.port, address);
        if (socket < 0) return Outcome::REFUSED;
        SSL* tls = nullptr;
        if (_stage.tls) {
            tls = _stage.tls->open(socket, 10s).release();
            if (!tls) {
                close(socket);
                return Outcome::RESET;
            }
        }
        const auto send = [&](std::string_view bytes) {
            const long sent = tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()))
                                  : ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return sent == std::ssize(bytes);
        };
        const std::string head = fmt::format(
            "POST /_rest/appData HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\nAuthorization: OAuth {}\r\n\r\n", BODY,
            _tokens[made % _tokens.size()]);
        bool isKept = send(head);
        const std::string piece(PIECE, 'u');
        const auto every = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(PIECE) / static_cast<double>(_pace)));
        auto next = Clock::now();
        for (std::size_t sent = 0; isKept && sent < leavesAt && !_isEnding; sent += PIECE) {
            std::this_thread::sleep_until(next += every);
            isKept = send(std::string_view(piece).substr(0, std::min(PIECE, BODY - sent)));
        }
        Outcome outcome = isKept ? Outcome::ANSWERED : Outcome::RESET;
        if (isKept && leavesAt == BODY) {
            const timeval patience{.tv_sec = 30};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char bytes[4096];
            const long got = tls ? SSL_read(tls, bytes, sizeof bytes) : recv(socket, bytes, sizeof bytes, 0);
            const std::string_view reply(bytes, std::max(got, 0L));
            outcome = reply.starts_with("HTTP/1.1 200 ")   ? Outcome::ANSWERED
                      : reply.starts_with("HTTP/1.1 503 ") ? Outcome::REFUSED
                      : got <= 0                           ? Outcome::UNANSWERED
                                                           : Outcome::WRONG;
        }
        if (resets) {
            const linger now{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        SSL_free(tls);
        close(socket);
        return outcome;
    }

    std::string addressOf(int made) const {
        return crowdAddress(_firstAddress + made % PLAYERS, _firstAddress + PLAYERS);
    }

    const Stage& _stage;
    std::size_t _pace;
    int _firstAddress;
    std::vector<std::string> _tokens;
    std::vector<std::thread> _uploaders;
};

/// A hand-over code that no player was given: twelve of the code's signs.
inline std::string wrongCode(std::mt19937& random) {
    constexpr std::string_view SIGNS = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code;
    for (int sign = 0; sign < 12; ++sign) code += SIGNS[random() % SIGNS.size()];
    return code;
}

/// A crowd's turn at logins and hand-over codes: it logs in anew as a fresh install does (`login`), stores a backup
/// and is given a code (`issue`), tries a code that nobody was given (`wrong`, answered when refused: its address
/// soon has no tries left, and is refused alike), and redeems its own (`right`: the backup whole, whatever its
/// address has tried).
inline void logInAndHandOver(Player& player, Players& crowd) {
    std::mt19937 random(static_cast<unsigned>(player.made * 7919 + player.count++));
    if (timed(crowd.tally("login"), [&] { return player.caller.logIn(); }) != Outcome::ANSWERED) return;
    const std::string backup = fmt::format("{:{}}", fmt::format("{}.{}", player.made, player.count), RECORD_BYTES);
    std::string code;
    timed(crowd.tally("issue"), [&] {
        const Caller::Answer issued = player.caller.call("POST", "/_rest/velquin/userData?code=true", backup);
        if (issued.outcome == Outcome::ANSWERED) code = issued.body.substr(1, issued.body.size() - 2);
        return issued.outcome;
    });
    timed(crowd.tally("wrong"), [&] {
        const Outcome outcome =
            player.caller.call("GET", "/_rest/velquin/userData?code=" + wrongCode(random), "").outcome;
        return outcome == Outcome::REFUSED    ? Outcome::ANSWERED
               : outcome == Outcome::ANSWERED ? Outcome::WRONG
                                              : outcome;
    });
    if (code.empty()) return;
    timed(crowd.tally("right"), [&] {
        const Caller::Answer back = player.caller.call("GET", "/_rest/velquin/userData?code=" + code, "");
        return back.outcome == Outcome::ANSWERED && back.body != backup ? Outcome::WRONG : back.outcome;
    });
}

/// Connections that send nothing at all, past the server's bound for connections in all (4,096): each of `connections`
/// from `addresses` connects and stays silent, and once the server shuts it, connects again, as a crowd that holds
/// sockets open. `held` counts those open at the end, `reopened` those opened again.
class SilentConnections : public CountedCrowd {
public:
    SilentConnections(int port, int connections, int addresses) : _port(port), _addresses(addresses) {
        for (int made = 0; made < connections; ++made)
            _sockets.push_back(connectFrom(port, crowdAddress(made, addresses)));
        _thread = std::thread([this] { hold(); });
    }
    ~SilentConnections() override {
        end();
        for (const int socket : _sockets) {
            if (socket >= 0) close(socket);
        }
    }

protected:
    void end() override { stop(); }

private:
    void hold() {
        std::vector<pollfd> watched;
        while (!_isEnding) {
            watched.clear();
            for (const int socket : _sockets) watched.push_back({.fd = socket, .events = POLLIN});
            poll(watched.data(), watched.size(), 100);
            int held = 0;
            for (std::size_t made = 0; made < _sockets.size(); ++made) {
                char byte;
                const bool isShut =
                    _sockets[made] < 0 || ((watched[made].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                                           recv(_sockets[made], &byte, 1, MSG_DONTWAIT) <= 0);
                if (!isShut) {
                    ++held;
                    continue;
                }
                if (_sockets[made] >= 0) close(_sockets[made]);
                _sockets[made] = connectFrom(_port, crowdAddress(static_cast<int>(made), _addresses));
                ++_reopened;
            }
            _held = held;
        }
    }

    int _port, _addresses;
    std::vector<int> _sockets;
};

}  // namespace server::honest
