#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

/// A connection holds its thread for as long as it is kept alive.
constexpr int CONNECTION_THREADS = 64;
constexpr int CALLS_A_CONNECTION = 1000;
constexpr int IDLE_SECONDS = 2;

std::unique_ptr<httplib::Server> makeServer(const Listening& listening) {
    if (listening.certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(listening.certificate.c_str(), listening.key.c_str());
    if (!secure->is_valid()) {
        throw IoError(fmt::format("{} and {} are no certificate and key", listening.certificate.string(),
                                  listening.key.string()));
    }
    return secure;
}

/// The library bounds only a body whose length is announced, not one that is chunked or compressed.
std::optional<Bytes> readBoundedBody(const httplib::ContentReader& reader) {
    Bytes body;
    const bool isWhole = reader([&](const char* data, std::size_t size) {
        body.insert(body.end(), data, data + size);
        return body.size() <= Backend::MAX_BODY_BYTES;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

/// The request has arrived whole: from now until the answer the connection is not slow.
class Answering {
public:
    Answering(ConnectionWatch& watch, const httplib::Request& request) : _watch(watch), _request(request) {
        _watch.begin(_request.remote_addr, _request.remote_port);
    }
    ~Answering() { _watch.end(_request.remote_addr, _request.remote_port); }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    ConnectionWatch& _watch;
    const httplib::Request& _request;
};

void relay(Backend& backend, ConnectionWatch& watch, const httplib::Request& incoming, Bytes body,
           httplib::Response& outgoing) {
    const Answering answering(watch, incoming);
    HttpRequest request{.url = incoming.target.substr(1), .method = incoming.method, .body = std::move(body)};
    request.sentAt = Clock().now();
    for (const auto& [name, value] : incoming.headers) request.headers.push_back({name, value});

    const HttpResponse response = backend.answer(request, incoming.remote_addr);
    outgoing.status = response.status;
    for (const HttpHeader& header : response.headers) outgoing.set_header(header.name, header.value);
    outgoing.body = asText(response.body);
}

/// The watch is made once the port is known, before the first request can come.
void route(httplib::Server& server, Backend& backend, const std::unique_ptr<ConnectionWatch>& watch) {
    using httplib::Request, httplib::Response;
    const auto withoutBody = [&backend, &watch](const Request& request, Response& response) {
        relay(backend, *watch, request, {}, response);
    };
    const auto withBody = [&backend, &watch](const Request& request, Response& response,
                                             const httplib::ContentReader& reader) {
        std::optional<Bytes> body = request.is_multipart_form_data() ? std::nullopt : readBoundedBody(reader);
        if (body) return relay(backend, *watch, request, std::move(*body), response);
        response.status = Refusal::TOO_LARGE.status;
    };
    constexpr const char* ANY_PATH = "/.*";
    server.Get(ANY_PATH, withoutBody);
    server.Post(ANY_PATH, withBody).Put(ANY_PATH, withBody).Patch(ANY_PATH, withBody).Delete(ANY_PATH, withBody);
}

}  // namespace

HttpServer::HttpServer(Backend& backend, const Listening& listening) : _server(makeServer(listening)) {
    route(*_server, backend, _watch);
    _server->new_task_queue = [] { return new httplib::ThreadPool(CONNECTION_THREADS); };
    _server->set_payload_max_length(Backend::MAX_BODY_BYTES).set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(CALLS_A_CONNECTION).set_keep_alive_timeout(IDLE_SECONDS);

    socket_t socket = -1;
    // The library's own options would let a second server share the port.
    _server->set_socket_options([&socket](socket_t opened) {
        const int on = 1;
        setsockopt(socket = opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    int port = listening.port;
    if (port == 0) {
        port = _server->bind_to_any_port(listening.host);
    } else if (!_server->bind_to_port(listening.host, port)) {
        port = -1;
    }
    if (port < 0) throw IoError(fmt::format("cannot listen on {}, port {}", listening.host, listening.port));
    _server->set_socket_options(nullptr);
    listen(socket, SOMAXCONN);  // The library queues only five connections.
    _watch = std::make_unique<ConnectionWatch>(
        port, socket,
        ConnectionWatch::Rules{.deadline = listening.requestDeadline,
                               .connectionsPerAddress = listening.connectionsPerAddress});

    const bool isIpv6 = listening.host.find(':') != std::string::npos;
    _url = fmt::format("{}://{}:{}/", listening.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + listening.host + "]" : listening.host, port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    _server->stop();
    _listener.join();
}

}  // namespace server
