// The server on a disk that has no room left: what it answers, and what it keeps.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "server/Backend.h"

namespace server {
namespace {

using testing::HasSubstr;

/// From `fill()` on, every write that SQLite makes to a file of one folder fails as it does on a full disk, with
/// ENOSPC, until `makeRoom()`. SQLite writes its files through the system calls named here.
class FullDisk {
public:
    explicit FullDisk(const FilePath& folder) {
        // The closing slash keeps a sibling folder out: with "/tmp/a/", a file "/tmp/ab/x" does
        // not match. It is set before the calls are replaced, as `refuses` compares with it.
        _folder = std::filesystem::absolute(folder).string() + "/";
        for (const Call& call : CALLS) {
            if (_unix->xGetSystemCall(_unix, call.name)) _unix->xSetSystemCall(_unix, call.name, call.spy);
        }
    }
    ~FullDisk() {
        makeRoom();
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, nullptr);
    }
    // The state is static and the replaced calls are the whole process's, so the destructor of a
    // copy would end the spying of the first.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill() { _isFull = true; }
    void makeRoom() { _isFull = false; }

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr spy;
    };

    // Answers true, with errno set, when the write has to fail. A write gets only a descriptor, so
    // its file is looked up through the link that Linux keeps for it in /proc.
    static bool refuses(int descriptor) {
        if (!_isFull) return false;
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        // readlink ends its text with no zero, so only `length` bytes of `path` count. A write
        // whose link cannot be read is let through.
        if (length <= 0 || !std::string_view(path, length).starts_with(_folder)) return false;
        // Set last, as readlink may change errno too. SQLite reads it after the -1 and tells a
        // full disk from another I/O error by it.
        errno = ENOSPC;
        return true;
    }
    // The `::` is needed: without it the name would find this member, which would call itself
    // without end.
    static ssize_t write(int descriptor, const void* bytes, size_t size) {
        return refuses(descriptor) ? -1 : ::write(descriptor, bytes, size);
    }
    static ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        return refuses(descriptor) ? -1 : ::pwrite(descriptor, bytes, size, offset);
    }
    static ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        return refuses(descriptor) ? -1 : ::pwrite64(descriptor, bytes, size, offset);
    }

    // SQLite keeps all its system calls under one function type and casts them back to call them,
    // so each signature here must be that of the call it replaces.
    static inline const Call CALLS[] = {
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&FullDisk::write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&FullDisk::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&FullDisk::pwrite64)},
    };
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline std::atomic<bool> _isFull = false;
    // Static, as SQLite calls plain functions that get no object; hence one FullDisk at a time.
    static inline std::string _folder;
};

constexpr int INSUFFICIENT_STORAGE = 507;

class FullDiskTest : public testing::Test {
protected:
    // In the body and not in the initialiser list, as `login` sends `authorization` in its header
    // and so needs it constructed, along with the backend.
    FullDiskTest() { authorization = login(); }

    /// The Authorization of a new player.
    std::string login() {
        const HttpResponse tokens = answer("POST", "_jsonrpc/account", call("publishTokens", Json::array({"Velquin"})));
        return "OAuth " + Json::parse(tokens.body)["result"]["accessToken"].get<std::string>();
    }

    static std::string call(const std::string& method, const Json& params) {
        return Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}.dump();
    }
    HttpResponse answer(const std::string& method, const std::string& url, std::string_view body = "") {
        return backend.answer({url, method, {{"Authorization", authorization}}, toBytes(body), 0, 0});
    }
    static Json envelope(const HttpResponse& response) { return Json::parse(response.body, nullptr, false); }

    // The order counts: the folder is there before the spies, and they before the backend. At the
    // end the backend goes first, while the spies are still in place, and the folder last.
    TemporaryDirectory files;
    FullDisk disk{files.path()};
    Backend backend{files.path() / "server.db"};
    std::string authorization;
};

TEST_F(FullDiskTest, EveryCallThatWritesIsAnsweredThatTheDiskIsFullAndWhatWasStoredStays) {
    const LogCapture log;
    const Json record{{"@c", "HistoryUseCrystal"}, {"created", 1.7e12}, {"crystal", 5}, {"currentCrystal", 10}};
    const Json later{{"@c", "HistoryUseCrystal"}, {"created", 1.8e12}, {"crystal", 7}, {"currentCrystal", 3}};
    ASSERT_EQ(answer("POST", "_rest/appData?name=notes", "kept before").status, 200);
    ASSERT_EQ(envelope(answer("POST", "_jsonrpc/velquin/history",
                              call("putHistories", Json::array({Json::array({record})}))))["result"],
              true);

    disk.fill();
    const struct {
        const char* method;
        std::string url, body;
        int status;  ///< JSON-RPC tells in its envelope, as it tells every refusal
    } writes[] = {
        {"POST", "_jsonrpc/account", call("publishTokens", Json::array({"Velquin"})), 200},
        {"POST", "_rest/velquin/userData?code=false", "a save", INSUFFICIENT_STORAGE},
        {"POST", "_rest/velquin/userData?code=true", "a save", INSUFFICIENT_STORAGE},
        {"PUT", "_rest/velquin/userData?type=clear", "a record", INSUFFICIENT_STORAGE},
        {"POST", "_rest/appData?name=notes", "stored later", INSUFFICIENT_STORAGE},
        {"POST", "_jsonrpc/velquin/history", call("putHistories", Json::array({Json::array({later})})), 200},
        {"POST", "_jsonrpc/velquin/diagnose", call("recordName", Json::array({"たろう"})), 200},
    };
    for (const auto& [method, url, body, status] : writes) {
        const HttpResponse response = answer(method, url, body);
        EXPECT_EQ(response.status, status) << url;
        const Json error = envelope(response)["error"];
        // A refused REST call gives 507 twice, as status and as code; a JSON-RPC call has status
        // 200 and gives the 507 in its error alone.
        EXPECT_EQ(error["code"], INSUFFICIENT_STORAGE) << url;
        EXPECT_THAT(error["data"].get<std::string>(), HasSubstr("disk is full")) << url;
    }
    EXPECT_TRUE(log.contains("server.db: database or disk is full")) << "the operator's log says which file";

    // What only reads is answered as before, from what the disk holds.
    EXPECT_EQ(asText(answer("GET", "_rest/appData?name=notes").body), "kept before");
    EXPECT_EQ(envelope(answer("GET", "_rest/velquin/userData?type=track")), true);
    const Json histories =
        envelope(answer("POST", "_jsonrpc/velquin/history", call("getHistories", Json::array({nullptr, 20}))));
    // One record, so the refused `later` left no row. The ASSERT also guards the index in the next
    // line.
    ASSERT_EQ(histories["result"].size(), 1u);
    EXPECT_EQ(histories["result"][0]["crystal"], 5);

    disk.makeRoom();
    EXPECT_EQ(answer("POST", "_rest/appData?name=notes", "stored later").status, 200);
    EXPECT_EQ(asText(answer("GET", "_rest/appData?name=notes").body), "stored later");
    // Still one: the refused record was not held back to be written once there was room.
    EXPECT_EQ(
        envelope(answer("POST", "_jsonrpc/velquin/history", call("getHistories", Json::array({nullptr, 20}))))["result"]
            .size(),
        1u);
}

/// The lines of `text` that hold `part`.
std::vector<std::string> linesWith(const std::string& text, std::string_view part) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
}

// Each refused call would log its line: a full disk under a crowd wrote thousands a minute.
TEST_F(FullDiskTest, TheLogSaysThatTheDiskIsFullOnceAMinuteWithACountAndAtOnceWhenItHasRoom) {
    const LogCapture log;
    // The log's minutes go by the `sentAt` of the requests, so the test passes them without
    // waiting.
    const auto store = [&](Millis at) {
        HttpRequest request{.url = "_rest/appData?name=notes",
                            .method = "POST",
                            .headers = {{"Authorization", authorization}},
                            .body = toBytes("stored"),
                            .sentAt = at};
        return backend.answer(request).status;
    };
    disk.fill();
    // The calls at 0, 50, ... 49,950 ms all fall within the minute that the first line opens, so
    // that line stays the only one.
    for (Millis at = 0; at < 1000; ++at) ASSERT_EQ(store(at * 50), INSUFFICIENT_STORAGE) << at;
    EXPECT_THAT(linesWith(log.text, "disk is full"),
                testing::ElementsAre(HasSubstr("the calls that write are refused: ")));
    EXPECT_THAT(log.text, HasSubstr("server.db: database or disk is full")) << "the operator's log says which file";

    // The 1,000th at 49.95 s; a minute after the first line, the next tells how many came since.
    EXPECT_EQ(store(60'000), INSUFFICIENT_STORAGE);
    // The count holds the 999 calls that followed the first and the one at 60,000 ms that brings
    // this line, 1,000 in all. A new line is due at exactly a minute.
    EXPECT_THAT(linesWith(log.text, "disk is full"),
                testing::ElementsAre(testing::EndsWith("database or disk is full"),
                                     testing::EndsWith("(1000 more like it in the last 60 s)")));
    // Only counted, a second after the last line: it is the 1 in the message about room below.
    EXPECT_EQ(store(61'000), INSUFFICIENT_STORAGE);

    // Its end is said at once.
    disk.makeRoom();
    EXPECT_EQ(answer("GET", "_rest/appData?name=notes").status, 404) << "a read ends nothing";
    EXPECT_THAT(log.text, testing::Not(HasSubstr("room again")));
    // Room is noticed by the first write that succeeds, so the message comes with this call and
    // not with `makeRoom`.
    EXPECT_EQ(store(62'000), 200);
    EXPECT_THAT(linesWith(log.text, "room again"),
                testing::ElementsAre(HasSubstr("the calls that write are kept (1 more like the errors above")));
    // A disk that fills again within the minute is counted, as a disk that is nearly full comes and goes.
    disk.fill();
    // Three seconds after the line at 60,000 ms, so no third line comes: the message about room
    // started no new minute.
    EXPECT_EQ(store(63'000), INSUFFICIENT_STORAGE);
    EXPECT_EQ(linesWith(log.text, "disk is full").size(), 2u);
    // 70 s after the line at 60,000 ms the next is due. It counts the calls at 63,000 and 130,000
    // ms; the one at 61,000 was told with the room.
    EXPECT_EQ(store(130'000), INSUFFICIENT_STORAGE);
    EXPECT_THAT(linesWith(log.text, "disk is full").back(),
                testing::EndsWith("database or disk is full (2 more like it in the last 70 s)"));
}

// A wrong hand-over code on a full disk counts at once, though it cannot be written, and fails no later call.
TEST_F(FullDiskTest, AWrongCodeCountsUntilItCanBeWrittenAndFailsNoOtherCall) {
    const LogCapture log;
    const std::string code = envelope(answer("POST", "_rest/velquin/userData?code=true", "the game"));
    authorization = login();
    const std::string take = "_rest/velquin/userData?code=" + code;

    disk.fill();
    // Looking up a wrong code only reads, but its try has to be written. On the full disk the
    // tries wait in memory, and these guesses still get the plain 404.
    for (int wrong = 0; wrong < WrongTries::LIMIT; ++wrong)
        EXPECT_EQ(answer("GET", "_rest/velquin/userData?code=WRONG" + std::to_string(wrong)).status, 404) << wrong;
    EXPECT_EQ(answer("GET", "_rest/velquin/userData?code=WRONG").status, 429) << "the tries that wait count";
    EXPECT_EQ(envelope(answer("GET", "_rest/velquin/userData?type=track")), true);
    EXPECT_EQ(envelope(answer("POST", "_jsonrpc/jsonRpcTest", call("add", Json::array({1, 2}))))["result"], 3);
    EXPECT_EQ(answer("POST", "_rest/appData?name=notes", "stored on a full disk").status, INSUFFICIENT_STORAGE);
    // Taking writes which device took it: nothing of it is kept, and the taker is told so.
    EXPECT_EQ(envelope(answer("GET", take))["error"]["code"], INSUFFICIENT_STORAGE);
    EXPECT_TRUE(log.contains("wrong hand-over codes are counted in memory"));

    disk.makeRoom();
    // A connection of its own sees what is in the file, not what the backend holds in memory.
    Database kept(files.path() / "server.db");
    EXPECT_EQ(kept.value("SELECT receiver FROM handOvers"), nullptr);
    EXPECT_EQ(asText(answer("GET", take).body), "the game");
    EXPECT_EQ(answer("DELETE", take).status, 200);
    EXPECT_EQ(answer("GET", "_rest/velquin/userData?code=WRONG").status, 429);
    EXPECT_EQ(answer("GET", "_rest/appData?name=notes").status, 404);
    // One row for each wrong code that was answered 404; the guesses answered 429 add none.
    EXPECT_EQ(kept.value("SELECT count(*) FROM wrongTries"), WrongTries::LIMIT);
    EXPECT_EQ(kept.value("SELECT finished FROM handOvers"), 1);
}

TEST(FullDiskTriesTest, SoManyTriesWaitingForRoomStopEveryGuess) {
    const TemporaryDirectory files;
    FullDisk disk(files.path());
    Backend(files.path() / "server.db");  // The tables as the server makes them.
    Database db(files.path() / "server.db");
    WrongTries tries(db);
    disk.fill();
    const LogCapture log;
    // One try for each address, so what stops the newcomer is not a count of its own but the
    // number of tries that wait.
    for (std::size_t made = 0; made < WrongTries::MOST_WAITING; ++made) tries.add(fmt::format("address {}", made), 0);
    // On the full disk this fails without throwing, and the tries go on waiting.
    tries.store(0);
    EXPECT_TRUE(tries.isSpent("address of a newcomer", 0));
    disk.makeRoom();
    // Now the tries are written and wait no longer, so a newcomer may guess again. The count of
    // rows shows that the failed store lost none and doubled none.
    tries.store(0);
    EXPECT_FALSE(tries.isSpent("address of a newcomer", 0));
    EXPECT_EQ(db.value("SELECT count(*) FROM wrongTries"), WrongTries::MOST_WAITING);
}

TEST(FullDiskStartTest, ADatabaseThatCannotMakeTheIndexOfItsJournalSaysThatTheDiskIsFull) {
    const TemporaryDirectory files;
    FullDisk disk(files.path());
    const FilePath file = files.path() / "server.db";
    Database(file).execute("CREATE TABLE kept (x)");  // closed, it leaves neither journal nor index
    disk.fill();
    try {
        Database again(file);
        again.value("SELECT count(*) FROM kept");
        ADD_FAILURE() << "the index of the journal was made on a full disk";
    } catch (const DiskFull& error) {
        // This is the system's text for ENOSPC, not the "database or disk is full" of the other
        // tests: SQLite reports a failure to extend the index as an I/O error of its own.
        EXPECT_THAT(error.what(), HasSubstr("No space left on device"));
    }
}

}  // namespace
}  // namespace server
