#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/optional.hpp>
#include <cstdint>
#include <utility>

#include "server/Spool.h"

/// How an answer's body is sent, for `Connection`.
namespace server::serving {

namespace http = boost::beast::http;

/// An answer's body that waits for its reader in memory or, when large, in the spool: one on disk holds a piece at a
/// time in memory as it goes, so that a crowd reading large blocks slowly holds little of the server's memory.
struct SpooledAnswer {
    using value_type = Spool::Body;

    /// An answer past this goes to the spool, where it has room: larger than a game's calls and records.
    static constexpr std::size_t SPOOLED_PAST = 64 << 10;

    /// `whole`, in the spool when it is large and the spool has room (in one file with the other answers of the same
    /// bytes that wait for their readers), else in memory.
    static value_type of(Bytes whole, Spool& spool) {
        if (whole.size() > SPOOLED_PAST) {
            if (std::optional<value_type> spooled = spool.answerOf(whole)) return std::move(*spooled);
        }
        return value_type(std::move(whole));
    }

    /// What it holds in memory, with the piece that goes.
    static std::size_t heldBytes(const value_type& body) {
        return body.heldBytes() + (body.isOnDisk() ? Spool::Body::PIECE_BYTES : 0);
    }

    static std::uint64_t size(const value_type& body) { return body.size(); }

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool IS_REQUEST, class Fields>
        writer(const http::header<IS_REQUEST, Fields>& /*head*/, const value_type& body) : _body(body) {}

        void init(boost::system::error_code& error) { error = {}; }

        boost::optional<std::pair<const_buffers_type, bool>> get(boost::system::error_code& error) {
            error = {};
            if (_sent >= _body.size()) return boost::none;
            try {
                const std::span<const std::uint8_t> piece = _body.piece(_sent, _piece, std::exchange(_most, SIZE_MAX));
                _sent += piece.size();
                return std::pair(const_buffers_type(piece.data(), piece.size()), _sent < _body.size());
            } catch (const IoError&) {
                error = make_error_code(boost::system::errc::io_error);
                return boost::none;
            }
        }

        /// The next piece read from disk is no larger than `bytes`: what its socket has room for.
        void limitNext(std::size_t bytes) { _most = bytes; }
        /// Of the body, what it has handed out.
        std::size_t handedOut() const { return _sent; }
        /// What it holds of a body on disk: the piece that goes.
        std::size_t heldBytes() const { return _piece.capacity(); }
        /// Once all that it has handed out has gone, its piece is not needed until the next.
        void letGoOfPiece() { Bytes().swap(_piece); }

    private:
        const value_type& _body;
        std::size_t _sent = 0;
        std::size_t _most = SIZE_MAX;
        Bytes _piece;
    };
};

}  // namespace server::serving
