/*
 * Escapes and unescapes text for web addresses by hand, and takes http and https addresses apart
 * with libcurl's URL parser. The two escape functions work byte by byte and stand alone.
 * WebAddress::parse fills the pieces, and isLoopback then judges the host by its text, without
 * looking a name up.
 */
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
    // A piece that the address lacks, such as a query, leaves the pointer null and becomes an
    // empty string.
    return text ? text : "";
}

}  // namespace

// By hand rather than with libcurl, which the embedded server, decoding every call, would otherwise load.
std::string percentEncode(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    const auto isUnreserved = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    };
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that a byte from 0x80 up gives indexes from 0 to 15 below: 0xE3 gives 14
        // and 3, hence "%E3".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', HEX[byte >> 4], HEX[byte & 0xF]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text and be hexadecimal: "%2F" gives 2 and 15, so the
        // byte 47, a slash, while "%2" and "%G1" are copied as they stand.
        const int high = i + 2 < text.size() && text[i] == '%' ? digit(text[i + 1]) : -1;
        const int low = high >= 0 ? digit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::optional<WebAddress> WebAddress::parse(const std::string& url) {
    // Compared as unsigned, since a byte of UTF-8 from 0x80 up would be negative as a signed char
    // and pass for a control character.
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
    // The whole network whose first byte is 127 counts; ntohl brings that byte to the top,
    // whatever the machine's byte order.
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return ntohl(numeric.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace platform
