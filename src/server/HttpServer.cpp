#include "server/HttpServer.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "platform/io/Zlib.h"
#include "server/ConnectionLimits.h"
#include "server/RequestHead.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;

/// A head's lines together. The body is bounded by `Backend::MAX_BODY_BYTES`.
constexpr std::size_t MAX_HEAD_BYTES = 16 << 10;
/// The backend answers one call at a time; the others parse and write JSON meanwhile.
constexpr int WORKERS = 4;
/// What the process keeps open besides its connections: the database and its journal, the log, the listening socket.
constexpr rlim_t OTHER_DESCRIPTORS = 64;
/// Out of descriptors, the server waits this long for some to be closed.
constexpr auto ACCEPT_AGAIN_AFTER = std::chrono::milliseconds(50);
/// How often the server counts the connections that have come to wait too long.
constexpr auto LOOK_EVERY = ConnectionLimits::COUNTED_AFTER / 2;

/// Like Beast's vector body, but it grows with what has come rather than with the length that the head announces, so
/// that a connection holds only what its client has sent.
struct ArrivingBody {
    using value_type = Bytes;

    class reader {
    public:
        template <bool IS_REQUEST, class Fields>
        reader(http::header<IS_REQUEST, Fields>& /*head*/, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>& /*length*/, error_code& error) { error = {}; }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, error_code& error) {
            const std::size_t size = asio::buffer_size(buffers), end = _body.size();
            _body.resize(end + size);
            error = {};
            return asio::buffer_copy(asio::buffer(_body.data() + end, size), buffers);
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

using Response = http::response<http::vector_body<std::uint8_t>>;

/// What every connection shares.
struct Shared {
    Backend& backend;
    ConnectionLimits limits;
    std::chrono::milliseconds deadline;
    asio::io_context io{1};
    asio::thread_pool workers{WORKERS};
};

/// The body as its client had it before it compressed it; the status of the refusal otherwise.
std::optional<http::status> decode(std::string_view encoding, Bytes& body) {
    if (encoding.empty() || encoding == "identity") return std::nullopt;
    if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate")
        return http::status::unsupported_media_type;
    try {
        std::optional<Bytes> plain = gzipOrZlibUncompress(body, "the body", Backend::MAX_BODY_BYTES);
        if (!plain) return http::status::payload_too_large;
        body = std::move(*plain);
        return std::nullopt;
    } catch (const FormatError&) {
        return http::status::bad_request;
    }
}

/// What a client is told of a request that cannot be read; none when its connection failed or it ended it.
std::optional<http::status> refusalOf(error_code error) {
    if (error == http::error::body_limit) return http::status::payload_too_large;
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return http::status::request_header_fields_too_large;
    const bool isMalformed = error.category() == http::make_error_code(http::error::bad_target).category() &&
                             error != http::error::end_of_stream && error != http::error::partial_message;
    return isMalformed ? std::optional(http::status::bad_request) : std::nullopt;
}

/// The backend answers all that it is asked; only what it cannot help (memory) ends in a bare 500.
HttpResponse answerOf(Backend& backend, const HttpRequest& request, const std::string& address) try {
    return backend.answer(request, address);
} catch (const std::exception&) {
    return {.status = 500};
}

/// One client's connection, from its opening to its end. It lives for as long as one of its operations is under way:
/// a read or a write, its deadline, or a worker's answer.
template <class Stream>
class Connection final : public ConnectionLimits::Member, public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool IS_TLS = std::is_same_v<Stream, TlsStream>;

    Connection(Shared& shared, Stream stream, std::string address)
        : Member(std::move(address)),
          _shared(shared),
          _stream(std::move(stream)),
          _buffer(MAX_HEAD_BYTES),
          _deadline(_shared.io) {}
    ~Connection() override { _shared.limits.leave(*this); }

    void start() {
        if (isShut()) return;
        keepDeadline();
        if constexpr (IS_TLS) {
            _stream.async_handshake(
                asio::ssl::stream_base::server,
                [self = this->shared_from_this()](error_code error) { error ? self->close() : self->readRequest(); });
        } else {
            readRequest();
        }
    }

protected:
    void shut() override { close(); }

private:
    auto& socket() { return _stream.lowest_layer(); }

    void close() {
        error_code ignored;
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
        _deadline.cancel();
    }

    /// From the opening or the last answer: a connection that has been waiting that long is shut.
    void keepDeadline() {
        _deadline.expires_at(since() + _shared.deadline);
        _deadline.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error) self->close();
        });
    }

    void readRequest() {
        _parser.emplace();
        _isHeadChecked = false;
        _parser->header_limit(MAX_HEAD_BYTES);
        _parser->body_limit(Backend::MAX_BODY_BYTES);
        readSome();
    }

    void readSome() {
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = this->shared_from_this()](error_code error, auto) { self->onRead(error); });
    }

    void onRead(error_code error) {
        if (error) {
            const auto refusal = refusalOf(error);
            return refusal ? refuse(*refusal) : close();
        }
        if (!_shared.limits.hold(*this, _buffer.capacity() + _parser->get().body().capacity())) return;
        if (!_isHeadChecked && _parser->is_header_done()) return takeHead();
        _parser->is_done() ? answer() : readSome();
    }

    /// Before anything of the body is read: refused at once, or read after a 100 where the client waits for one.
    void takeHead() {
        _isHeadChecked = true;
        auto& message = _parser->get();
        RequestHead head{.method = message.method_string(),
                         .target = message.target(),
                         .version = message.version(),
                         .isChunked = _parser->chunked()};
        for (const auto& field : message) head.fields.emplace_back(field.name_string(), field.value());
        const HeadVerdict verdict = checkHead(head);
        if (verdict.refusal) return refuse(static_cast<http::status>(*verdict.refusal));
        message.target(verdict.target);
        if (_parser->is_done()) return answer();
        if (!verdict.awaitsContinue) return readSome();
        static constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(_stream, asio::buffer(CONTINUE), [self = this->shared_from_this()](error_code error, auto) {
            error ? self->close() : self->readSome();
        });
    }

    void answer() {
        auto& message = _parser->get();
        const std::string_view target = message.target();
        HttpRequest request{.url = std::string(target.substr(target.starts_with('/') ? 1 : 0)),
                            .method = std::string(message.method_string()),
                            .body = std::move(message.body())};
        request.sentAt = platform::Clock().now();
        for (const auto& field : message)
            request.headers.push_back({std::string(field.name_string()), std::string(field.value())});
        _isKeptAlive = message.keep_alive();
        _isHead = message.method() == http::verb::head;
        _version = message.version();
        if (const auto refusal = decode(message[http::field::content_encoding], request.body)) return refuse(*refusal);

        _shared.limits.beginAnswer(*this);
        _deadline.cancel();
        asio::post(_shared.workers, [self = this->shared_from_this(), request = std::move(request)]() mutable {
            HttpResponse response = answerOf(self->_shared.backend, request, self->address());
            asio::io_context& io = self->_shared.io;
            asio::post(io, [self = std::move(self), response = std::move(response)]() mutable {
                self->reply(std::move(response));
            });
        });
    }

    void reply(HttpResponse answer) {
        _response = {};
        _response.result(answer.status);
        _response.version(_version);
        for (const HttpHeader& header : answer.headers) _response.insert(header.name, header.value);
        _response.body() = std::move(answer.body);
        _response.keep_alive(_isKeptAlive);
        _response.prepare_payload();
        if (_isHead) _response.body().clear();  // the head alone, with the length that a GET would bring
        _shared.limits.endAnswer(*this);
        if (!_shared.limits.hold(*this, _buffer.capacity() + _response.body().capacity())) return;
        keepDeadline();
        send();
    }

    /// The connection ends after the answer.
    void refuse(http::status status) {
        _response = {};
        _response.result(status);
        _response.keep_alive(_isKeptAlive = false);
        _response.prepare_payload();
        send();
    }

    void send() {
        http::async_write(_stream, _response, [self = this->shared_from_this()](error_code error, auto) {
            if (error) return self->close();
            if (!self->_isKeptAlive) return self->end();
            self->_response.body() = {};
            if (self->_shared.limits.hold(*self, self->_buffer.capacity())) self->readRequest();
        });
    }

    /// After the last answer: TLS says so, and the connection ends within its deadline.
    void end() {
        if constexpr (IS_TLS) {
            _stream.async_shutdown([self = this->shared_from_this()](error_code) { self->close(); });
        } else {
            error_code ignored;
            socket().shutdown(tcp::socket::shutdown_send, ignored);
            close();
        }
    }

    Shared& _shared;
    Stream _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<ArrivingBody>> _parser;
    Response _response;
    bool _isKeptAlive = true;
    bool _isHeadChecked = false;
    bool _isHead = false;
    unsigned _version = 11;
    asio::steady_timer _deadline;
};

std::optional<asio::ssl::context> makeTls(const Listening& listening) {
    if (listening.certificate.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    try {
        tls.use_certificate_chain_file(listening.certificate.string());
        tls.use_private_key_file(listening.key.string(), asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw IoError(fmt::format("{} and {} are no certificate and key", listening.certificate.string(),
                                  listening.key.string()));
    }
    return tls;
}

/// Below what the process may open, so that the database can always open its files.
int connectionsAllowed(int wanted) {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return wanted;
    const rlim_t free = descriptors.rlim_cur > OTHER_DESCRIPTORS ? descriptors.rlim_cur - OTHER_DESCRIPTORS : 1;
    return static_cast<int>(std::min<rlim_t>(wanted, free));
}

}  // namespace

class HttpServer::Serving {
public:
    Serving(Backend& backend, const Listening& listening)
        : _tls(makeTls(listening)),
          _shared{.backend = backend,
                  .limits = ConnectionLimits({.connectionsPerAddress = listening.connectionsPerAddress,
                                              .connectionsInAll = connectionsAllowed(listening.connectionsInAll),
                                              .bytesInAll = listening.bytesInAll}),
                  .deadline = listening.requestDeadline},
          _acceptor(_shared.io),
          _acceptAgain(_shared.io),
          _look(_shared.io) {
        listen(listening);
        accept();
        look();
        _thread = std::thread([this] { _shared.io.run(); });
    }

    ~Serving() {
        _shared.io.stop();
        _thread.join();
        // The answers under way are left to be dropped with the connections that wait for them.
        _shared.workers.join();
    }

    int port() const { return _acceptor.local_endpoint().port(); }

private:
    void listen(const Listening& listening) {
        error_code unresolved;
        tcp::resolver resolver(_shared.io);
        const auto places = resolver.resolve(listening.host, std::to_string(listening.port),
                                             tcp::resolver::passive | tcp::resolver::numeric_service, unresolved);
        for (const auto& place : places) {
            try {
                tcp::acceptor acceptor(_shared.io, place.endpoint().protocol());
                acceptor.set_option(tcp::acceptor::reuse_address(true));
                acceptor.bind(place.endpoint());
                acceptor.listen(asio::socket_base::max_listen_connections);
                _acceptor = std::move(acceptor);
                return;
            } catch (const boost::system::system_error&) {
                // The next place, if there is one.
            }
        }
        throw IoError(fmt::format("cannot listen on {}, port {}", listening.host, listening.port));
    }

    void accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                _acceptAgain.expires_after(ACCEPT_AGAIN_AFTER);
                return _acceptAgain.async_wait([this](error_code waited) {
                    if (!waited) accept();
                });
            }
            error_code gone;
            std::string address = socket.remote_endpoint(gone).address().to_string();
            // Its client has gone already.
            if (gone || socket.set_option(tcp::no_delay(true), gone)) return accept();
            if (_tls) {
                open(TlsStream(std::move(socket), *_tls), std::move(address));
            } else {
                open(std::move(socket), std::move(address));
            }
            accept();
        });
    }

    void look() {
        _look.expires_after(LOOK_EVERY);
        _look.async_wait([this](error_code error) {
            if (error) return;
            _shared.limits.look();
            look();
        });
    }

    template <class Stream>
    void open(Stream stream, std::string address) {
        const auto connection = std::make_shared<Connection<Stream>>(_shared, std::move(stream), std::move(address));
        _shared.limits.admit(*connection);
        connection->start();
    }

    std::optional<asio::ssl::context> _tls;
    Shared _shared;
    tcp::acceptor _acceptor;
    asio::steady_timer _acceptAgain;
    asio::steady_timer _look;
    std::thread _thread;
};

HttpServer::HttpServer(Backend& backend, const Listening& listening)
    : _serving(std::make_unique<Serving>(backend, listening)) {
    const bool isIpv6 = listening.host.find(':') != std::string::npos;
    _url = fmt::format("{}://{}:{}/", listening.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + listening.host + "]" : listening.host, _serving->port());
}

HttpServer::~HttpServer() = default;

}  // namespace server
