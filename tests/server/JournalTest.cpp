// The database's journal under a steady stream of stores: who copies it into the file, and how long it grows.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>

#include "server/Backend.h"

namespace server {
namespace {

/// The threads that write into one file through SQLite, which writes its files with the system calls named here.
class FileWriters {
public:
    explicit FileWriters(const FilePath& file) {
        _watched = std::filesystem::absolute(file);
        const std::scoped_lock locked(_lock);
        _writers.clear();
        for (const Call& call : CALLS) {
            if (_unix->xGetSystemCall(_unix, call.name)) _unix->xSetSystemCall(_unix, call.name, call.spy);
        }
    }
    ~FileWriters() {
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, nullptr);
    }

    std::set<std::thread::id> writers() const {
        const std::scoped_lock locked(_lock);
        return _writers;
    }

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr spy;
    };

    static void note(int descriptor) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        if (length <= 0 || FilePath(std::string(path, length)) != _watched) return;
        const std::scoped_lock locked(_lock);
        _writers.insert(std::this_thread::get_id());
    }
    static ssize_t write(int descriptor, const void* bytes, size_t size) {
        note(descriptor);
        return ::write(descriptor, bytes, size);
    }
    static ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        note(descriptor);
        return ::pwrite(descriptor, bytes, size, offset);
    }
    static ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        note(descriptor);
        return ::pwrite64(descriptor, bytes, size, offset);
    }

    static inline const Call CALLS[] = {
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::pwrite64)},
    };
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline std::mutex _lock;
    static inline FilePath _watched;
    static inline std::set<std::thread::id> _writers;
};

class JournalTest : public testing::Test {
protected:
    static constexpr std::size_t PAGE_BYTES = 4096;
    /// Where the journal starts a copy in a turn, and as much again for what comes while that turn waits.
    static constexpr std::uintmax_t MOST_JOURNAL_BYTES = 2 * Database::MOST_PAGES * (PAGE_BYTES + 24);

    JournalTest() {
        const auto reply =
            answer("_jsonrpc/account", R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})");
        authorization = "OAuth " + Json::parse(reply)["result"]["accessToken"].get<std::string>();
    }

    std::string answer(const std::string& url, std::string_view body) {
        const HttpRequest request{url, "POST", {{"authorization", authorization}}, toBytes(body), 0, 0};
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
    EXPECT_LE(store(2000), MOST_JOURNAL_BYTES);
    EXPECT_LE(store(4000, 8), MOST_JOURNAL_BYTES);
    EXPECT_THAT(writers.writers(), testing::Not(testing::IsEmpty()));
    for (const std::thread::id storer : storers)
        EXPECT_THAT(writers.writers(), testing::Not(testing::Contains(storer)));
}

TEST_F(JournalTest, AReaderThatStaysHoldsTheJournalBackOnlyWhileItStays) {
    store(500);
    Database reader(file);
    reader.run("BEGIN");
    reader.value("SELECT count(*) FROM blocks");
    EXPECT_GT(store(1500), MOST_JOURNAL_BYTES);
    reader.run("COMMIT");

    store(1500);
    EXPECT_LE(journalBytes(), MOST_JOURNAL_BYTES);
}

}  // namespace
}  // namespace server
