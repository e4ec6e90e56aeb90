// The calls that are answered beside the database's lock: those that only read, and those that touch no database.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

#include "server/Backend.h"
#include "server/FairPool.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The threads that read a database's files through SQLite, which reads them with the system calls named here: while
/// holding, each read of a thread that has called `watchThisThread` waits until `release`.
class HeldReads {
public:
    explicit HeldReads(const FilePath& file) {
        _watched = std::filesystem::absolute(file).string();
        _held.clear();
        for (const Call& call : CALLS) {
            if (_unix->xGetSystemCall(_unix, call.name)) _unix->xSetSystemCall(_unix, call.name, call.spy);
        }
    }
    ~HeldReads() {
        release();
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, nullptr);
    }

    static void watchThisThread() { _isWatched = true; }
    void hold() {
        const std::scoped_lock locked(_lock);
        _isHolding = true;
    }
    /// True once `count` threads are held, false if they were not within `patience`.
    bool holdWithin(std::size_t count, std::chrono::milliseconds patience) {
        std::unique_lock locked(_lock);
        return _changed.wait_for(locked, patience, [&] { return _held.size() >= count; });
    }
    std::size_t held() const {
        const std::scoped_lock locked(_lock);
        return _held.size();
    }
    void release() {
        {
            const std::scoped_lock locked(_lock);
            _isHolding = false;
        }
        _changed.notify_all();
    }

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr spy;
    };

    static void note(int descriptor) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        // The file, its journal and its journal's index.
        if (!_isWatched || length <= 0 || !std::string_view(path, length).starts_with(_watched)) return;
        std::unique_lock locked(_lock);
        if (!_isHolding) return;
        _held.insert(std::this_thread::get_id());
        _changed.notify_all();
        _changed.wait(locked, [] { return !_isHolding; });
    }
    static ssize_t read(int descriptor, void* bytes, size_t size) {
        note(descriptor);
        return ::read(descriptor, bytes, size);
    }
    static ssize_t pread64(int descriptor, void* bytes, size_t size, off64_t offset) {
        note(descriptor);
        return ::pread64(descriptor, bytes, size, offset);
    }

    static inline const Call CALLS[] = {
        {"read", reinterpret_cast<sqlite3_syscall_ptr>(&HeldReads::read)},
        {"pread64", reinterpret_cast<sqlite3_syscall_ptr>(&HeldReads::pread64)},
    };
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline std::mutex _lock;
    static inline std::condition_variable _changed;
    static inline std::string _watched;
    static inline std::set<std::thread::id> _held;
    static inline thread_local bool _isWatched = false;
    static inline bool _isHolding = false;
};

class BesideTheLockTest : public testing::Test {
protected:
    BesideTheLockTest() {
        const Json tokens = call("_jsonrpc/account", "publishTokens", Json::array({"Velquin"}));
        authorization = "OAuth " + tokens["result"]["accessToken"].get<std::string>();
    }

    std::string answer(const std::string& url, const std::string& method, std::string_view body,
                       const std::string& address = "") {
        const HttpRequest request{url, method, {{"authorization", authorization}}, toBytes(body), 0, 0};
        return std::string(asText(backend.answer(request, address).body));
    }
    Json call(const std::string& service, const std::string& method, const Json& params) {
        const Json envelope{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
        return Json::parse(answer(service, "POST", envelope.dump()));
    }
    std::string store(std::string_view block, const std::string& address = "") {
        return answer("_rest/appData", "POST", block, address);
    }
    std::string read(const std::string& key, const std::string& address = "") {
        return answer("_rest/appData?key=" + key, "GET", "", address);
    }

    TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    Backend backend{file};
    std::string authorization;
};

// A store that another writer keeps waiting inside the database holds the lock for up to the database's busy wait;
// the calls that only read, a block or a few rows, or touch no database, go by it: so does a crowd's large read that
// the disk keeps waiting.
TEST_F(BesideTheLockTest, ReadsAndCallsOfNoDatabaseAreAnsweredWhileAStoreWaitsInsideTheDatabase) {
    const std::string key = store("a block");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::promise<void> arriving;
    backend.countHolding([&](const std::string& address) {
        if (address == "storer") arriving.set_value();
        return std::size_t{0};
    });
    std::string stored;
    std::thread storing([&] { stored = store("the block", "storer"); });
    arriving.get_future().wait();

    // Kept out with the store until its wait gives up, each would find the store refused.
    EXPECT_EQ(read(key), "a block");
    EXPECT_EQ(call("_jsonrpc/applications", "getApplicationWithoutTx", Json::array({"Velquin"}))["result"]["id"],
              "Velquin");
    EXPECT_EQ(call("_jsonrpc/jsonRpcTest", "add", Json::array({1, 2}))["result"], 3);
    EXPECT_TRUE(call("_jsonrpc/people", "getSelf", Json::array())["result"].contains("id"));
    EXPECT_TRUE(call("_jsonrpc/velquin/diagnose", "getCachedTrends", Json::array())["result"].is_array());
    EXPECT_EQ(answer("_rest/velquin/userData?type=track", "GET", ""), "true");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    storing.join();
    sqlite3_close(other);
    EXPECT_EQ(read(stored), "the block") << stored;
}

// A store that waits for its turn at the lock leaves its worker, and goes on at one, before any other, once its turn
// is given: with more stores waiting than workers, a read is answered before any of them.
TEST_F(BesideTheLockTest, StoresThatWaitForTheirTurnHoldNoWorker) {
    const std::string key = store("a block");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    constexpr int STORES = 6;
    std::mutex lock;
    std::vector<std::string> answered;
    std::promise<void> readAnswered;
    FairPool workers(2, 64, FairShare::Seconds(0.001));
    // As a connection posts its call, and again with its turn.
    std::function<void(const HttpRequest&, const std::string&, FairLock::Given)> post =
        [&](const HttpRequest& request, const std::string& address, FairLock::Given turn) {
            auto job = [&, request, address, turn]() mutable -> std::size_t {
                const Backend::Waiting waiting{
                    .whenTurn = [&, request, address](FairLock::Given given) { post(request, address, given); },
                    .turn = std::exchange(turn, {})};
                if (const auto made = backend.answerOrWait(request, address, waiting)) {
                    const std::scoped_lock locked(lock);
                    answered.push_back(address + " " + std::string(asText(made->body)));
                    if (address == "reader") readAnswered.set_value();
                }
                return 0;
            };
            if (turn) return workers.postFirst(std::move(job));
            workers.post(address, std::move(job));
        };
    const auto request = [&](const std::string& method, const std::string& url, std::string_view body) {
        return HttpRequest{url, method, {{"authorization", authorization}}, toBytes(body), 0, 0};
    };
    for (int each = 0; each < STORES; ++each)
        post(request("POST", "_rest/appData", "block " + std::to_string(each)), fmt::format("storer{}", each), {});
    post(request("GET", "_rest/appData?key=" + key, ""), "reader", {});
    // The first store waits inside the database while the other connection holds it, up to its busy wait.
    const bool isRead = readAnswered.get_future().wait_for(20s) == std::future_status::ready;
    {
        const std::scoped_lock locked(lock);
        EXPECT_EQ(answered, std::vector<std::string>{"reader a block"});
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(isRead);
    for (const auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
        {
            const std::scoped_lock locked(lock);
            if (answered.size() == STORES + 1) break;
        }
        std::this_thread::sleep_for(10ms);
    }
    workers.stop();
    ASSERT_EQ(answered.size(), STORES + 1);
    // Each store was kept, whichever turn it waited for.
    for (const std::string& each : answered | std::views::drop(1)) {
        const std::string stored = each.substr(each.find(' ') + 1);
        EXPECT_THAT(read(stored), testing::StartsWith("block ")) << each;
    }
}

// A worker that takes a call that may wait at the lock may wait there, as the journal's copy holds it: the calls that
// may are told from the rest before a worker takes them.
TEST_F(BesideTheLockTest, TellsTheCallsThatMayWaitAtTheLockFromTheRest) {
    const Backend inMemory(":memory:");
    const struct {
        const char* url;
        const char* method;
        bool mayTakeTheLock, inMemory;
    } calls[] = {
        {"_rest/appData", "POST", true, true},
        {"_rest/appData?key=5", "GET", false, true},
        {"_rest/appData/5", "GET", false, true},
        {"_rest/velquin/userData?code=ABCD", "GET", true, true},
        {"_rest/velquin/userData?type=track", "GET", false, true},
        {"_jsonrpc/account", "POST", true, true},
        {"_jsonrpc/applications", "POST", false, true},
        {"_jsonrpc/jsonRpcTest", "POST", false, false},
        {"_rest/nowhere", "GET", false, false},
    };
    for (const auto& each : calls) {
        EXPECT_EQ(backend.mayTakeTheLock(each.url, each.method), each.mayTakeTheLock) << each.method << " " << each.url;
        EXPECT_EQ(inMemory.mayTakeTheLock(each.url, each.method), each.inMemory) << each.method << " " << each.url;
    }
}

// Reads of blocks go two at once, as each holds its block; a third waits, but not a phone's (an address that holds
// one connection), which has a room of its own.
TEST_F(BesideTheLockTest, TwoBlocksAreReadAtOnceAndAPhonesBesideThem) {
    std::vector<std::string> keys;
    for (int made = 0; made < 4; ++made) keys.push_back(store(fmt::format("block {}", made)));
    backend.countHolding([](const std::string& address) { return std::size_t{address == "phone" ? 1U : 10U}; });
    HeldReads reads(file);
    reads.hold();
    std::vector<std::future<std::string>> answers;
    const auto reading = [&](int which, const std::string& address) {
        answers.push_back(std::async(std::launch::async, [&, which, address] {
            HeldReads::watchThisThread();
            return read(keys[which], address);
        }));
    };
    reading(0, "crowd");
    reading(1, "crowd");
    ASSERT_TRUE(reads.holdWithin(2, 10s));
    reading(2, "crowd");
    // The crowd's third read, let in, would be held within this.
    EXPECT_FALSE(reads.holdWithin(3, 300ms));
    reading(3, "phone");
    EXPECT_TRUE(reads.holdWithin(3, 10s));
    reads.release();
    for (int which = 0; which < 4; ++which) EXPECT_EQ(answers[which].get(), fmt::format("block {}", which));
}

}  // namespace
}  // namespace server
