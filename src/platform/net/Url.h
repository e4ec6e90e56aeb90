#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);
/// A "%" that begins no escape stays as it is.
std::string percentDecode(std::string_view text);

/// The pieces of an http or https address.
struct WebAddress {
    std::string scheme;
    std::string host;
    std::string path;   ///< still percent-encoded; at least "/"
    std::string query;  ///< without the "?"

    /// None for anything else, and for an address with blanks or control characters.
    static std::optional<WebAddress> parse(const std::string& url);
    bool isLoopback() const;
};

}  // namespace platform
