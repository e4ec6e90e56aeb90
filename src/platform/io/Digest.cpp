/*
 * Computes digests, hex text and random bytes; OpenSSL does the cryptography, and its failures
 * surface as an Error instead of a wrong result.
 */
#include "platform/io/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

Bytes digestWith(const EVP_MD* method, ByteView bytes) {
    // The method knows its own length: 32 bytes for SHA-256, 16 for MD5.
    Bytes digest(EVP_MD_get_size(method));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, method, nullptr)) {
        throw Error(fmt::format("This system offers no {}", EVP_MD_get0_name(method)));
    }
    return digest;
}

}  // namespace

Bytes sha256(ByteView bytes) {
    return digestWith(EVP_sha256(), bytes);
}

Bytes md5(ByteView bytes) {
    return digestWith(EVP_md5(), bytes);
}

std::string toHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    // Compared with 1 because RAND_bytes can also return -1 on failure, which a plain truth test
    // would take for success.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw Error("This system offers no random bytes");
    return bytes;
}

}  // namespace platform
