#include "platform/net/CurlPool.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/net/Curl.h"
#include "platform/net/TcpCounts.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

constexpr std::size_t MAX_RESPONSE_SIZE = 64 << 20;
constexpr long MAX_REDIRECTS = 5;
/// The groups of TLS's key exchange that the client offers, in its order: its first share is the first.
constexpr const char* KEY_SHARES = "X25519:P-256:P-384";

class CurlTransfer : public HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    CurlTransfer(CURLM* multi, std::vector<CurlSocket>& sockets, HttpRequest request,
                 const FilePath& trustedCertificates)
        : _multi(multi), _sockets(sockets), _request(std::move(request)) {
        if (!_easy) throw std::bad_alloc();
        setTarget(trustedCertificates);
        setContent();
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
        curl().multi_add_handle(_multi, _easy.get());
    }
    ~CurlTransfer() override { curl().multi_remove_handle(_multi, _easy.get()); }

    void finish(CURLcode result) {
        if (maySendAgain(result) && !std::exchange(_isSentAgain, true)) {
            // Taken off and put back, a transfer starts again from its beginning, with all its options. It goes on a
            // new connection: on a kept one that was shut too, the library would send it yet again by itself.
            curl().multi_remove_handle(_multi, _easy.get());
            set(CURLOPT_FRESH_CONNECT, 1L);
            if (curl().multi_add_handle(_multi, _easy.get()) == CURLM_OK) return;
        }
        _result = result;
    }
    bool isDone() const override { return _result.has_value(); }

    HttpResponse takeResponse() override {
        if (_hasStalled) throw IoError(fmt::format("Timeout: the transfer stalled for {} s", _request.stallSeconds));
        if (_hasSentEnough) throw IoError("the connection was cut before any answer, and the request may go no more");
        if (_result != CURLE_OK) throw IoError(curl().easy_strerror(*_result));
        HttpResponse response{.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                              .body = std::move(_received),
                              .url = info<char*>(CURLINFO_EFFECTIVE_URL)};
        for (curl_header* header = nullptr; (header = curl().easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
            response.headers.push_back({header->name, header->value});
        }
        return response;
    }

    std::optional<double> progress() const override {
        const auto total = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (total <= 0) return std::nullopt;
        return static_cast<double>(_received.size()) / static_cast<double>(total);
    }

private:
    bool isRepeatable() const { return _request.isRepeatable || _request.method == "GET" || _request.method == "HEAD"; }
    /// How often a repeatable request may leave on a new connection, whoever sends it, and on a kept one: the library
    /// sends once more by itself what it sent on a kept connection that was shut, as a link that dropped unseen leaves
    /// it, and that send goes on a new connection or on another kept one. So one drop and one cut leave it a send.
    static constexpr int MOST_NEW_SENDS = 2, MOST_KEPT_SENDS = 2;
    /// Whether the request may leave once more, on a kept connection or a new one. One that is not repeatable leaves
    /// once in all.
    bool maySend(bool isKept) const {
        if (!isRepeatable()) return _newSends + _keptSends == 0;
        return isKept ? _keptSends < MOST_KEPT_SENDS : _newSends < MOST_NEW_SENDS;
    }

    /// Whether the connection went before any byte of an answer came, and the request may go again: one that was
    /// cut in its handshake never left; after that, the server may or may not have acted on it.
    bool maySendAgain(CURLcode result) const {
        if (!_received.empty() || info<long>(CURLINFO_HEADER_SIZE) != 0 || !maySend(/*isKept=*/false)) return false;
        if (result == CURLE_SSL_CONNECT_ERROR) return true;
        const bool isCut = result == CURLE_GOT_NOTHING || result == CURLE_RECV_ERROR || result == CURLE_SEND_ERROR;
        return isCut && isRepeatable();
    }

    void set(CURLoption option, auto value) { curl().easy_setopt(_easy.get(), option, value); }

    template <class T>
    T info(CURLINFO which) const {
        T value{};
        curl().easy_getinfo(_easy.get(), which, &value);
        return value;
    }

    void setTarget(const FilePath& trustedCertificates) {
        const auto address = WebAddress::parse(_request.url);
        if (!address) throw IoError("not a web address");
        if (address->scheme == "http" && !address->isLoopback()) throw IoError("plain HTTP is for this machine only");
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Connecting moves nothing that the transfer counts, and has as long; from then on, `keepsMoving` gives up a
        // transfer that stalls.
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.stallSeconds * MILLIS_PER_SECOND));
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::keepsMoving);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_PREREQFUNCTION, &CurlTransfer::findSocket);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_SOCKOPTFUNCTION, &CurlTransfer::opened);
        set(CURLOPT_SOCKOPTDATA, &_sockets);
        set(CURLOPT_CLOSESOCKETFUNCTION, &CurlTransfer::closed);
        set(CURLOPT_CLOSESOCKETDATA, &_sockets);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name server.
        // The key shares that phones send, whatever this machine's library puts first: a P-384 share costs the server
        // three times the processor of an X25519 one in each handshake.
        set(CURLOPT_SSL_EC_CURVES, KEY_SHARES);
        if (address->isLoopback()) set(CURLOPT_NOPROXY, "*");
        if (!trustedCertificates.empty()) set(CURLOPT_CAINFO, trustedCertificates.c_str());
    }

    void setContent() {
        if (_request.method != "GET") set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        if (_request.method == "POST" || _request.method == "PUT" || !_request.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.empty() ? "" : asText(_request.body).data());
        }
        addHeaderLine("Expect:");
        if (!findHeader(_request.headers, "content-type")) addHeaderLine("Content-Type:");
        for (const auto& [name, value] : _request.headers) addHeaderLine(name + (value.empty() ? ";" : ": " + value));
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void addHeaderLine(const std::string& line) {
        if (line.find_first_of("\r\n") != line.npos) throw IoError("a header holds a line break");
        _headers.reset(curl().slist_append(_headers.release(), line.c_str()));
    }

    /// As the transfer goes, at least on every pump: 1, which ends it, once it has waited `stallSeconds` for the
    /// network. What it sends counts as the other end acknowledges it, for the socket may take in a whole body at once.
    static int keepsMoving(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t handedOver) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        const std::uint64_t acknowledged = self._socket < 0 ? 0 : bytesAcknowledged(self._socket);
        // Without its socket, what it has handed over to be sent.
        const std::uint64_t sent =
            self._socket < 0 ? static_cast<std::uint64_t>(handedOver)
                             : (acknowledged > self._acknowledgedBefore ? acknowledged - self._acknowledgedBefore : 0);
        const std::uint64_t moved = static_cast<std::uint64_t>(received) + sent;
        const auto now = Clock::now();
        // A redirect counts its bytes anew.
        if (moved > self._moved) {
            self._waitsFrom = std::min(
                now, self._waitsFrom + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                           static_cast<double>(moved - self._moved) / HttpRequest::PACE)));
        }
        self._moved = moved;
        self._hasStalled = now - self._waitsFrom >= std::chrono::duration<double>(self._request.stallSeconds);
        return self._hasStalled ? 1 : 0;
    }

    /// Before each request goes, on a new connection or a kept one: its socket, whose acknowledged bytes count from
    /// now. A request that has gone as often as it may goes no more.
    static int findSocket(void* transfer, char*, char*, int, int localPort) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        CurlSocket* found = nullptr;
        for (CurlSocket& socket : self._sockets) {
            sockaddr_storage place{};
            socklen_t size = sizeof place;
            if (getsockname(socket.socket, reinterpret_cast<sockaddr*>(&place), &size) != 0) continue;
            const int port = place.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(place).sin6_port)
                                                         : ntohs(reinterpret_cast<sockaddr_in&>(place).sin_port);
            if (port == localPort) found = &socket;
        }
        // A redirect was an answer: its next hop is a request of its own, with sends of its own.
        if (const auto redirects = self.info<long>(CURLINFO_REDIRECT_COUNT); redirects != self._redirects)
            self._redirects = redirects, self._newSends = self._keptSends = 0;
        // A socket that it did not see open, as one given by a proxy's tunnel, counts as new.
        const bool isKept = found && found->hasCarried;
        if (!self.maySend(isKept)) return self._hasSentEnough = true, CURL_PREREQFUNC_ABORT;
        ++(isKept ? self._keptSends : self._newSends);
        if (found) found->hasCarried = true;
        self._socket = found ? found->socket : -1;
        self._acknowledgedBefore = self._socket < 0 ? 0 : bytesAcknowledged(self._socket);
        return CURL_PREREQFUNC_OK;
    }

    /// The sockets of the connections, which outlive the transfer that opened them when they are kept for others.
    static int opened(void* sockets, curl_socket_t socket, curlsocktype) {
        static_cast<std::vector<CurlSocket>*>(sockets)->push_back({socket});
        return CURL_SOCKOPT_OK;
    }
    static int closed(void* sockets, curl_socket_t socket) {
        std::erase_if(*static_cast<std::vector<CurlSocket>*>(sockets),
                      [socket](const CurlSocket& open) { return open.socket == socket; });
        return close(socket);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Bytes& received = static_cast<CurlTransfer*>(transfer)->_received;
        if (received.size() + size > MAX_RESPONSE_SIZE) return CURL_WRITEFUNC_ERROR;
        received.insert(received.end(), data, data + size);
        return size;
    }

    CURLM* _multi;
    std::vector<CurlSocket>& _sockets;
    HttpRequest _request;
    std::unique_ptr<curl_slist, decltype(Curl::slist_free_all)> _headers{nullptr, curl().slist_free_all};
    std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> _easy{curl().easy_init(), curl().easy_cleanup};
    Bytes _received;
    std::optional<CURLcode> _result;
    bool _isSentAgain = false;
    /// How often the request has left on new connections and on kept ones, and whether it was kept from leaving again.
    int _newSends = 0, _keptSends = 0;
    /// The redirects that it has followed when it last left.
    long _redirects = 0;
    bool _hasSentEnough = false;
    /// When it began to wait for the network, as `keepsMoving` counts it, and what had moved then.
    Clock::time_point _waitsFrom = Clock::now();
    std::uint64_t _moved = 0;
    /// Its connection's, or -1 when it is not known.
    int _socket = -1;
    /// What the other end had acknowledged on the connection when the request went.
    std::uint64_t _acknowledgedBefore = 0;
    bool _hasStalled = false;
};

}  // namespace

CurlPool::CurlPool() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl().multi_init();
}

CurlPool::~CurlPool() {
    curl().multi_cleanup(_multi);
    curl().global_cleanup();
}

std::unique_ptr<HttpTransfer> CurlPool::begin(HttpRequest request, const FilePath& trustedCertificates) {
    return std::make_unique<CurlTransfer>(_multi, _sockets, std::move(request), trustedCertificates);
}

void CurlPool::pump(int waitMillis) {
    int running = 0;
    curl().multi_perform(_multi, &running);
    if (running > 0 && waitMillis > 0) {
        curl().multi_poll(_multi, nullptr, 0, waitMillis, nullptr);
        curl().multi_perform(_multi, &running);
    }
    int queued = 0;
    while (const CURLMsg* message = curl().multi_info_read(_multi, &queued)) {
        char* transfer = nullptr;
        curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) reinterpret_cast<CurlTransfer*>(transfer)->finish(message->data.result);
    }
}

}  // namespace platform
