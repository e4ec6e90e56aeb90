// Crowds that an operator's server meets on a day, beside a player's small calls: many small writers, writes sent
// again, uploads cut halfway, logins with hand-over codes right and wrong, and a mix of them over TLS.

#include <benchmark/benchmark.h>

#include <memory>

#include "OperatorCrowds.h"

namespace server {
namespace {

using namespace honest;

/// How long the small calls go on beside a crowd, unless a row says otherwise, and how often each caller calls.
constexpr auto BESIDE_FOR = 20s;
constexpr auto BESIDE_EVERY = 100ms;
/// How often the honest callers call in a row at a phone's pace: a player between screens, below the share of any
/// one of a crowd that fills the server.
constexpr auto AT_A_PHONES_PACE = 1s;

/// A row's crowd, made once the server has begun.
using MakeCrowd = std::shared_ptr<CountedCrowd> (*)(const Stage&);

/// The small calls beside a crowd, for `BESIDE_FOR` or what the row says: a player from 127.0.5.1, once logged in and
/// with a 2 kB record stored, reads its record back and stores another in turn on one keep-alive connection, one call
/// each `BESIDE_EVERY` (`player_`, its login and first store among them); and a call on a new connection from
/// 127.0.3.1 each `BESIDE_EVERY` (`fresh_`), or each `every` where given. Then the crowd's own counters, and the
/// server's memory as the other rows give it.
void honestBeside(benchmark::State& state, bool isTls, MakeCrowd make, Clock::duration callsFor,
                  Clock::duration every = BESIDE_EVERY) {
    besideCrowd(state, {.isTls = isTls}, [&](const Stage& stage) {
        const double processorBefore = processorSeconds(stage.server.id());
        const auto crowdCame = Clock::now();
        const std::shared_ptr<CountedCrowd> crowd = make(stage);
        std::this_thread::sleep_for(CROWD_LANDS);
        Tally players, fresh;
        const auto until = Clock::now() + callsFor;
        std::thread freshCalls([&] {
            // Slow answers make for fewer calls, not a longer row.
            for (auto next = Clock::now(); next < until && Clock::now() < until; next += every) {
                std::this_thread::sleep_until(next);
                callFresh(stage, fresh);
            }
        });
        Caller player(stage.port, stage.tls, "127.0.5.1", true);
        std::string record(RECORD_BYTES, 'r'), key;
        bool isLoggedIn = false;
        for (int made = 1; Clock::now() < until;) {
            const auto sent = Clock::now();
            if (!isLoggedIn) {
                isLoggedIn = timed(players, [&] { return player.logIn(); }) == Outcome::ANSWERED;
            } else {
                // The first call after the login, and any after a store was lost, stores.
                if (key.empty()) made = 1;
                timed(players, [&] { return player.readBackOrStore(record, key, made++); });
            }
            std::this_thread::sleep_until(sent + every);
        }
        freshCalls.join();
        players.report(state, "player_");
        fresh.report(state, "fresh_");
        state.counters["held"] = crowd->held();
        state.counters["reopened"] = crowd->reopened();
        crowd->report(state, stage);
        // What the server's processor gave from the crowd's coming until its every call had ended, and what each call,
        // the crowd's and the honest callers', cost of it.
        const double processor = processorSeconds(stage.server.id()) - processorBefore;
        const double cores = processor / std::chrono::duration<double>(Clock::now() - crowdCame).count();
        double calls = 0;
        for (const auto& [name, value] : state.counters) {
            if (name.ends_with("_calls")) calls += value;
        }
        state.counters["server_cores"] = cores;
        state.counters["server_ms_a_call"] = calls > 0 ? processor * 1e3 / calls : 0;
        return true;
    });
}

/// Players storing and reading back records as fast as their answers come.
template <int PLAYERS, int ADDRESSES, int FIRST_ADDRESS = 0>
std::shared_ptr<CountedCrowd> smallWriters(const Stage& stage) {
    auto crowd = std::make_shared<Players>(stage.port, stage.tls, PLAYERS, ADDRESSES, storeAndRead, FIRST_ADDRESS);
    crowd->start();
    return crowd;
}

/// Players logging in and handing over, again and again.
template <int PLAYERS, int ADDRESSES, int FIRST_ADDRESS = 0>
std::shared_ptr<CountedCrowd> logins(const Stage& stage) {
    auto crowd = std::make_shared<Players>(stage.port, stage.tls, PLAYERS, ADDRESSES, logInAndHandOver, FIRST_ADDRESS);
    crowd->start();
    return crowd;
}

/// What uploaders that leave halfway send a second: a phone's 32 kB/s, 16 MB/s for 500 of them.
constexpr std::size_t CUT_UPLOADS_PACE = 32 << 10;

/// A day's mix (over TLS; from shared addresses over plain HTTP too), each crowd from addresses of its own: 300 small
/// writers from 300 addresses, 200 players logging in and handing over from 200, 100 uploaders that leave halfway from
/// 100, and the slow crowds of the other rows, 200 uploaders at the pace and 200 readers of a 4 MB block at a quarter
/// of it, from the same 50. Or, where `ARE_SHARED`, all from the first addresses, as players behind a carrier's few:
/// the first 50 each with a writer, a player handing over, two that upload and leave, and four of each slow crowd.
template <bool ARE_SHARED>
class DaysMix : public CountedCrowd {
public:
    explicit DaysMix(const Stage& stage)
        : _writers(smallWriters<300, 300, ARE_SHARED ? 0 : 50>(stage)),
          _logins(logins<200, 200, ARE_SHARED ? 0 : 350>(stage)),
          _uploads(std::make_shared<CutUploads>(stage, 100, CUT_UPLOADS_PACE, ARE_SHARED ? 0 : 550)),
          _slow(std::make_shared<MixedCrowd>(std::vector<std::shared_ptr<Crowd>>{
              std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, 200, 50),
              std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, 200, 50, PaceCrowd::PACE / 4,
                                          askForABlock(stage))})) {}

protected:
    void end() override {}
    void check(benchmark::State& state, const Stage& stage) override {
        state.counters["slow_held"] = _slow->held();
        state.counters["slow_reopened"] = _slow->reopened();
        _slow.reset();
        _writers->report(state, stage);
        _logins->report(state, stage);
        _uploads->report(state, stage);
    }

private:
    std::shared_ptr<CountedCrowd> _writers, _logins, _uploads;
    std::shared_ptr<Crowd> _slow;
};

struct OperatorRow {
    std::string_view name;
    bool plain, tls;
    MakeCrowd make;
    Clock::duration callsFor = BESIDE_FOR;
    /// The row is also run with the honest callers at a phone's pace (`…/atAPhonesPace`).
    bool atAPhonesPace = false;
};

const OperatorRow OPERATOR_ROWS[] = {
    {"smallWriters1000from1000", true, true, smallWriters<1000, 1000>, BESIDE_FOR, true},
    {"smallWriters1000from50", true, true, smallWriters<1000, 50>},
    {"sentAtOnce200from50", true, true,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> { return std::make_shared<SentAtOnce>(stage, 200, 50); }},
    // The relay cuts plain HTTP only.
    {"cutAnswers200", true, false,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> {
         return std::make_shared<CutAnswers>(stage, 200, false);
     }},
    {"cutCodes200", true, false,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> {
         return std::make_shared<CutAnswers>(stage, 200, true);
     }},
    {"cutUploads500", true, true,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> {
         return std::make_shared<CutUploads>(stage, 500, CUT_UPLOADS_PACE);
     },
     180s},
    {"logins1000from1000", true, true, logins<1000, 1000>, BESIDE_FOR, true},
    {"silent6000from600", true, true,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> {
         return std::make_shared<SilentConnections>(stage.port, 6000, 600);
     }},
    {"daysMix", false, true,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> { return std::make_shared<DaysMix<false>>(stage); }, 60s},
    {"daysMixSharedAddresses", true, true,
     [](const Stage& stage) -> std::shared_ptr<CountedCrowd> { return std::make_shared<DaysMix<true>>(stage); }, 60s},
};

/// `honestCrowds/tls/smallWriters1000from50`, say.
[[maybe_unused]] const bool ARE_REGISTERED = [] {
    for (const OperatorRow& row : OPERATOR_ROWS) {
        for (const bool isTls : {false, true}) {
            if (!(isTls ? row.tls : row.plain)) continue;
            const std::string name = fmt::format("honestCrowds/{}/{}", isTls ? "tls" : "plain", row.name);
            registerRow(name,
                        [&row, isTls](benchmark::State& state) { honestBeside(state, isTls, row.make, row.callsFor); });
            if (row.atAPhonesPace)
                registerRow(name + "/atAPhonesPace", [&row, isTls](benchmark::State& state) {
                    honestBeside(state, isTls, row.make, row.callsFor, AT_A_PHONES_PACE);
                });
        }
    }
    return true;
}();

}  // namespace
}  // namespace server
