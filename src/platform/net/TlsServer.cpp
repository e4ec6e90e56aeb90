#include "platform/net/TlsServer.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/net/TcpCounts.h"

namespace platform {

TlsServerContext::TlsServerContext(const FilePath& certificate, const FilePath& key)
    : _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const auto refuse = [&] {
        ERR_clear_error();
        return IoError(fmt::format("{} and {} are no certificate and key", certificate.string(), key.string()));
    };
    if (!_context) throw refuse();
    SSL_CTX_set_options(_context.get(), SSL_OP_ALL);
    SSL_CTX_set_min_proto_version(_context.get(), TLS1_2_VERSION);
    // A write may end after any record, and be taken up again from wherever its pieces have been gathered.
    SSL_CTX_set_mode(_context.get(),
                     SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (SSL_CTX_use_certificate_chain_file(_context.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(_context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(_context.get()) != 1)
        throw refuse();
}

namespace {

constexpr std::size_t RECORD_HEAD_BYTES = 5;
/// The largest record that TLS lets a peer send: 16 kB of text and what its encryption may add.
constexpr std::size_t LARGEST_RECORD_BYTES = RECORD_HEAD_BYTES + (16 << 10) + 2048;

std::atomic<std::size_t> statesNow{0}, statesMost{0};

void freeSession(ssl_st* session) {
    if (session == nullptr) return;
    SSL_free(session);
    --statesNow;
}

ssl_st* newSession(ssl_ctx_st* context) {
    ssl_st* const session = SSL_new(context);
    if (session == nullptr) return nullptr;
    const std::size_t now = ++statesNow;
    std::size_t most = statesMost;
    while (most < now && !statesMost.compare_exchange_weak(most, now)) {
    }
    return session;
}

bool isWouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

/// The session's way to its socket, which hands the library a record only once the whole of it has arrived.
/// - A record that is whole in the socket is read from it straight.
/// - What has arrived of one that is not is taken out of the socket and kept here until the rest comes: left in the
///   socket, a part read of its last packet still counts whole against the socket's buffer, which can close the
///   window on the rest for ever.
/// - It wakes its waiter once the bytes still to come have arrived, or the system wants the socket read sooner.
class TlsServerSession::Records {
public:
    explicit Records(int socket) : _socket(socket) {}

    /// Whether the record that comes next is whole, or will never be so: the client has ended its side, the socket has
    /// failed, or the head claims more than a record may hold (the library refuses it then).
    bool isWhole() {
        _awaited = 0;
        std::array<std::uint8_t, RECORD_HEAD_BYTES> head{};
        if (_arrived.empty() && recv(_socket, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT) == RECORD_HEAD_BYTES) {
            const std::size_t whole = wholeOf(head.data());
            int inSocket = 0;
            if (whole > LARGEST_RECORD_BYTES ||
                (ioctl(_socket, FIONREAD, &inSocket) == 0 && static_cast<std::size_t>(inSocket) >= whole))
                return true;
        }
        return gather();
    }

    /// Up to `size` bytes, none past the end of a whole record; -1 with EAGAIN while the record is not whole.
    ssize_t read(void* into, std::size_t size) {
        if (_left == 0) {
            if (!isWhole()) {
                errno = EAGAIN;
                return -1;
            }
            lowerTheWake();
            // What comes past the head is the library's to judge, once the record is whole or cannot be.
            _left = LARGEST_RECORD_BYTES;
            std::array<std::uint8_t, RECORD_HEAD_BYTES> head{};
            if (_arrived.size() >= RECORD_HEAD_BYTES)
                _left = std::min(_left, wholeOf(_arrived.data()));
            else if (_arrived.empty() &&
                     recv(_socket, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT) == RECORD_HEAD_BYTES)
                _left = std::min(_left, wholeOf(head.data()));
        }
        if (_handed < _arrived.size()) {
            const std::size_t moved = std::min({size, _left, _arrived.size() - _handed});
            std::memcpy(into, _arrived.data() + _handed, moved);
            _handed += moved;
            _left -= moved;
            if (_handed == _arrived.size()) letGo();
            return static_cast<ssize_t>(moved);
        }
        const ssize_t moved = recv(_socket, into, std::min(size, _left), 0);
        if (moved > 0) _left -= static_cast<std::size_t>(moved);
        // A failure or the end leaves nothing that the next read should wait for.
        if (moved <= 0 && !isWouldBlock()) _left = LARGEST_RECORD_BYTES;
        return moved;
    }

    ssize_t write(const void* from, std::size_t size) const { return send(_socket, from, size, MSG_NOSIGNAL); }

    /// Bytes that the socket takes now (`platform::roomToSend`).
    std::size_t roomToSend() const { return platform::roomToSend(_socket, LARGEST_RECORD_BYTES); }

    /// The socket wakes its waiter once the rest of the record has arrived, or at once if it has already.
    void raiseTheWake() {
        if (_awaited == 0) return;
        const int bytes = static_cast<int>(_awaited);
        if (setsockopt(_socket, SOL_SOCKET, SO_RCVLOWAT, &bytes, sizeof bytes) == 0) _isWakeRaised = true;
    }

    /// What has arrived of a record that is not yet whole.
    std::size_t heldBytes() const { return _arrived.capacity(); }

    void letGo() {
        _arrived = {};
        _handed = 0;
    }

private:
    /// The record's length, its head's included, from its head; past the largest where it is no record's head (a
    /// plain request sent to the TLS port, say), so that the library refuses it at once rather than wait for more.
    static std::size_t wholeOf(const std::uint8_t* head) {
        constexpr std::uint8_t FIRST_TYPE = 20, LAST_TYPE = 24, MAJOR_VERSION = 3;
        if (head[0] < FIRST_TYPE || head[0] > LAST_TYPE || head[1] != MAJOR_VERSION) return LARGEST_RECORD_BYTES + 1;
        return RECORD_HEAD_BYTES + (std::size_t{head[3]} << 8 | head[4]);
    }

    /// Takes what has arrived of the record out of the socket, up to the record's end; whether it is whole, or will
    /// never be so.
    bool gather() {
        _awaited = 0;
        for (;;) {
            const std::size_t whole =
                _arrived.size() < RECORD_HEAD_BYTES ? RECORD_HEAD_BYTES : wholeOf(_arrived.data());
            if (_arrived.size() >= whole || whole > LARGEST_RECORD_BYTES) return true;
            std::array<std::uint8_t, LARGEST_RECORD_BYTES> taken;
            const ssize_t moved = recv(_socket, taken.data(), whole - _arrived.size(), MSG_DONTWAIT);
            if (moved == 0 || (moved < 0 && !isWouldBlock())) return true;
            if (moved < 0) {
                _awaited = whole - _arrived.size();
                return false;
            }
            // Grown with what has come, so that a client that sends a few bytes at a time holds no more.
            const std::size_t size = _arrived.size() + static_cast<std::size_t>(moved);
            if (size > _arrived.capacity()) _arrived.reserve(std::min(whole, 2 * size));
            _arrived.insert(_arrived.end(), taken.begin(), taken.begin() + moved);
        }
    }

    void lowerTheWake() {
        _awaited = 0;
        if (!_isWakeRaised) return;
        const int one = 1;
        setsockopt(_socket, SOL_SOCKET, SO_RCVLOWAT, &one, sizeof one);
        _isWakeRaised = false;
    }

    int _socket;
    /// Of the record being read.
    std::size_t _left = 0;
    /// What has arrived of the next record, and how much of it the library has been handed.
    std::vector<std::uint8_t> _arrived;
    std::size_t _handed = 0;
    /// Bytes of the record still to come, while it is held back.
    std::size_t _awaited = 0;
    bool _isWakeRaised = false;
};

BIO_METHOD* TlsServerSession::recordsMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "whole records");
        BIO_meth_set_create(made, [](BIO* bio) {
            BIO_set_init(bio, 1);
            return 1;
        });
        BIO_meth_set_read(made, [](BIO* bio, char* into, int size) {
            BIO_clear_retry_flags(bio);
            auto* records = static_cast<Records*>(BIO_get_data(bio));
            const ssize_t moved = records->read(into, static_cast<std::size_t>(size));
            if (moved < 0 && isWouldBlock()) BIO_set_retry_read(bio);
            if (moved == 0) BIO_set_flags(bio, BIO_FLAGS_IN_EOF);
            return static_cast<int>(moved);
        });
        BIO_meth_set_write(made, [](BIO* bio, const char* from, int size) {
            BIO_clear_retry_flags(bio);
            auto* records = static_cast<Records*>(BIO_get_data(bio));
            const ssize_t moved = records->write(from, static_cast<std::size_t>(size));
            if (moved < 0 && isWouldBlock()) BIO_set_retry_write(bio);
            return static_cast<int>(moved);
        });
        BIO_meth_set_ctrl(made, [](BIO* bio, int command, long /*number*/, void* /*pointer*/) -> long {
            switch (command) {
                case BIO_CTRL_FLUSH: return 1;
                case BIO_CTRL_EOF: return BIO_test_flags(bio, BIO_FLAGS_IN_EOF) != 0 ? 1 : 0;
                default: return 0;
            }
        });
        return made;
    }();
    return method;
}

TlsServerSession::TlsServerSession(const TlsServerContext& context, int socket)
    : _context(context), _records(std::make_unique<Records>(socket)), _session(nullptr, freeSession) {}

// The records stay where they are, and the library's socket with them.
TlsServerSession::TlsServerSession(TlsServerSession&& other) noexcept = default;
TlsServerSession::~TlsServerSession() = default;

TlsServerSession::Result TlsServerSession::handshake() {
    _systemError = 0;
    if (!_session) {
        // Nothing of the library's is made before the client's first record is whole.
        if (!_records->isWhole()) return Result::WANTS_READ;
        BIO* const socket = BIO_new(recordsMethod());
        _session.reset(newSession(_context._context.get()));
        if (!socket || !_session) {
            BIO_free(socket);
            _session.reset();
            ERR_clear_error();
            return Result::FAILED;
        }
        BIO_set_data(socket, _records.get());
        SSL_set_bio(_session.get(), socket, socket);
        SSL_set_accept_state(_session.get());
    }
    ERR_clear_error();
    errno = 0;
    const int returned = SSL_do_handshake(_session.get());
    if (returned == 1) return Result::DONE;
    const Result result = resultOf(returned);
    // A handshake that the client leaves is no stream to end.
    return result == Result::ENDED ? Result::FAILED : result;
}

TlsServerSession::Result TlsServerSession::read(void* into, std::size_t size, std::size_t& moved) {
    ERR_clear_error();
    errno = 0;
    const int returned = SSL_read_ex(_session.get(), into, size, &moved);
    return returned == 1 ? Result::DONE : resultOf(returned);
}

TlsServerSession::Result TlsServerSession::write(const void* from, std::size_t size, std::size_t& moved) {
    moved = 0;
    // A record that the socket does not take whole waits in the library's buffer, as large as the largest record,
    // until the socket has room: a slow reader's connection would hold one all the time. So a record is made no larger
    // than the room, and none while there is none; once the socket has been waited for, one of `LEAST_WRITE` at least,
    // so that a socket that the system calls writable is never waited for again and again.
    constexpr std::size_t LEAST_WRITE = 1 << 10;
    if (_unsentBytes == 0) {
        const std::size_t room = _records->roomToSend();
        if (room == 0 && !std::exchange(_hasWaitedForRoom, true)) return Result::WANTS_WRITE;
        size = std::min(size, std::max(room, LEAST_WRITE));
    } else {
        size = std::min(size, _unsentBytes);
    }
    _hasWaitedForRoom = false;
    ERR_clear_error();
    errno = 0;
    const int returned = SSL_write_ex(_session.get(), from, size, &moved);
    const Result result = returned == 1 ? Result::DONE : resultOf(returned);
    _unsentBytes = result == Result::WANTS_WRITE ? size : 0;
    return result;
}

bool TlsServerSession::holdsUnsentRecord() const {
    return _session && SSL_want_write(_session.get());
}

void TlsServerSession::shutdown() {
    if (!_session) return;
    ERR_clear_error();
    SSL_shutdown(_session.get());
}

void TlsServerSession::letGo() {
    _session.reset();
    _records->letGo();
}

std::size_t TlsServerSession::heldBytes() const {
    return _records->heldBytes();
}

void TlsServerSession::wakeOnWholeRecord() {
    _records->raiseTheWake();
}

TlsServerSession::States TlsServerSession::states() {
    return {.now = statesNow, .most = statesMost};
}

void TlsServerSession::recountMost() {
    statesMost = statesNow.load();
}

bool TlsServerSession::hasAnsweredHello() const {
    if (!_session) return false;
    // The server's answer ends with its Finished in TLS 1.3, with its hello done in TLS 1.2 (and its Finished when it
    // takes up an earlier session). A request for another key share ends with neither.
    std::array<unsigned char, EVP_MAX_MD_SIZE> finished{};
    return SSL_get_finished(_session.get(), finished.data(), finished.size()) > 0 ||
           SSL_get_state(_session.get()) == TLS_ST_SW_SRVR_DONE;
}

bool TlsServerSession::awaitsOnlyFinished() const {
    if (!_session || isOpen()) return false;
    // The server's Finished goes before the client's in TLS 1.3 and in a session taken up again, and after it
    // otherwise.
    std::array<unsigned char, EVP_MAX_MD_SIZE> finished{};
    return SSL_get_finished(_session.get(), finished.data(), finished.size()) > 0;
}

bool TlsServerSession::hasPendingBytes() const {
    return _session && SSL_has_pending(_session.get()) != 0;
}

bool TlsServerSession::isOpen() const {
    return _session && SSL_is_init_finished(_session.get()) != 0;
}

TlsServerSession::Result TlsServerSession::resultOf(int returned) {
    _systemError = 0;
    switch (SSL_get_error(_session.get(), returned)) {
        case SSL_ERROR_WANT_READ: return Result::WANTS_READ;
        case SSL_ERROR_WANT_WRITE: return Result::WANTS_WRITE;
        case SSL_ERROR_ZERO_RETURN: return Result::ENDED;
        case SSL_ERROR_SYSCALL:
            if (errno == 0) return Result::ENDED;
            _systemError = errno;
            return Result::FAILED;
        default:
            return ERR_GET_REASON(ERR_peek_last_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING ? Result::ENDED
                                                                                               : Result::FAILED;
    }
}

}  // namespace platform
