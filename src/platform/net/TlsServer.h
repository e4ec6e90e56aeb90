#pragma once

#include <cstddef>
#include <memory>

#include "platform/io/Files.h"

struct ssl_ctx_st;
struct ssl_st;

namespace platform {

/// The server's side of TLS 1.2 and later: its certificate chain and key. A session lets go of its record buffers
/// whenever they are empty, so that a connection that waits holds its state alone.
class TlsServerContext {
public:
    /// Throws an IoError that names both files when they are no certificate chain and its key.
    TlsServerContext(const FilePath& certificate, const FilePath& key);

private:
    friend class TlsServerSession;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> _context;
};

/// One connection's TLS over a socket that does not block: each step goes as far as the socket lets it at once, on
/// whichever thread is given it, and says what it waits for.
class TlsServerSession {
public:
    enum class Result {
        DONE,
        WANTS_READ,
        WANTS_WRITE,
        /// The client ended the stream, with TLS's word or without it.
        ENDED,
        /// See `systemError`.
        FAILED,
    };

    TlsServerSession(const TlsServerContext& context, int socket);

    Result handshake();
    /// Some bytes, into `moved`, when the result is DONE.
    Result read(void* into, std::size_t size, std::size_t& moved);
    /// A write that wants to wait is taken up again with the same bytes, wherever they are then.
    Result write(const void* from, std::size_t size, std::size_t& moved);
    /// Tells the client that nothing more comes, as far as the socket takes it at once.
    void shutdown();

    /// The socket's errno of the last FAILED, or 0 when TLS itself failed.
    int systemError() const { return _systemError; }

private:
    Result resultOf(int returned);

    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _session;
    int _systemError = 0;
};

}  // namespace platform
