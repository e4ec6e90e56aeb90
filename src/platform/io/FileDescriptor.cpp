/*
 * Owns one system file handle for the life of the object and transfers bytes at explicit offsets,
 * so calls share no file position. Reads and writes loop until all bytes are through, as the
 * system may move fewer or be interrupted. Failed calls go to `fail`, which takes its reason from
 * errno, so nothing may come between the two that could change it.
 */
#include "platform/io/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace platform {

FileDescriptor::FileDescriptor(FilePath path, int flags, mode_t permissions)
    : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, permissions)) {
    // Throwing here means that the destructor does not run, so it never closes a negative
    // descriptor.
    if (_descriptor < 0) fail("open");
}

FileDescriptor::~FileDescriptor() {
    ::close(_descriptor);
}

std::uint64_t FileDescriptor::size() const {
    struct stat status{};
    if (::fstat(_descriptor, &status) != 0) fail("measure");
    return status.st_size;
}

Bytes FileDescriptor::read(std::uint64_t offset, std::uint64_t length) const {
    const auto tooShort = [&] {
        return IoError(fmt::format("{}: holds no {} bytes at {}", _path.string(), length, offset));
    };
    const std::uint64_t available = size();
    // Compared by subtraction, since offset + length could overflow. With 10 bytes available,
    // offset 8 and length 5 fail because 5 > 2. The check also comes before a buffer of that
    // length is allocated.
    if (offset > available || length > available - offset) throw tooShort();

    Bytes bytes(length);
    for (std::size_t done = 0; done < length;) {
        const ssize_t count = ::pread(_descriptor, bytes.data() + done, length - done, offset + done);
        // The file has shrunk since it was measured; without this the loop would never end.
        if (count == 0) throw tooShort();
        if (count < 0 && errno != EINTR) fail("read");
        if (count > 0) done += count;
    }
    return bytes;
}

void FileDescriptor::write(std::uint64_t offset, ByteView bytes) const {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::pwrite(_descriptor, bytes.data() + done, bytes.size() - done, offset + done);
        if (count < 0 && errno != EINTR) fail("write");
        if (count > 0) done += count;
    }
}

void FileDescriptor::flush() const {
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (::fsync(_descriptor) != 0 && errno != EINVAL) fail("flush");
}

bool FileDescriptor::tryLock() const {
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    // LOCK_NB returns at once, with EWOULDBLOCK when the lock is taken, so that one error is an
    // answer and not a failure.
    if (errno != EWOULDBLOCK) fail("lock");
    return false;
}

void FileDescriptor::fail(std::string_view verb) const {
    // Read first, because formatting the message could change errno.
    const std::string reason = std::generic_category().message(errno);
    throw IoError(fmt::format("{}: cannot {} it ({})", _path.string(), verb, reason));
}

}  // namespace platform
