// The database's journal under a steady stream of stores: who copies it into the file, and how long it grows.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "FileWriters.h"
#include "ServerSockets.h"
#include "server/Backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class JournalTest : public testing::Test {
protected:
    static constexpr std::size_t PAGE_BYTES = 4096;
    /// What the journal's file is cut back to as it starts again.
    static constexpr std::uintmax_t MOST_JOURNAL_BYTES = Database::JOURNAL_FILE_PAGES * (PAGE_BYTES + 24);
    /// The most that the journal holds whatever the disk: the pages past which the stores wait for its copy, and those
    /// of the stores already under way then, here eight at most of 50 pages each (a 20 kB store writes some 17).
    static constexpr std::uintmax_t BOUND_BYTES = (Database::HELD_AT_PAGES + 8 * 50) * (PAGE_BYTES + 24);

    JournalTest() {
        const auto reply =
            answer("_jsonrpc/account", R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})");
        authorization = "OAuth " + Json::parse(reply)["result"]["accessToken"].get<std::string>();
    }

    std::string answer(const std::string& url, std::string_view body, const std::string& address = "") {
        const HttpRequest request{url, "POST", {{"authorization", authorization}}, toBytes(body), 0, 0};
        return std::string(asText(backend.answer(request, address).body));
    }
    /// The block of that key, or the latest.
    std::string read(const std::string& key = "") {
        const std::string url = key.empty() ? "_rest/appData" : "_rest/appData?key=" + key;
        const HttpRequest request{url, "GET", {{"authorization", authorization}}, {}, 0, 0};
        return std::string(asText(backend.answer(request).body));
    }
    /// Stores of 20 kB, as players' are, from `players` threads at once, and the most that the journal held meanwhile.
    std::uintmax_t store(int count, int players = 1) {
        std::atomic<std::uintmax_t> most = 0;
        {
            std::vector<std::jthread> storing;
            for (int made = 0; made < players; ++made) {
                storing.emplace_back([&] {
                    for (int stored = 0; stored < count / players; ++stored) {
                        answer("_rest/appData", std::string(20'000, 'x'));
                        for (std::uintmax_t seen = most, now = journalBytes();
                             now > seen && !most.compare_exchange_weak(seen, now);) {
                        }
                    }
                });
                const std::scoped_lock locked(_lock);
                storers.insert(storing.back().get_id());
            }
        }
        return most;
    }
    /// Stores of 20 kB, `stores` from each of `players` threads that end with the vector: counted in `stored`, and the
    /// most that the journal held meanwhile in `most`.
    std::vector<std::jthread> storeAtOnce(int players, int stores, std::atomic<int>& stored,
                                          std::atomic<std::uintmax_t>& most) {
        std::vector<std::jthread> storing;
        for (int made = 0; made < players; ++made) {
            storing.emplace_back([this, stores, &stored, &most] {
                for (int each = 0; each < stores; ++each) {
                    answer("_rest/appData", std::string(20'000, 'x'));
                    ++stored;
                    for (std::uintmax_t seen = most, now = journalBytes();
                         now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                }
            });
        }
        return storing;
    }
    std::uintmax_t journalBytes() const {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(file.string() + "-wal", missing);
        return missing ? 0 : bytes;
    }

    TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    Backend backend{file};
    std::string authorization;
    std::set<std::thread::id> storers;

private:
    std::mutex _lock;
};

TEST_F(JournalTest, AStoreLeavesTheCopyingOfTheJournalToAThreadOfItsOwn) {
    const FileWriters writers(file);
    // One player, and a house's players at once, whose turns at the lock follow each other without a gap.
    EXPECT_LE(store(2000), BOUND_BYTES);
    EXPECT_LE(store(4000, 8), BOUND_BYTES);
    EXPECT_THAT(writers.writers(), testing::Not(testing::IsEmpty()));
    for (const std::thread::id storer : storers)
        EXPECT_THAT(writers.writers(), testing::Not(testing::Contains(storer)));
}

// A disk slower than the commits, as beside another program's writing of gigabytes, here a copy held as it begins to
// write: small stores that would go on past the bound wait for the copy, and go on once it has caught up.
TEST_F(JournalTest, TheJournalKeepsItsBoundWhileADiskTooSlowForTheCommitsHoldsTheCopy) {
    FileWriters writers(file);
    writers.holdNextWrite();
    constexpr int PLAYERS = 4, STORES = 2000;
    std::atomic<int> stored = 0;
    std::atomic<std::uintmax_t> most = 0;
    {
        const std::vector<std::jthread> storing = storeAtOnce(PLAYERS, STORES, stored, most);
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // Some 200 MB of stores in all: where nothing waits for the copy, they all go in while it is held.
        while (stored < PLAYERS * STORES &&
               journalBytes() < static_cast<std::uintmax_t>(Database::HELD_AT_PAGES) * (PAGE_BYTES + 24))
            std::this_thread::sleep_for(1ms);
        const int storedBefore = stored;
        std::this_thread::sleep_for(500ms);
        EXPECT_LE(journalBytes(), BOUND_BYTES);
        // Each player's store under way then may end, and one that had ended may not have been counted yet: a loaded
        // machine puts a thread off between the two.
        EXPECT_LE(stored - storedBefore, 2 * PLAYERS) << "stores went on while the copy was held";
        writers.release();
    }
    EXPECT_EQ(stored, PLAYERS * STORES);
    EXPECT_LE(most, BOUND_BYTES);
}

// Calls that write waiting for room in the journal, more of them than the server has workers, as a crowd's stores on a
// disk too slow for their commits: they wait holding no worker, and a player's read, the game's first call and a
// phone's store are answered meanwhile. A crowd's address, its use halved to next to nothing as it waits, still holds
// its connections, and its store waits.
TEST_F(JournalTest, APhonesCallsAreAnsweredWhileMoreCallsThanWorkersWaitForRoomInTheJournal) {
    const HttpServer http(backend, {});
    const int port = portOf(http);
    const std::string player = logIn(port, nullptr), crowd = logIn(port, nullptr);
    ASSERT_TRUE(Uploader(port, nullptr).call("POST", "/_rest/appData", player, std::string(2'000, 'r')));
    FileWriters writers(file);
    writers.holdNextWrite();
    // More than the server's workers, four and two for light calls.
    constexpr int WRITERS = 16, WORKERS = 6;
    std::atomic<bool> isEnding = false;
    {
        std::vector<std::jthread> storing;
        // However the test ends, the writers end before they are joined.
        const auto end = [&](FileWriters* held) {
            isEnding = true;
            held->release();
        };
        const std::unique_ptr<FileWriters, decltype(end)> ending(&writers, end);
        for (int made = 0; made < WRITERS; ++made) {
            storing.emplace_back([&, made] {
                Uploader writer(port, nullptr, 120s, 0, fmt::format("127.0.1.{}", 1 + made % 4));
                while (!isEnding && writer.call("POST", "/_rest/appData", crowd, std::string(20'000, 'x'))) {
                }
            });
        }
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // The copy held, the journal reaches its bound, and the writers' next stores wait for room: as many as the
        // server has workers, at least.
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             backend.roomWaitsInJournal().waits < WORKERS && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        ASSERT_GE(backend.roomWaitsInJournal().waits, WORKERS);
        EXPECT_EQ(Uploader(port, nullptr, 20s, 0, "127.0.6.1").call("GET", "/_rest/appData", player),
                  std::string(2'000, 'r'));
        const auto first =
            Uploader(port, nullptr, 20s, 0, "127.0.3.1")
                .call("POST", "/_jsonrpc/applications", "",
                      R"({"jsonrpc":"2.0","id":1,"method":"getApplicationWithoutTx","params":["Velquin"]})");
        EXPECT_THAT(first.value_or(""), testing::HasSubstr(R"("id":"Velquin")"));
        EXPECT_TRUE(Uploader(port, nullptr, 20s, 0, "127.0.6.2").call("POST", "/_rest/appData", player, "phone"));
        // Its use at the lock, a second at most, halves every second.
        std::this_thread::sleep_for(7s);
        EXPECT_FALSE(Uploader(port, nullptr, 2s, 0, "127.0.1.1").call("POST", "/_rest/appData", crowd, "crowd"));
    }
    EXPECT_LE(journalBytes(), BOUND_BYTES);
}

// The same disk, the journal past its bound with the stores of an address that stored without a break waiting: a small
// write of that address waits too, one of an address that has used the database little goes on, and so do those of
// many such addresses until the harder bound, where they wait as well.
TEST_F(JournalTest, PastTheBoundOnlyTheSmallWritesOfAddressesThatUsedLittleGoOnUpToAHarderBound) {
    constexpr std::uintmax_t LIGHT_BOUND_BYTES = (Database::LIGHT_HELD_AT_PAGES + 8 * 50) * (PAGE_BYTES + 24);
    FileWriters writers(file);
    writers.holdNextWrite();
    constexpr int PLAYERS = 4, STORES = 2000;
    std::atomic<int> stored = 0;
    std::atomic<std::uintmax_t> most = 0;
    // Whether a 2 kB store from `address` went on, rather than wait for room.
    const auto goesOn = [&](const std::string& address) {
        const HttpRequest request{
            "_rest/appData", "POST", {{"authorization", authorization}}, toBytes(std::string(2'000, 's')), 0, 0};
        return backend.answerOrWait(request, address, [] {}).has_value();
    };
    {
        const std::vector<std::jthread> storing = storeAtOnce(PLAYERS, STORES, stored, most);
        const auto release = [&](FileWriters* held) {
            held->release();
            backend.forgetWaitingForRoom();
        };
        const std::unique_ptr<FileWriters, decltype(release)> releasing(&writers, release);
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             backend.roomWaitsInJournal().waits < PLAYERS && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(1ms);
        ASSERT_GE(backend.roomWaitsInJournal().waits, PLAYERS);
        EXPECT_FALSE(goesOn("")) << "the address that stored without a break wrote past the bound";
        EXPECT_TRUE(goesOn("127.0.6.1")) << "an address that had not stored waited for room";
        int light = 0;
        while (light < 10'000 && goesOn(fmt::format("127.1.{}.{}", light / 250, light % 250))) ++light;
        EXPECT_LT(light, 10'000) << "writes of addresses that used little went on without bound";
        EXPECT_LE(journalBytes(), LIGHT_BOUND_BYTES);
    }
    EXPECT_EQ(stored, PLAYERS * STORES);
    EXPECT_LE(most, LIGHT_BOUND_BYTES);
}

TEST_F(JournalTest, AReaderThatStaysHoldsTheJournalBackOnlyWhileItStays) {
    store(500);
    Database reader(file);
    reader.run("BEGIN");
    reader.value("SELECT count(*) FROM blocks");
    EXPECT_GT(store(3000), MOST_JOURNAL_BYTES);
    reader.run("COMMIT");

    // The copy of what the reader held back may end after the stores: the journal is cut back at the next commit.
    store(1500);
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         journalBytes() > MOST_JOURNAL_BYTES && std::chrono::steady_clock::now() < until;)
        store(10);
    EXPECT_LE(journalBytes(), MOST_JOURNAL_BYTES);
}

// Reads beside the stores that began before a turn hold it back only while they last, so the journal still starts
// again within its bound.
TEST_F(JournalTest, ReadsBesideTheStoresLeaveTheJournalWithinItsBound) {
    answer("_rest/appData", std::string(20'000, 'r'));
    std::atomic<bool> isStoring = true;
    std::atomic<int> reads = 0;
    std::vector<std::jthread> readers;
    for (int made = 0; made < 4; ++made) {
        readers.emplace_back([&] {
            while (isStoring) {
                EXPECT_EQ(read().size(), 20'000U);
                ++reads;
            }
        });
    }
    EXPECT_LE(store(4000, 4), BOUND_BYTES);
    isStoring = false;
    readers.clear();
    EXPECT_GT(reads, 0);
}

// A read put off by a busy machine holds the copy short of the journal's end for some milliseconds: the stores that
// wait for room wait for it to end, rather than take it for a reader that stays and go on past the bound.
TEST_F(JournalTest, AShortReadHoldsTheStoresThatWaitForRoomInTheJournal) {
    FileWriters writers(file);
    writers.holdNextWrite();
    constexpr int PLAYERS = 4, STORES = 2000;
    constexpr auto PAGE_FILE_BYTES = static_cast<std::uintmax_t>(PAGE_BYTES + 24);
    std::atomic<int> stored = 0;
    std::atomic<std::uintmax_t> most = 0;
    Database reader(file, Database::ForReading{});
    {
        const std::vector<std::jthread> storing = storeAtOnce(PLAYERS, STORES, stored, most);
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // The read begins short of the bound, and the stores go on to it and wait.
        while (stored < PLAYERS * STORES && journalBytes() < (Database::HELD_AT_PAGES - 1000) * PAGE_FILE_BYTES)
            std::this_thread::sleep_for(1ms);
        reader.run("BEGIN");
        reader.value("SELECT count(*) FROM blocks");
        for (const auto until = std::chrono::steady_clock::now() + 60s;
             backend.roomWaitsInJournal().waits == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(1ms);
        ASSERT_GT(backend.roomWaitsInJournal().waits, 0);
        writers.release();
        const int storedBefore = stored;
        std::this_thread::sleep_for(300ms);
        EXPECT_LE(stored - storedBefore, PLAYERS) << "the stores went on past the bound beside a short read";
        reader.run("COMMIT");
    }
    EXPECT_EQ(stored, PLAYERS * STORES);
    EXPECT_LE(most, BOUND_BYTES);
}

}  // namespace
}  // namespace server
