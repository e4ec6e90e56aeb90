#pragma once

#include <sys/types.h>

#include "platform/io/Files.h"

namespace platform {

/// An open file of the operating system. Whatever fails throws an IoError that names it.
class FileDescriptor {
public:
    FileDescriptor(FilePath path, int flags, mode_t permissions = 0666);
    FileDescriptor(const FileDescriptor&) = delete;
    ~FileDescriptor();

    std::uint64_t size() const;
    Bytes read(std::uint64_t offset, std::uint64_t length) const;
    void write(std::uint64_t offset, ByteView bytes) const;
    void flush() const;
    /// False when somebody else holds the lock. It is released on closing.
    bool tryLock() const;

private:
    [[noreturn]] void fail(std::string_view verb) const;

    FilePath _path;
    int _descriptor;
};

}  // namespace platform
