#include <benchmark/benchmark.h>

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "HonestCallers.h"
#include "PaceCrowd.h"
#include "TlsCrowds.h"
#include "game/service/Services.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/model/JsonRpcError.h"
#include "orvel/wobbix/model/Login.h"
#include "platform/host/NativeApplication.h"
#include "platform/net/HttpClient.h"
#include "support/CuttingRelay.h"
#include "support/DelayingLink.h"
#include "support/rules/TestMaster.h"

namespace server {
namespace {

using namespace honest;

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
constexpr SlowLink SLOW_LINKS[] = {{"4MB/64kBps", 64 << 10, 4 << 20},
                                   {"2MB/32kBps", 32 << 10, 2 << 20},
                                   {"512kB/16kBps", 16 << 10, 512 << 10},
                                   {"512kB/8kBps", 8 << 10, 512 << 10},
                                   {"256kB/4kBps", 4 << 10, 256 << 10}};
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

/// How long the calls of a landing row go on, and how often each caller calls.
constexpr auto LANDING_FOR = 6s;
constexpr auto LANDING_EVERY = 100ms;
/// The sizes of the fresh stores of a landing row, in turn, and how often one begins (or as soon as the last ends).
constexpr std::size_t LANDING_STORES[] = {512 << 10, 1 << 20, 2 << 20};
constexpr auto LANDING_STORES_EVERY = 500ms;

/// The blocks of the readers of their own: 1,000 of 1 MB, 1 GB stored by 63 players, all within a player's 16 MB of
/// app data and the spool's room for their answers.
constexpr int OWN_READERS = 1000;
constexpr std::size_t OWN_BLOCK = 1 << 20;

/// A crowd that lands at once, made by the row itself, so that its calls meet it as it lands. The blocks that it reads
/// are stored before the honest callers log in: storing 1,000 blocks over TLS takes some 30 s, the server's deadline
/// for an idle keep-alive connection, which shut the player's before its first call.
struct Landing {
    std::string_view name;
    int blocks;
    std::size_t blockBytes;
    std::shared_ptr<Crowd> (*make)(const Stage&, std::vector<std::string> askings);
};
const Landing LANDINGS[] = {
    // 200 requests for the block at once from 20 addresses, each after its handshake over TLS, never read.
    {"burst", 1, 4 << 20,
     [](const Stage& stage, std::vector<std::string> askings) -> std::shared_ptr<Crowd> {
         return std::make_shared<SlowReaders>(stage.port, 200, 20, false, askings.front(),
                                              stage.tls ? stage.client.context() : nullptr);
     }},
    // 1,000 readers of the block at a phone's 16 kB/s from 100 addresses, each asking again once done.
    {"readers", 1, 4 << 20,
     [](const Stage& stage, std::vector<std::string> askings) -> std::shared_ptr<Crowd> {
         return std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, 1000, 100, PaceCrowd::PACE,
                                            askings.front());
     }},
    // The same 1,000 from 100 addresses, each reading a block of its own.
    {"readersOfTheirOwn", OWN_READERS, OWN_BLOCK,
     [](const Stage& stage, std::vector<std::string> askings) -> std::shared_ptr<Crowd> {
         return std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, 100, std::move(askings), OWN_BLOCK);
     }},
};

/// Small calls and fresh stores that meet a crowd as it lands, each timed from its sending, for `LANDING_FOR`:
/// - `player_`: a player from 127.0.5.1, logged in and with a 2 kB record stored before the crowd, on one keep-alive
///   connection, reads its record back and stores another of 2 kB in turn, one call each `LANDING_EVERY`; its
///   first call after the crowd is sent alone in `first_ms`;
/// - `fresh_`: a call on a new connection from 127.0.3.1 each `LANDING_EVERY`, its own first call its first;
/// - `store_`: a player from 127.0.7.1, logged in before the crowd, stores a block of 512 kB, 1 MB and 2 MB in turn,
///   each on a new connection, one each `LANDING_STORES_EVERY`.
void honestLanding(benchmark::State& state, bool isTls, const Landing& landing) {
    besideCrowd(state, {.isTls = isTls}, [&](const Stage& stage) {
        std::vector<std::string> askings = askForBlocks(stage, landing.blocks, landing.blockBytes);
        Caller player(stage.port, stage.tls, "127.0.5.1", true), storer(stage.port, stage.tls, "127.0.7.1", false);
        std::string record(2'000, 'r'), key;
        if (player.logIn() == Outcome::ANSWERED && storer.logIn() == Outcome::ANSWERED) {
            const Caller::Answer stored = player.call("POST", "/_rest/appData", record);
            if (stored.outcome == Outcome::ANSWERED) key = stored.body;
        }
        if (key.empty()) {
            state.SkipWithError("The players' logins or first store were refused");
            return false;
        }
        Tally first, players, fresh, stores;
        const std::shared_ptr<Crowd> crowd = landing.make(stage, std::move(askings));
        const auto until = Clock::now() + LANDING_FOR;
        std::thread freshCalls([&] {
            for (auto next = Clock::now(); next < until; next += LANDING_EVERY) {
                std::this_thread::sleep_until(next);
                callFresh(stage, fresh);
            }
        });
        std::thread storing([&] {
            std::size_t made = 0;
            for (auto next = Clock::now(); next < until; next += LANDING_STORES_EVERY) {
                std::this_thread::sleep_until(next);
                const std::string block(LANDING_STORES[made % std::size(LANDING_STORES)], static_cast<char>(made));
                ++made;
                const auto sent = Clock::now();
                const Outcome outcome = storer.call("POST", "/_rest/appData", block).outcome;
                stores.add(Clock::now() - sent, outcome);
            }
        });
        for (int made = 0; Clock::now() < until; ++made) {
            const auto sent = Clock::now();
            const Outcome outcome = player.readBackOrStore(record, key, made);
            (made == 0 ? first : players).add(Clock::now() - sent, outcome);
            std::this_thread::sleep_until(sent + LANDING_EVERY);
        }
        freshCalls.join();
        storing.join();
        first.report(state, "first_");
        players.report(state, "player_");
        fresh.report(state, "fresh_");
        stores.report(state, "store_");
        state.counters["held"] = crowd->held();
        state.counters["reopened"] = crowd->reopened();
        return true;
    });
}

/// Readers of a large block where the spool has no room for its answers, and how fast each takes its answer.
constexpr int CROWDED_READERS = 100;
constexpr std::size_t CROWDED_READ_PIECE = 64 << 10;
constexpr auto CROWDED_READ_EVERY = 250ms;

/// How a reader's large answer ended.
enum class Read { WHOLE, REFUSED, CUT };

/// One reader from `address` that asks for a block with `asking` on a new plain connection and takes its answer a
/// `CROWDED_READ_PIECE` each `CROWDED_READ_EVERY`, through a receive buffer of that size.
Read readSlowly(int port, const std::string& address, const std::string& asking) {
    const int socket = connectFrom(port, address);
    if (socket < 0) return Read::CUT;
    const int buffer = CROWDED_READ_PIECE;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    std::size_t headEnds = std::string::npos, length = 0;
    bool isSent = send(socket, asking.data(), asking.size(), MSG_NOSIGNAL) == std::ssize(asking);
    while (isSent && (headEnds == std::string::npos || answer.size() < headEnds + 4 + length)) {
        std::this_thread::sleep_for(CROWDED_READ_EVERY);
        std::string piece(CROWDED_READ_PIECE, '\0');
        const long got = recv(socket, piece.data(), piece.size(), 0);
        if (got <= 0) break;
        answer.append(piece.data(), static_cast<std::size_t>(got));
        if (headEnds != std::string::npos || (headEnds = answer.find("\r\n\r\n")) == std::string::npos) continue;
        const std::size_t field = answer.find("Content-Length: ");
        if (field > headEnds) break;
        length = std::stoul(answer.substr(field + 16));
    }
    close(socket);
    if (headEnds == std::string::npos || answer.size() < headEnds + 4 + length) return Read::CUT;
    if (answer.starts_with("HTTP/1.1 200 ")) return Read::WHOLE;
    const bool isTold = answer.starts_with("HTTP/1.1 503 ") && answer.find("\r\nRetry-After: ") < headEnds;
    return isTold ? Read::REFUSED : Read::CUT;
}

/// `CROWDED_READERS` readers, each of a 4 MB block of its own, from 10 addresses at once, each taking its answer at
/// 256 kB/s, on a server whose spool holds no more than one such answer (`--upload-bytes 4MB`), so that their answers
/// wait in memory. Counters: `read` whole, `refused` (503 with `Retry-After`), `cut` (reset, or ended without a whole
/// answer or a refusal); the server's memory as the other rows give it.
void honestCrowdedSpool(benchmark::State& state) {
    openAllDescriptors();
    try {
        const Stage stage(false, " --upload-bytes 4MB");
        const double idle = residentMegabytes(stage.server.id());
        const std::vector<std::string> askings = askForBlocks(stage, CROWDED_READERS);
        std::array<std::atomic<int>, 3> outcomes{};
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = Clock::now();
            std::vector<std::thread> readers;
            for (int made = 0; made < CROWDED_READERS; ++made) {
                readers.emplace_back([&, made] {
                    const Read read = readSlowly(stage.port, crowdAddress(made, 10), askings[made]);
                    ++outcomes[static_cast<std::size_t>(read)];
                });
            }
            for (std::thread& reader : readers) reader.join();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["read"] = outcomes[static_cast<std::size_t>(Read::WHOLE)].load();
        state.counters["refused"] = outcomes[static_cast<std::size_t>(Read::REFUSED)].load();
        state.counters["cut"] = outcomes[static_cast<std::size_t>(Read::CUT)].load();
        state.counters["idle_MB"] = idle;
        state.counters["peak_MB"] = peakMegabytes(stage.server.id());
        state.counters["over_idle_MB"] = state.counters["peak_MB"] - idle;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(honestCrowdedSpool)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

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

/// Logs in `installs` fresh installs one after another, each made by `install` (its number), and reports their
/// times and outcomes, with a label that counts each error.
template <typename MakeInstall>
void logInFreshInstalls(benchmark::State& state, int installs, MakeInstall install) {
    Tally tally;
    std::map<std::string, int> errors;
    for (int made = 0; made < installs; ++made) {
        FreshInstall fresh = install(made);
        const auto sent = Clock::now();
        const std::optional<std::string> error = fresh.logIn();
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
}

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
        const InstallsFolder installs(stage);
        logInFreshInstalls(state, FRESH_INSTALLS, [&](int made) {
            return FreshInstall(installs / fmt::format("install{}", made), url, stage.certificate);
        });
        return true;
    });
}

/// Logins through a relay that cuts each one's first answer once the server has made it.
constexpr int CUT_INSTALLS = 32;

/// `CUT_INSTALLS` fresh installs, as in `honestLogins`, log in through a plain relay that cuts the first answer of
/// each once the server has acted on it, so that the game's client sends it again beside the crowd. Counters: the
/// logins, as there, and `accounts`, those that the server made for them: one a login.
void honestLoginsCut(benchmark::State& state, const CrowdKind& kind) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Database stored(stage.files.path() / "server.db");
        const auto before = stored.value("SELECT count(*) FROM users").get<std::int64_t>();
        platform::CuttingRelay relay(stage.port, /*cuts=*/0, platform::CuttingRelay::Cut::ANSWERED);
        const InstallsFolder installs(stage);
        logInFreshInstalls(state, CUT_INSTALLS, [&](int made) {
            relay.cutNext(1);
            return FreshInstall(installs / fmt::format("cut{}", made), relay.url(), {});
        });
        state.counters["cuts"] = relay.cuts();
        state.counters["accounts"] =
            static_cast<double>(stored.value("SELECT count(*) FROM users").get<std::int64_t>() - before);
        return true;
    });
}

/// The crowds at a slow phone's pace beside which logins are cut (plain: the relay cuts plain HTTP).
template <int CONNECTIONS, int ADDRESSES>
std::shared_ptr<Crowd> paceUploaders(const Stage& stage) {
    return std::make_shared<PaceCrowd>(stage.port, false, CONNECTIONS, ADDRESSES);
}
const CrowdKind CUT_LOGIN_CROWDS[] = {
    {.name = "alone"},
    {.name = "100from100", .make = paceUploaders<100, 100>},
    {.name = "1000from100", .make = paceUploaders<1000, 100>},
};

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
    for (const bool isTls : {false, true}) {
        for (const Landing& landing : LANDINGS) {
            benchmark::RegisterBenchmark(
                fmt::format("honestLanding/{}/{}", isTls ? "tls" : "plain", landing.name).c_str(),
                [isTls, &landing](benchmark::State& state) { honestLanding(state, isTls, landing); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    for (const CrowdKind& kind : CUT_LOGIN_CROWDS) {
        benchmark::RegisterBenchmark(fmt::format("honestLoginsCut/plain/{}", kind.name).c_str(),
                                     [&kind](benchmark::State& state) { honestLoginsCut(state, kind); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace server
