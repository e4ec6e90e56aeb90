#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/Prelude.h"

namespace server {

/// Keeps on disk the bodies of requests on their way and the large answers that wait for their readers.
/// - A body past its first `IN_MEMORY_BYTES` goes whole to a nameless file of `directory` that only the process can
///   open and that goes once closed, even after a crash: a crowd of slow uploads or readers holds little memory.
/// - The bodies on disk hold at most `bound` bytes together and leave `keptFree` of the disk to the database; one that
///   would pass either, or that meets a full disk, is refused, and what it had put on disk goes at once.
/// - The folder is the process's alone (0700): a link, a file or another user's folder there is refused by name.
/// - Large answers of the same bytes share one file while any of them waits for its reader (`answerOf`).
/// - Threads of its own close the files of the bodies that have gone, `CLOSERS` at once (see there).
/// - Safe from any thread; each `Body` is for one thread at a time.
class Spool {
public:
    /// A body this long or shorter never touches the disk: the calls of a game, not its uploads.
    static constexpr std::size_t IN_MEMORY_BYTES = 16 << 10;
    /// The bodies on disk in all, unless told otherwise: as many of the largest body as there are connections, so that
    /// the bound refuses nobody before the disk does unless it is lowered.
    static constexpr std::size_t DEFAULT_BOUND = std::size_t{16} << 30;
    /// What the bodies leave free on their disk, unless told otherwise: room for the database's journal at its fullest
    /// (`Database::LIGHT_HELD_AT_PAGES` and the writes under way, some 118 MB) and the blocks being stored, so that
    /// uploads on their way never fail the calls that write.
    static constexpr std::size_t DEFAULT_KEPT_FREE = 128 << 20;
    /// Files closed at once. Closing a large file makes the system free and discard its blocks, up to 2.9 s on a busy
    /// disk, which no worker or connection's thread may wait for; closed one at a time, 500 files of cut uploads were
    /// still open seconds after they had gone. A close that waits holds back only its own thread.
    static constexpr int CLOSERS = 8;

    /// Why a body was refused.
    enum class Full {
        NONE,
        /// The bodies on disk would pass the bound.
        BOUND,
        /// The disk would be left with less than it keeps free, or has no room.
        DISK,
    };

    /// Leftovers of an earlier process in `directory` (made if need be) go now. With no `directory`, the spool makes a
    /// fresh folder of its own in the system's temporary one, and removes it with what is left in it when it ends.
    /// Throws an IoError when the folder is not the process's own, or cannot be written. `closing` closes a file on one
    /// of the spool's closing threads (`::close` unless told).
    Spool(const FilePath& directory, std::size_t bound, std::size_t keptFree = DEFAULT_KEPT_FREE,
          std::function<void(int)> closing = {});
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    class Body;
    /// A body on disk that holds `whole`: in the file of an answer of the same bytes that still waits for its reader,
    /// where there is one, else in a file of its own that later answers of the same bytes share. None when the
    /// spool has no room for it, or when it is short enough to stay in memory. Such a body is read, never appended
    /// to.
    std::optional<Body> answerOf(std::span<const std::uint8_t> whole);

    /// A request's body as it arrives, or an answer as it goes; empty and in memory until given bytes.
    class Body {
    public:
        /// Bytes read at a time from a body on disk.
        static constexpr std::size_t PIECE_BYTES = 16 << 10;

        Body() = default;
        /// Held in memory, whole.
        explicit Body(Bytes whole) : _memory(std::move(whole)), _size(_memory.size()) {}
        ~Body() { clear(); }
        Body(Body&& other) noexcept;
        Body& operator=(Body&& other) noexcept;
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;

        /// Before its first bytes.
        void spoolTo(Spool& spool) { _spool = &spool; }
        /// `Full::NONE` once kept; otherwise the disk or the bound has no room for them, and nothing of the body is
        /// kept.
        Full append(const std::uint8_t* bytes, std::size_t size);
        std::size_t size() const { return _size; }
        /// What it holds in memory.
        std::size_t heldBytes() const { return _memory.capacity(); }
        bool isOnDisk() const { return _file >= 0 || _shared; }
        /// Its bytes from `from` on: all of them when in memory, else up to `most` (`PIECE_BYTES` at most) read into
        /// `buffer`. Throws an IoError when the disk cannot give them back.
        std::span<const std::uint8_t> piece(std::size_t from, Bytes& buffer, std::size_t most = PIECE_BYTES) const;
        /// The whole body, in memory; what it had on disk goes. Throws an IoError when the disk cannot give it back.
        Bytes take();
        /// The whole body, in memory, its file kept until the body goes: closing a large file lets the system discard
        /// its blocks, which may take as long as reading it, and the bytes need not wait for that. Throws an IoError
        /// when the disk cannot give it back.
        Bytes read() const;

    private:
        friend class Spool;
        struct Shared;

        void clear();
        Full refuse(Full why) { return clear(), why; }
        /// Its file, its own or shared; -1 while in memory.
        int file() const;

        Spool* _spool = nullptr;
        Bytes _memory;
        int _file = -1;
        /// In place of a file of its own.
        std::shared_ptr<const Shared> _shared;
        std::size_t _size = 0;
        /// Of the spool's bound.
        std::size_t _reserved = 0;
    };

    /// Bytes of bodies on disk now.
    std::size_t used() const { return _used; }
    /// Where the bodies lie.
    const FilePath& directory() const { return _directory; }

private:
    /// A file with no name in `_directory`, open for reading and writing; -1 when none can be made.
    int open() const;
    Full reserve(std::size_t bytes);
    void release(std::size_t bytes) { _used -= bytes; }
    /// Gives `file` to the closing threads.
    void close(int file);
    void closeWhatComes();
    /// Once the files given to the closers are closed.
    void endClosers();

    FilePath _directory;
    /// Opened without following a link, so that the bodies go where it was checked to be.
    int _folder = -1;
    /// Whether it made `_directory` for itself alone, to remove it when it ends.
    bool _isFresh = false;
    /// Names the files that must have one for a moment.
    mutable std::atomic<std::uint64_t> _named = 0;
    std::size_t _bound;
    std::size_t _keptFree;
    std::atomic<std::size_t> _used = 0;
    /// The answers' files that may be shared, by a digest of their bytes; each goes with the last body that reads it.
    std::mutex _answersLock;
    std::unordered_multimap<std::size_t, std::weak_ptr<const Body::Shared>> _answers;
    std::function<void(int)> _closing;
    std::mutex _closingLock;
    std::condition_variable _toCloseCame;
    std::vector<int> _toClose;
    bool _isEnding = false;
    /// Close the files given to them, each one at a time, until the spool ends, and then those left.
    std::vector<std::thread> _closers;
};

}  // namespace server
