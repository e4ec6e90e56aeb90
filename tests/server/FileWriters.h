#pragma once

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "HeldCall.h"
#include "server/Database.h"

namespace server {

/// The threads that write into one file through SQLite, which writes its files with the system calls named here; it
/// can hold a write into it as it comes, and count what is written meanwhile.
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

    /// The next write into the file from another thread waits until `release`.
    void holdNextWrite() { _held.holdNext(); }
    /// False when none came within `patience`.
    bool isHeldWithin(std::chrono::seconds patience) { return _held.isHeldWithin(patience); }
    void release() { _held.release(); }

    /// Bytes written into the file while counting, by any thread.
    void count(bool isCounting) { _isCounting = isCounting; }
    std::size_t counted() const { return _counted; }

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr spy;
    };

    static void note(int descriptor, std::size_t size) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        if (length <= 0 || FilePath(std::string(path, length)) != _watched) return;
        if (_isCounting) _counted += size;
        {
            const std::scoped_lock locked(_lock);
            _writers.insert(std::this_thread::get_id());
        }
        _held.comes();
    }
    static ssize_t write(int descriptor, const void* bytes, size_t size) {
        note(descriptor, size);
        return ::write(descriptor, bytes, size);
    }
    static ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        note(descriptor, size);
        return ::pwrite(descriptor, bytes, size, offset);
    }
    static ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        note(descriptor, size);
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
    static inline HeldCall _held;
    static inline std::atomic<bool> _isCounting = false;
    static inline std::atomic<std::size_t> _counted = 0;
};

}  // namespace server
