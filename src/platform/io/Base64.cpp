/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which work in whole
 * groups of four digits, so both directions size their buffers for whole groups and trim the
 * result.
 */
#include "platform/io/Base64.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

#include "platform/core/Error.h"

namespace platform {

std::string encodeBase64(ByteView bytes) {
    // The extra byte is for the NUL that EVP_EncodeBlock appends: 4 bytes become 8 digits, so 9
    // are reserved and the resize drops the last.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(asText(text));
}

Bytes decodeBase64(std::string_view text, std::string_view source) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    digits.erase(digits.find_last_not_of('=') + 1);
    // Taken before the padding goes back on: "QUI" has 3 digits, so 3 * 3 / 4 = 2 bytes, and the
    // final resize cuts the zero byte that the padding decodes to.
    const std::size_t size = digits.size() * 3 / 4;
    const bool wellFormed = digits.size() % 4 != 1 && digits.find_first_of("=-") == digits.npos;

    digits.resize((digits.size() + 3) / 4 * 4, '=');
    Bytes bytes(digits.size() / 4 * 3 + 1);
    if (!wellFormed || EVP_DecodeBlock(bytes.data(), asBytes(digits).data(), static_cast<int>(digits.size())) < 0) {
        throw FormatError(fmt::format("{}: not Base64", source));
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
