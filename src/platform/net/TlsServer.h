#pragma once

#include <cstddef>
#include <memory>

#include "platform/io/Files.h"

struct ssl_ctx_st;
struct ssl_st;
struct bio_method_st;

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

/// One connection's TLS over a socket that does not block, so that a slow client costs little more than its socket.
/// - Each step goes as far as the socket lets it at once, on whichever thread is given it, and says what it waits for.
/// - The library is handed a record only once it is whole; what has come of it waits in a buffer as large as that.
/// - Before its first record is whole, a connection holds no state of TLS at all.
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
    TlsServerSession(TlsServerSession&& other) noexcept;
    ~TlsServerSession();

    Result handshake();
    /// Some bytes, into `moved`, when the result is DONE.
    Result read(void* into, std::size_t size, std::size_t& moved);
    /// A write that wants to wait is taken up again with the same bytes, wherever they are then. It moves no more than
    /// the socket has room for, so that no record waits in the library's buffer for a slow reader, and wants to wait,
    /// having made no record, while there is none.
    Result write(const void* from, std::size_t size, std::size_t& moved);
    /// Tells the client that nothing more comes, as far as the socket takes it at once.
    void shutdown();
    /// The library's state of the connection goes at once, as it would with the session, which can do nothing more.
    void letGo();

    /// After a WANTS_READ, once the wait for the socket has begun: the socket is told to wake its waiter only when the
    /// record under way has arrived whole. The system wakes it at once when it has already.
    void wakeOnWholeRecord();

    /// What has come of a record that is not yet whole, which the session holds until the rest comes.
    std::size_t heldBytes() const;
    /// Whether the library holds the connection's state: from the first whole record of the handshake on.
    bool hasBegun() const { return _session != nullptr; }
    /// Whether the server has answered the client's hello with its own: its costly arithmetic is done, and what is
    /// left of the handshake (the client's last message) costs little. Not while the hello has come only in part, nor
    /// after the server has asked the client to say it again with another key.
    bool hasAnsweredHello() const;
    /// Whether all that is left of the handshake is the client's Finished, which takes the server no arithmetic of
    /// keys: so after the server's answer in TLS 1.3, or once it has taken up an earlier session in TLS 1.2, but not
    /// before a TLS 1.2 client's key exchange.
    bool awaitsOnlyFinished() const;
    /// Whether the handshake is done.
    bool isOpen() const;
    /// Whether the library holds bytes that it has taken from the socket and not yet read out: a record's text, or a
    /// whole record not yet opened.
    bool hasPendingBytes() const;
    /// Whether a record that the socket did not take whole waits in the library's buffer for the socket.
    bool holdsUnsentRecord() const;

    /// The socket's errno of the last FAILED, or 0 when TLS itself failed.
    int systemError() const { return _systemError; }

    /// Of all sessions in the process: how many hold the library's state now, and the most that have held it at once
    /// since `recountMost`. A server's bound on what its connections hold is a bound on these.
    struct States {
        std::size_t now;
        std::size_t most;
    };
    static States states();
    static void recountMost();

private:
    class Records;
    static bio_method_st* recordsMethod();
    Result resultOf(int returned);

    const TlsServerContext& _context;
    std::unique_ptr<Records> _records;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _session;
    /// Of the write that the socket did not take whole, which the library wants again.
    std::size_t _unsentBytes = 0;
    /// The last write found no room in the socket, and made no record.
    bool _hasWaitedForRoom = false;
    int _systemError = 0;
};
}  // namespace platform
