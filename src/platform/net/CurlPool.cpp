#include "platform/net/CurlPool.h"

#include "platform/net/Curl.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

constexpr std::size_t MAX_RESPONSE_SIZE = 64 << 20;
constexpr long MAX_REDIRECTS = 5;

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request, const FilePath& trustedCertificates)
        : _multi(multi), _request(std::move(request)) {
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
            // Taken off and put back, a transfer starts again from its beginning, with all its options.
            curl().multi_remove_handle(_multi, _easy.get());
            if (curl().multi_add_handle(_multi, _easy.get()) == CURLM_OK) return;
        }
        _result = result;
    }
    bool isDone() const override { return _result.has_value(); }

    HttpResponse takeResponse() override {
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
    /// Whether the connection went before any byte of an answer came, and the request may go again: one that was
    /// cut in its handshake never left; after that, the server may or may not have acted on it.
    bool maySendAgain(CURLcode result) const {
        if (!_received.empty() || info<long>(CURLINFO_HEADER_SIZE) != 0) return false;
        if (result == CURLE_SSL_CONNECT_ERROR) return true;
        const bool isCut = result == CURLE_GOT_NOTHING || result == CURLE_RECV_ERROR || result == CURLE_SEND_ERROR;
        const bool isRepeatable = _request.isRepeatable || _request.method == "GET" || _request.method == "HEAD";
        return isCut && isRepeatable;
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
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * MILLIS_PER_SECOND));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name server.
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

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Bytes& received = static_cast<CurlTransfer*>(transfer)->_received;
        if (received.size() + size > MAX_RESPONSE_SIZE) return CURL_WRITEFUNC_ERROR;
        received.insert(received.end(), data, data + size);
        return size;
    }

    CURLM* _multi;
    HttpRequest _request;
    std::unique_ptr<curl_slist, decltype(Curl::slist_free_all)> _headers{nullptr, curl().slist_free_all};
    std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> _easy{curl().easy_init(), curl().easy_cleanup};
    Bytes _received;
    std::optional<CURLcode> _result;
    bool _isSentAgain = false;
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
    return std::make_unique<CurlTransfer>(_multi, std::move(request), trustedCertificates);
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
