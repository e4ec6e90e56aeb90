#pragma once

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http.hpp>

#include "server/Spool.h"

/// How a request's head and body are read, for `Connection`.
namespace server::serving {

namespace http = boost::beast::http;
using boost::system::error_code;

/// A body that goes to the spool as it comes, so that a connection holds in memory only a small part of what its client
/// has sent, however long its upload.
struct ArrivingBody {
    using value_type = Spool::Body;

    class reader {
    public:
        template <bool IS_REQUEST, class Fields>
        reader(http::header<IS_REQUEST, Fields>& /*head*/, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>& /*length*/, error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, error_code& error) {
            std::size_t taken = 0;
            for (const auto piece : boost::beast::buffers_range_ref(buffers)) {
                const Spool::Full full = _body.append(static_cast<const std::uint8_t*>(piece.data()), piece.size());
                if (full != Spool::Full::NONE) {
                    error = make_error_code(full == Spool::Full::BOUND ? boost::system::errc::no_buffer_space
                                                                       : boost::system::errc::no_space_on_device);
                    return taken;
                }
                taken += piece.size();
            }
            error = {};
            return taken;
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

/// A request as its head gives it: the fields of a trailer after the chunks come after what the head said of the body,
/// and are not added to the head's (so that a trailer cannot name a coding, say, or a second login).
class RequestParser final : public http::request_parser<ArrivingBody> {
    void on_field_impl(http::field name, boost::beast::string_view nameText, boost::beast::string_view value,
                       error_code& /*error*/) override {
        if (!is_header_done()) get().insert(name, nameText, value);
    }
};

}  // namespace server::serving
