/*
 * Looks up a header by scanning the whole list, so a later match replaces an earlier one.
 */
#include "platform/net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
    // tolower is undefined for most negative values, hence unsigned char.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    std::optional<std::string> found;
    for (const HttpHeader& header : headers) {
        if (std::ranges::equal(header.name, name, {}, lower, lower)) found = header.value;
    }
    return found;
}

}  // namespace platform
