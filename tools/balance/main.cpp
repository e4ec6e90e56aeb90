/*
 * Runs simulated players through the stage plan and prints how they fared. Each player has a
 * thread with a Runtime seeded for that player alone, and the game's current objects are used from
 * inside it. main chooses the mode: tryParty pits named jobs against one stage, while simulate
 * runs playCampaign or, given a save, meetBosses. Those two return one Tally per stage, which
 * simulate adds up by position for printReport. An exception in a player's thread travels through
 * its future and ends the program with a failure.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <cstdlib>
#include <future>
#include <limits>
#include <map>
#include <mutex>

#include "balance/Player.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "platform/core/Runtime.h"
#include "platform/host/OptionValues.h"
#include "platform/io/Files.h"

namespace {

using namespace balance;
using namespace game;

/// The share of `aimLevel` at which a party ought to lose.
constexpr double FAR_BELOW = 0.65;
// After this many defeats the player moves on to the next stage without a clear.
constexpr int MOST_LOSSES = 6;

struct Options {
    std::string plan = "docs/balance.md";
    int players = 8;
    int firstSeed = 1;
    int rehearsals = 4;
    int lastLevel = 99;
    bool showsDefeats = false;
    /// A data directory whose saved party meets the bosses, as it stands.
    std::string save;
    /// Job names, for a party that meets one stage at its level limits.
    std::vector<std::string> party;
    // 0 stands for no stage given; main checks it against `party`.
    int stageId = 0;
    /// Of the --party, instead of their limits; 0 for the limits.
    int partyLevel = 0;
};

/// What one stage was like for a player, or summed over several.
struct Tally {
    std::string title;
    double winsAtAim = 0, winsFarBelow = 0, turns = 0, battles = 0;
    double level = 0, rank = 0, gold = 0, losses = 0;
    std::string lastParty;
    /// Defeats at `aimLevel`, by the battle that ended them.
    std::map<std::string, double> defeats;

    Tally& operator+=(const Tally& other) {
        // Pointers to members, so one loop adds up all the numeric fields. A new number in Tally
        // has to be listed here too, or it is lost when players are summed.
        for (const auto sum : {&Tally::winsAtAim, &Tally::winsFarBelow, &Tally::turns, &Tally::battles, &Tally::level,
                               &Tally::rank, &Tally::gold, &Tally::losses})
            this->*sum += other.*sum;
        for (const auto& [battle, count] : other.defeats) defeats[battle] += count;
        // Overwritten, not summed. The title is the same for each player, and the party shown in
        // the end is that of the player added last.
        title = other.title;
        lastParty = other.lastParty;
        return *this;
    }
};

// Has to run before the stage is measured or played, since it records rank, gold and levels as the
// player arrives with them.
void noteArrival(Tally& tally, const Course& course) {
    const UserData& record = UserData::current();
    const char* kind = course.stage.isSubStage() ? "sub" : course.hasBoss() ? "boss" : "";
    tally.title = fmt::format("{:5} {:4} {:4} {:3}", course.stage.id, kind, course.isMapped ? "map" : "plan",
                              course.stage.aimLevel);
    tally.rank += record.rank();
    tally.gold += record.money();
    const MemberList party = record.partyMembers();
    for (const MemberPtr& member : party) {
        // Each member adds its part of the party's mean: levels 10, 20 and 30 in a party of three
        // add up to 20. An empty party skips the loop, and with it the division.
        tally.level += static_cast<double>(member->level) / party.size();
        tally.lastParty += fmt::format(" {}{}", member->job->displayName, member->level);
    }
}

/// An outing of the party at `aimLevel`, or of a saved party.
void addOuting(Tally& tally, const Course& course, const Outing& outing) {
    tally.winsAtAim += outing.isWon;
    if (!outing.isWon && outing.battles > 0) {
        // `battles` includes the one that was lost, so its index is one less. A loss in the third
        // fight is filed under "#3" and the ids of its enemies.
        const Fight& fight = course.fights.at(outing.battles - 1);
        tally.defeats[fmt::format("#{} {}", outing.battles, fmt::join(fight.enemies.enemyInfoIds, " "))] += 1;
    }
    tally.turns += outing.turns;
    tally.battles += outing.battles;
}

void measure(Tally& tally, const Course& course, int rehearsals) {
    for (int count = 0; count < rehearsals; ++count) {
        // Only outings at the aim level enter the turns, battles and defeats. The weaker ones add
        // nothing but their wins.
        addOuting(tally, course, rehearse(course, course.stage.aimLevel));
        // The cast cuts off the fraction: an aim of 30 gives 19.5 and so level 19. An aim of 1
        // gives 0, which rehearse raises to 1.
        tally.winsFarBelow += rehearse(course, static_cast<int>(course.stage.aimLevel * FAR_BELOW)).isWon;
    }
}

/// The master tables, read on the runtime's clock, and the stages of the plan over them.
std::vector<Course> loadMasterAndCourses(Runtime& runtime, const Options& options) {
    const Future<> loaded = $master().load();
    // The load finishes on simulated time, so the clock has to be moved on before its value is
    // taken. The plan is read last, because its courses refer to stages from the tables.
    runtime.advance(0.1);
    loaded.value();
    return loadCourses(Files::readText(options.plan));
}

/// One player's way through the main stages. After a loss they replay the last ordinary stage. Sub-stages are only
/// measured: nobody has to play them.
std::vector<Tally> playCampaign(int seed, const Options& options) {
    Runtime runtime(seed);
    const std::vector<Course> courses = loadMasterAndCourses(runtime, options);

    std::vector<Tally> tallies;
    // Until an ordinary stage has been played, the first course serves for training. `at` throws
    // if the plan has no courses.
    const Course* training = &courses.at(0);
    for (const Course& course : courses) {
        // Ends the campaign at the first stage above the limit, even if lower ones follow it in
        // the plan.
        if (course.stage.aimLevel > options.lastLevel) break;
        // The reference is good only until the next emplace_back, so it must not be kept beyond
        // this round of the loop.
        Tally& tally = tallies.emplace_back();
        prepareParty(course.partySize, course.stage.aimLevel);
        noteArrival(tally, course);
        // Comes before the real attempt. Rehearsals keep nothing, so they show the stage as the
        // player first meets it.
        measure(tally, course, options.rehearsals);
        if (course.stage.isSubStage()) continue;

        // Each defeat is followed by one training run and a new look at the party, whose gold,
        // balls and experience may have grown. A sixth defeat still brings the training, but no
        // seventh attempt.
        for (int losses = 0; losses < MOST_LOSSES && !play(course).isWon; ++losses) {
            ++tally.losses;
            play(*training);
            prepareParty(course.partySize, course.stage.aimLevel);
        }
        // Boss stages never become the training ground, and sub-stages have left the loop body
        // before this.
        if (!course.hasBoss()) training = &course;
    }
    return tallies;
}

void printReport(const std::vector<Tally>& tallies, const Options& options) {
    const double players = options.players;
    // What one outing counts for. With 8 players and 4 rehearsals it is 100 / 32 = 3.125, so 24
    // wins print as 75%. Defeats use the same factor, so the wins at aim and the defeats listed
    // below them make up 100%.
    const double percent = 100 / (players * options.rehearsals);
    fmt::print("stage kind from aim  wins below turns  level rank     gold losses  the last player's party\n");
    for (const Tally& tally : tallies) {
        fmt::print("{} {:4.0f}% {:4.0f}% {:5.1f} {:6.1f} {:4.0f} {:8.0f} {:6.1f} {}\n", tally.title,
                   tally.winsAtAim * percent, tally.winsFarBelow * percent, tally.turns / tally.battles,
                   tally.level / players, tally.rank / players, tally.gold / players, tally.losses / players,
                   tally.lastParty);
        if (!options.showsDefeats) continue;
        for (const auto& [battle, count] : tally.defeats)
            fmt::print("        lost at {}: {:.0f}%\n", battle, count * percent);
    }
}

/// One player's tries at every boss with the party of a save, as it stands: its levels, skills and individualities, but
/// without its supporters. The stage heals it first.
std::vector<Tally> meetBosses(int seed, const Options& options) {
    Runtime runtime(seed);
    const std::vector<Course> courses = loadMasterAndCourses(runtime, options);

    UserData& record = UserData::current();
    // Sets the same story flags as prepareParty, which is not called here, since it would change
    // the saved party.
    for (const int flag : {FlagId::OPENING_HERO_IS_DEAD, FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_CHLOE})
        record.gflags.set(flag);
    UserData saved;
    UserDataService::readSaveFile(Files::read(FilePath(options.save) / "storage" / UserDataService::SAVE_FILE), saved);
    const MemberList party = saved.partyMembers();
    for (int slot = 0; slot < std::ssize(party) && slot < UserData::MEMBER_PER_PARTY; ++slot) {
        // Into the roster first, because the party slot is then filled by member id.
        record.addMember(party[slot], true, true);
        record.setPartyMemberId(party[slot]->memberId, slot);
    }
    std::vector<Tally> tallies;
    for (const Course& course : courses) {
        // Skips stages above the limit but looks on, unlike playCampaign, which stops there.
        if (!course.hasBoss() || course.stage.aimLevel > options.lastLevel) continue;
        Tally& tally = tallies.emplace_back();
        noteArrival(tally, course);
        for (int count = 0; count < options.rehearsals; ++count) {
            // An outing without rewards, so the party meets each boss with the levels it was saved
            // with.
            addOuting(tally, course, tryOut(course));
        }
    }
    return tallies;
}

// The name has to match the display name exactly. An unknown one throws, which ends the whole run
// with this message.
const Job* jobNamed(const std::string& name) {
    for (const Job* job : JobHolder::DATAS()) {
        if (job->displayName == name) return job;
    }
    throw std::runtime_error("no job is called " + name);
}

/// A party of those jobs, each at its level limit and newly named for every try, against one stage. Each player
/// tries it as often as the rehearsals say. At a level of its own the party gains experience from battle to battle, as
/// a newly born creature does in the game.
void tryParty(const Options& options) {
    std::atomic<int> wins = 0, turns = 0, battles = 0;
    std::map<std::string, int> defeats;
    std::mutex defeatsLock;
    // Declared after the totals, the map and the lock on purpose. Futures from std::async wait for
    // their threads when destroyed, and locals are destroyed in reverse order, so the threads are
    // done before what they refer to is gone, even when one of them throws.
    std::vector<std::future<void>> players;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.players; ++seed) {
        // The seed is captured by value because the loop goes on changing it; everything else is
        // shared by reference.
        players.push_back(std::async(std::launch::async, [&, seed] {
            Runtime runtime(seed);
            const std::vector<Course> courses = loadMasterAndCourses(runtime, options);
            const auto course =
                std::ranges::find(courses, options.stageId, [](const Course& it) { return it.stage.id; });
            if (course == courses.end()) throw std::runtime_error(fmt::format("no stage {}", options.stageId));
            UserData& record = UserData::current();
            for (const auto flag : {FlagId::OPENING_HERO_IS_DEAD, FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_CHLOE})
                record.gflags.set(flag);
            for (int count = 0; count < options.rehearsals; ++count) {
                for (int slot = 0; const std::string& name : options.party) {
                    // The highest int asks for the limit: makeMember cuts it to the job's limit,
                    // and rehearse to the member's.
                    const int level = options.partyLevel > 0 ? options.partyLevel : std::numeric_limits<int>::max();
                    const MemberPtr member = makeMember(jobNamed(name), level);
                    record.setPartyMemberId(member->memberId, slot++);
                }
                // Growth does not carry over from one try to the next, since each try begins with
                // newly made members.
                const Outing outing = options.partyLevel > 0 ? tryOutGrowing(*course)
                                                             : rehearse(*course, std::numeric_limits<int>::max());
                wins += outing.isWon;
                turns += outing.turns;
                battles += outing.battles;
                if (outing.isWon || outing.battles == 0) continue;
                // The totals are atomic, but the map is not, so only a defeat needs the lock. It
                // is released at the end of this round.
                const std::lock_guard lock(defeatsLock);
                defeats[fmt::format("#{} {}", outing.battles,
                                    fmt::join(course->fights.at(outing.battles - 1).enemies.enemyInfoIds, " "))] += 1;
            }
        }));
    }
    for (auto& player : players) player.get();
    const double tries = options.players * options.rehearsals;
    const std::string level = options.partyLevel > 0 ? fmt::format(" at level {}", options.partyLevel) : "";
    fmt::print("{}{} against stage {}: {:.0f}% won of {:.0f}, {:.1f} turns a battle\n", fmt::join(options.party, " "),
               level, options.stageId, wins * 100 / tries, tries, static_cast<double>(turns) / battles);
    for (const auto& [battle, count] : defeats)
        fmt::print("        lost at {}: {:.0f}%\n", battle, count * 100 / tries);
}

/// Each player has a run, and so a thread, of their own.
void simulate(const Options& options) {
    std::vector<std::future<std::vector<Tally>>> players;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.players; ++seed)
        players.push_back(
            std::async(std::launch::async, options.save.empty() ? playCampaign : meetBosses, seed, options));

    std::vector<Tally> sums;
    // Collected in the order of the seeds, whichever thread ends first, so the same options add up
    // in the same order.
    for (auto& player : players) {
        const std::vector<Tally> tallies = player.get();
        // Only the first player makes it grow. Which stages get a tally depends on the plan and
        // the options, not on the seed, so the others bring as many and equal positions mean equal
        // stages.
        sums.resize(tallies.size());
        for (size_t index = 0; index < sums.size(); ++index) sums[index] += tallies[index];
    }
    printReport(sums, options);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the campaign with simulated players and reports how hard each stage is.");
    // The library alone would read 0x10 as 16, and take a sign or a blank.
    const CLI::Validator decimal(
        [](const std::string& text) {
            return platform::decimalDigits(text) ? "" : text + " is not a whole number in decimal digits";
        },
        "");
    app.add_option("--players", options.players, "Each has a seed of their own")
        ->check(decimal)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--first-seed", options.firstSeed, "Of the first player; the others count on from it")
        ->check(decimal);
    app.add_option("--rehearsals", options.rehearsals, "Of a stage, by each player")
        ->check(decimal)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--to-level", options.lastLevel, "Stop after the stages of this aimLevel")->check(decimal);
    app.add_flag("--defeats", options.showsDefeats, "Where the party at aimLevel lost, battle by battle");
    app.add_option("--save", options.save, "Only the bosses, met by the party of the save in this data directory")
        ->check(CLI::ExistingDirectory);
    app.add_option("--plan", options.plan, "The tables of the stages")->check(CLI::ExistingFile);
    app.add_option("--party", options.party, "Jobs by name, who meet --stage alone at their level limits");
    app.add_option("--stage", options.stageId, "The stage that --party tries")->check(decimal);
    app.add_option("--level", options.partyLevel, "Of the --party, who then grow from battle to battle")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    CLI11_PARSE(app, argc, argv);
    // True when exactly one of the two is given: a party without a stage, or a stage without a
    // party.
    if (options.party.empty() != (options.stageId == 0)) {
        fmt::print(stderr, "--party and --stage go together\n");
        return EXIT_FAILURE;
    }
    if (options.partyLevel > 0 && options.party.empty()) {
        fmt::print(stderr, "--level is for a --party\n");
        return EXIT_FAILURE;
    }

    try {
        options.party.empty() ? simulate(options) : tryParty(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
