#include "server/Spool.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "server/OwnFiles.h"

namespace server {
namespace {

/// The start of the name of a file that had a name for a moment, where the file system makes none without one.
constexpr std::string_view NAMED = ".upload-";

/// Writes all of `bytes` at the file's end; false on any failure (a full disk, say).
bool writeAll(int file, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

/// Whether `file` holds `whole` from its start, read back a piece at a time.
bool holds(int file, std::span<const std::uint8_t> whole) {
    std::array<std::uint8_t, Spool::Body::PIECE_BYTES> piece{};
    for (std::size_t read = 0; read < whole.size();) {
        const std::size_t size = std::min(piece.size(), whole.size() - read);
        const ssize_t got = ::pread(file, piece.data(), size, static_cast<off_t>(read));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || std::memcmp(piece.data(), whole.data() + read, static_cast<std::size_t>(got)) != 0)
            return false;
        read += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

/// A file that answers of the same bytes share; its room on disk is given back once the last of them has gone.
struct Spool::Body::Shared {
    Spool& spool;
    int file;
    std::size_t size;
    std::size_t digest;

    Shared(Spool& spool, int file, std::size_t size, std::size_t digest)
        : spool(spool), file(file), size(size), digest(digest) {}
    ~Shared() {
        spool.close(file);
        spool.release(size);
        const std::scoped_lock locked(spool._answersLock);
        auto [place, end] = spool._answers.equal_range(digest);
        while (place != end) place = place->second.expired() ? spool._answers.erase(place) : std::next(place);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
};

Spool::Spool(const FilePath& directory, std::size_t bound, std::size_t keptFree, std::function<void(int)> closing)
    : _directory(directory),
      _bound(bound),
      _keptFree(keptFree),
      _closing(closing ? std::move(closing) : [](int file) { ::close(file); }) {
    if (_directory.empty()) {
        // A name of its own that nobody could have planted before it, as any local user may write there.
        std::string fresh = (std::filesystem::temp_directory_path() / "velquin-uploads-XXXXXX").string();
        if (!::mkdtemp(fresh.data()))
            throw IoError(fmt::format("cannot make a folder for uploads, {}: {}", fresh, std::strerror(errno)));
        _directory = fresh;
        _isFresh = true;
    }
    try {
        _folder = openOwnFolder(_directory, "the folder for uploads");
    } catch (...) {
        if (_isFresh) ::rmdir(_directory.c_str());
        throw;
    }
    // Files of an earlier process that it had not yet unnamed.
    const int listed = ::fcntl(_folder, F_DUPFD_CLOEXEC, 0);
    DIR* const entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries && listed >= 0) ::close(listed);
    while (const dirent* entry = entries ? ::readdir(entries) : nullptr) {
        if (std::string_view(entry->d_name).starts_with(NAMED)) ::unlinkat(_folder, entry->d_name, 0);
    }
    if (entries) ::closedir(entries);
    try {
        for (int made = 0; made < CLOSERS; ++made) _closers.emplace_back([this] { closeWhatComes(); });
    } catch (...) {
        endClosers();
        ::close(_folder);
        if (_isFresh) ::rmdir(_directory.c_str());
        throw;
    }
}

Spool::~Spool() {
    endClosers();
    ::close(_folder);
    std::error_code failed;
    if (_isFresh) std::filesystem::remove_all(_directory, failed);
}

void Spool::endClosers() {
    {
        const std::scoped_lock locked(_closingLock);
        _isEnding = true;
    }
    _toCloseCame.notify_all();
    for (std::thread& closer : _closers) closer.join();
}

void Spool::close(int file) {
    {
        const std::scoped_lock locked(_closingLock);
        _toClose.push_back(file);
    }
    _toCloseCame.notify_one();
}

void Spool::closeWhatComes() {
    std::unique_lock locked(_closingLock);
    while (true) {
        _toCloseCame.wait(locked, [this] { return _isEnding || !_toClose.empty(); });
        if (_toClose.empty()) return;
        // One at a time, so that the files given together are closed side by side.
        const int file = _toClose.back();
        _toClose.pop_back();
        locked.unlock();
        _closing(file);
        locked.lock();
    }
}

int Spool::open() const {
    const int file = ::openat(_folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return file;
    const std::string name = fmt::format("{}{}-{}", NAMED, ::getpid(), _named++);
    const int named =
        ::openat(_folder, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (named >= 0) ::unlinkat(_folder, name.c_str(), 0);
    return named;
}

Spool::Full Spool::reserve(std::size_t bytes) {
    // Bytes that the system keeps for its own users do not count: the database may not have them either.
    struct statvfs disk{};
    if (::fstatvfs(_folder, &disk) != 0 ||
        static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < std::uint64_t{_keptFree} + bytes)
        return Full::DISK;
    std::size_t used = _used.load();
    do {
        if (used + bytes > _bound) return Full::BOUND;
    } while (!_used.compare_exchange_weak(used, used + bytes));
    return Full::NONE;
}

std::optional<Spool::Body> Spool::answerOf(std::span<const std::uint8_t> whole) {
    const std::size_t digest =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(whole.data()), whole.size()));
    // Held, and compared, outside the lock: the last one of a file to go takes the lock as the file goes.
    std::vector<std::shared_ptr<const Body::Shared>> alike;
    {
        const std::scoped_lock locked(_answersLock);
        for (auto [place, end] = _answers.equal_range(digest); place != end; ++place) {
            if (auto shared = place->second.lock()) alike.push_back(std::move(shared));
        }
    }
    Body body;
    body._spool = this;
    body._size = whole.size();
    for (std::shared_ptr<const Body::Shared>& shared : alike) {
        if (shared->size != whole.size() || !holds(shared->file, whole)) continue;
        body._shared = std::move(shared);
        return body;
    }
    body._size = 0;
    if (body.append(whole.data(), whole.size()) != Full::NONE || body._file < 0) return std::nullopt;
    body._shared = std::make_shared<const Body::Shared>(*this, std::exchange(body._file, -1), body._size, digest);
    body._reserved = 0;
    const std::scoped_lock locked(_answersLock);
    _answers.emplace(digest, body._shared);
    return body;
}

Spool::Body::Body(Body&& other) noexcept
    : _spool(other._spool),
      _memory(std::move(other._memory)),
      _file(std::exchange(other._file, -1)),
      _shared(std::move(other._shared)),
      _size(std::exchange(other._size, 0)),
      _reserved(std::exchange(other._reserved, 0)) {}

Spool::Body& Spool::Body::operator=(Body&& other) noexcept {
    if (this != &other) {
        clear();
        _spool = other._spool;
        _memory = std::move(other._memory);
        _file = std::exchange(other._file, -1);
        _shared = std::move(other._shared);
        _size = std::exchange(other._size, 0);
        _reserved = std::exchange(other._reserved, 0);
    }
    return *this;
}

Spool::Full Spool::Body::append(const std::uint8_t* bytes, std::size_t size) {
    if (_file < 0 && (!_spool || _size + size <= IN_MEMORY_BYTES)) {
        // Grown as a vector grows, but never past what a body may keep in memory.
        if (_spool && _memory.capacity() < _size + size)
            _memory.reserve(std::min(IN_MEMORY_BYTES, std::max(2 * _memory.capacity(), _size + size)));
        _memory.insert(_memory.end(), bytes, bytes + size);
        _size += size;
        return Full::NONE;
    }
    if (_file < 0) {
        // Past the bytes kept in memory: what came so far goes to disk first.
        if (const Full full = _spool->reserve(_size); full != Full::NONE) return refuse(full);
        _reserved = _size;
        if ((_file = _spool->open()) < 0 || !writeAll(_file, _memory.data(), _memory.size())) return refuse(Full::DISK);
        _memory = {};
    }
    if (const Full full = _spool->reserve(size); full != Full::NONE) return refuse(full);
    _reserved += size;
    _size += size;
    if (!writeAll(_file, bytes, size)) return refuse(Full::DISK);
    return Full::NONE;
}

int Spool::Body::file() const {
    return _shared ? _shared->file : _file;
}

Bytes Spool::Body::take() {
    if (!isOnDisk()) return std::exchange(_memory, {});
    try {
        Bytes whole = read();
        clear();
        return whole;
    } catch (const IoError&) {
        clear();
        throw;
    }
}

Bytes Spool::Body::read() const {
    if (!isOnDisk()) return _memory;
    Bytes whole(_size);
    for (std::size_t read = 0; read < whole.size();) {
        const ssize_t got = ::pread(file(), whole.data() + read, whole.size() - read, static_cast<off_t>(read));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw IoError("cannot read an upload back from its file");
        read += static_cast<std::size_t>(got);
    }
    return whole;
}

std::span<const std::uint8_t> Spool::Body::piece(std::size_t from, Bytes& buffer, std::size_t most) const {
    if (!isOnDisk()) return std::span(_memory).subspan(std::min(from, _memory.size()));
    buffer.resize(std::min({PIECE_BYTES, most, _size - std::min(from, _size)}));
    for (std::size_t read = 0; read < buffer.size();) {
        const ssize_t got =
            ::pread(file(), buffer.data() + read, buffer.size() - read, static_cast<off_t>(from + read));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw IoError("cannot read an answer back from its file");
        read += static_cast<std::size_t>(got);
    }
    return buffer;
}

void Spool::Body::clear() {
    if (_file >= 0) _spool->close(std::exchange(_file, -1));
    _shared.reset();
    if (_reserved > 0) _spool->release(std::exchange(_reserved, 0));
    _memory = {};
    _size = 0;
}

}  // namespace server
