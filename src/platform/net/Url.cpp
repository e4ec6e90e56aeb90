#include "platform/net/Url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <memory>

#include "platform/net/Curl.h"

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(Curl::free)>;

std::string urlPiece(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl().url_get(url, which, &text, 0);
    const CurlText owner(text, curl().free);
    return text ? text : "";
}

}  // namespace

std::string percentEncode(std::string_view text) {
    if (text.empty()) return {};
    const CurlText encoded(curl().easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl().free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

std::string percentDecode(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText decoded(curl().easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                           curl().free);
    if (!decoded) throw std::bad_alloc();
    return std::string(decoded.get(), length);
}

std::optional<WebAddress> WebAddress::parse(const std::string& url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(Curl::url_cleanup)> parsed(curl().url(), curl().url_cleanup);
    if (!parsed || curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    WebAddress address{urlPiece(parsed.get(), CURLUPART_SCHEME), urlPiece(parsed.get(), CURLUPART_HOST),
                       urlPiece(parsed.get(), CURLUPART_PATH), urlPiece(parsed.get(), CURLUPART_QUERY)};
    if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
    return address;
}

bool WebAddress::isLoopback() const {
    in_addr numeric{};
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return ntohl(numeric.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace platform
