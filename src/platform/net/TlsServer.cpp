#include "platform/net/TlsServer.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>

#include "platform/core/Error.h"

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

TlsServerSession::TlsServerSession(const TlsServerContext& context, int socket)
    : _session(SSL_new(context._context.get()), SSL_free) {
    if (!_session) throw IoError("no memory for a TLS session");
    SSL_set_fd(_session.get(), socket);
    SSL_set_accept_state(_session.get());
}

TlsServerSession::Result TlsServerSession::handshake() {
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
    ERR_clear_error();
    errno = 0;
    const int returned = SSL_write_ex(_session.get(), from, size, &moved);
    return returned == 1 ? Result::DONE : resultOf(returned);
}

void TlsServerSession::shutdown() {
    ERR_clear_error();
    SSL_shutdown(_session.get());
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
