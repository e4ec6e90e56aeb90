#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include "platform/net/TlsServer.h"

namespace server {

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;

/// What a TLS connection's state holds from the client's first whole record to the end of the handshake, besides what
/// it has buffered: the library's state, the handshake's buffer, keys and messages, with room for what a process does
/// not give back at once. Before it, nothing. Once the handshake is done the state (some 14.5 kB) lasts as long as the
/// connection, as its socket does: the bound on connections bounds it, not the bytes in all, so that players idle
/// between calls are held over TLS as over plain HTTP.
constexpr std::size_t TLS_HANDSHAKE_BYTES = 64 << 10;
/// The largest TLS record that a write makes; smaller pieces of an answer are gathered into one.
constexpr std::size_t TLS_RECORD_BYTES = 16 << 10;

/// TLS over a connection's socket, as an Asio stream; the handshake is done step by step by whichever thread is given
/// it, while the connection waits.
class TlsSocket {
public:
    using executor_type = tcp::socket::executor_type;
    using Step = platform::TlsServerSession::Result;

    TlsSocket(tcp::socket socket, const platform::TlsServerContext& context)
        : _socket(std::move(socket)), _session(context, makeNonBlocking(_socket)) {}

    executor_type get_executor() { return _socket.get_executor(); }
    tcp::socket& lowest_layer() { return _socket; }

    /// As far as what has arrived lets it go.
    Step handshake() { return _session.handshake(); }
    void shutdown() { _session.shutdown(); }
    /// The state of TLS goes, the socket stays.
    void letGo() { _session.letGo(); }
    /// Once a wait to read has begun.
    void wakeOnWholeRecord() { _session.wakeOnWholeRecord(); }

    /// Whether the library holds bytes of the stream that it has taken from the socket and not yet given out.
    bool hasPendingBytes() const { return _session.hasPendingBytes(); }
    /// Whether the handshake has begun: the library holds its state.
    bool hasBegun() const { return _session.hasBegun(); }
    /// Whether what is left of the handshake costs little: see `platform::TlsServerSession::hasAnsweredHello`.
    bool hasAnsweredHello() const { return _session.hasAnsweredHello(); }
    /// Whether what is left of the handshake costs no handshaker: see `platform::TlsServerSession::awaitsOnlyFinished`.
    bool awaitsOnlyFinished() const { return _session.awaitsOnlyFinished(); }
    /// What TLS holds for the connection now, as the bytes in all count it: a handshake's state while it goes on, and
    /// what has come of a record that is not whole.
    std::size_t heldBytes() const {
        const bool isHandshaking = _session.hasBegun() && !_session.isOpen();
        return (isHandshaking ? TLS_HANDSHAKE_BYTES : 0) + _session.heldBytes();
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return asio::async_compose<Token, void(error_code, std::size_t)>(Transfer<Buffers, true>{*this, buffers}, token,
                                                                         _socket);
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return asio::async_compose<Token, void(error_code, std::size_t)>(Transfer<Buffers, false>{*this, buffers},
                                                                         token, _socket);
    }

private:
    /// A socket that cannot be made so fails its handshake.
    static int makeNonBlocking(tcp::socket& socket) {
        error_code ignored;
        std::ignore = socket.non_blocking(true, ignored);
        return static_cast<int>(socket.native_handle());
    }

    /// One read or write, which waits on the socket for as long as the library wants it to.
    template <class Buffers, bool IS_READ>
    struct Transfer {
        TlsSocket& tls;
        Buffers buffers;
        bool hasWaited = false;
        /// A result found at once, which is handed over from the executor rather than from within the call.
        std::optional<std::pair<error_code, std::size_t>> found;

        template <class Self>
        void operator()(Self& self, error_code error = {}) {
            if (found) return self.complete(found->first, found->second);
            if (error) return self.complete(error, 0);
            std::size_t moved = 0;
            Step step = Step::DONE;
            if constexpr (IS_READ) {
                step = tls.read(buffers, moved);
            } else {
                step = tls.write(buffers, moved);
            }
            if (step == Step::WANTS_READ || step == Step::WANTS_WRITE) {
                hasWaited = true;
                TlsSocket& waiting = tls;
                waiting._socket.async_wait(step == Step::WANTS_READ ? tcp::socket::wait_read : tcp::socket::wait_write,
                                           std::move(self));
                if (step == Step::WANTS_READ) waiting.wakeOnWholeRecord();
                return;
            }
            error = tls.errorOf(step);
            if (hasWaited) return self.complete(error, moved);
            found.emplace(error, moved);
            asio::post(tls._socket.get_executor(), std::move(self));
        }
    };

    template <class Buffers>
    Step read(const Buffers& buffers, std::size_t& moved) {
        const asio::mutable_buffer first = *asio::buffer_sequence_begin(buffers);
        return _session.read(first.data(), first.size(), moved);
    }

    /// Small pieces are gathered into one record; a retry gathers the same again, as the library wants.
    template <class Buffers>
    Step write(const Buffers& buffers, std::size_t& moved) {
        thread_local std::array<std::uint8_t, TLS_RECORD_BYTES> gathered;
        asio::const_buffer piece = *asio::buffer_sequence_begin(buffers);
        if (piece.size() < TLS_RECORD_BYTES)
            piece = asio::buffer(gathered.data(), asio::buffer_copy(asio::buffer(gathered), buffers));
        return _session.write(piece.data(), piece.size(), moved);
    }

    /// The client's orderly end, and its connection's end without it, are both the end of its stream.
    error_code errorOf(Step step) const {
        switch (step) {
            case Step::DONE: return {};
            case Step::ENDED: return asio::error::eof;
            default:
                return _session.systemError() != 0
                           ? error_code(_session.systemError(), boost::system::system_category())
                           : error_code(asio::error::connection_aborted);
        }
    }

    tcp::socket _socket;
    platform::TlsServerSession _session;
};

}  // namespace server
