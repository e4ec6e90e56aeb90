// Preloaded into a server program by `velquin-turns`: times its transactions and its copies of the journal into the
// counters of the file that VELQUIN_TURNS names.

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "TurnCounts.h"

namespace {

TurnCounts* counts() {
    static TurnCounts* const mapped = []() -> TurnCounts* {
        const char* path = std::getenv("VELQUIN_TURNS");
        const int file = path ? open(path, O_RDWR) : -1;
        if (file < 0) return nullptr;
        void* place = mmap(nullptr, sizeof(TurnCounts), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return place == MAP_FAILED ? nullptr : static_cast<TurnCounts*>(place);
    }();
    return mapped;
}

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

thread_local std::chrono::steady_clock::time_point began;

}  // namespace

extern "C" int sqlite3_step(sqlite3_stmt* statement) {
    static auto* const step = real<int(sqlite3_stmt*)>("sqlite3_step");
    const char* sql = sqlite3_sql(statement);
    const bool isCommit = sql && std::strncmp(sql, "COMMIT", 6) == 0;
    if (sql && std::strncmp(sql, "BEGIN", 5) == 0) began = std::chrono::steady_clock::now();
    const int status = step(statement);
    if (isCommit && counts()) counts()->transactions.add(std::chrono::steady_clock::now() - began);
    return status;
}

extern "C" int sqlite3_wal_checkpoint_v2(sqlite3* connection, const char* name, int mode, int* pages, int* copied) {
    static auto* const checkpoint = real<int(sqlite3*, const char*, int, int*, int*)>("sqlite3_wal_checkpoint_v2");
    const auto start = std::chrono::steady_clock::now();
    const int status = checkpoint(connection, name, mode, pages, copied);
    if (counts() && mode >= 0 && mode < 4) counts()->copies[mode].add(std::chrono::steady_clock::now() - start);
    return status;
}
