/*
 * Keeps each named value in a file of its own, encrypted and authenticated, beside the one key
 * file that they share. Storing builds nonce, tag space and value in a single buffer, seals it in
 * place and replaces the file; fetching reads the same layout and opens it with the same routine.
 * The key is made the first time an item is sealed or opened without one.
 */
#include "platform/io/EncryptedStore.h"

#include <fcntl.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/FileDescriptor.h"

namespace platform {
namespace {

// An item's file is its nonce, its tag and its cipher text. The name is authenticated, so items cannot be swapped.
constexpr std::size_t STORE_KEY_SIZE = 32;
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

enum class Sealing { OPEN, SEAL };

FilePath storeFile(std::string_view name) {
    return Files::dataDirectory() / "keychain" / name;
}

// Hashing turns a name of any length, slashes included, into 64 hex digits, so it fits one file
// name and cannot land on the file `key`.
FilePath itemFile(std::string_view name) {
    return storeFile(toHex(sha256(asBytes(name))));
}

Bytes storeKey() {
    const FilePath path = storeFile("key");
    // A missing file has size 0, so a missing key and one of the wrong length both lead to a new
    // key. Items sealed under an earlier key then no longer open.
    if (Files::size(path) == STORE_KEY_SIZE) return Files::readRange(path, 0, STORE_KEY_SIZE);

    std::error_code reportedByOpening;
    std::filesystem::create_directories(path.parent_path(), reportedByOpening);
    Files::remove(path);
    const Bytes key = secureRandomBytes(STORE_KEY_SIZE);
    // O_EXCL makes this fail if a file has appeared since the removal, so no other key is
    // overwritten. The flush puts the key on the disk before an item depends on it.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    file.write(0, key);
    file.flush();
    return key;
}

/// Turns an item's content into cipher text or back, in place. False when its tag does not hold.
bool applyCipher(Sealing sealing, std::string_view name, Bytes& item) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::uint8_t* nonce = item.data();
    std::uint8_t* tag = nonce + NONCE_SIZE;
    std::uint8_t* content = tag + TAG_SIZE;
    // The item must hold at least 28 bytes, or this subtraction wraps. setItem builds that much,
    // and getItem checks the size before it calls.
    const int contentSize = static_cast<int>(item.size() - NONCE_SIZE - TAG_SIZE);
    const bool seals = sealing == Sealing::SEAL;
    int written = 0;
    // The order is fixed by GCM: key and nonce, then the name, whose null output marks it as
    // authenticated only, then the content. For opening, the tag must be set before the final
    // step, which checks it; for sealing, it exists only after that step.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, storeKey().data(), nonce, seals) &&
           EVP_CipherUpdate(cipher, nullptr, &written, asBytes(name).data(), static_cast<int>(name.size())) &&
           EVP_CipherUpdate(cipher, content, &written, content, contentSize) &&
           (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag)) &&
           EVP_CipherFinal_ex(cipher, content + contentSize, &written) &&
           (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag));
}

}  // namespace

std::optional<Bytes> EncryptedStore::getItem(std::string_view name) {
    const FilePath path = itemFile(name);
    if (!Files::exists(path)) return std::nullopt;
    try {
        Bytes item = Files::read(path);
        if (item.size() >= NONCE_SIZE + TAG_SIZE && applyCipher(Sealing::OPEN, name, item)) {
            return Bytes(item.begin() + NONCE_SIZE + TAG_SIZE, item.end());
        }
        Log::warning("{}: the item is damaged", path.string());
    } catch (const IoError& error) {
        Log::warning("{}", error.what());
    }
    return std::nullopt;
}

void EncryptedStore::setItem(std::string_view name, ByteView value) {
    // Each call draws a new nonce, even for the same name, because GCM loses its protection when a
    // nonce repeats under one key. The tag's bytes stay zero until the cipher fills them in.
    Bytes item = secureRandomBytes(NONCE_SIZE);
    item.resize(NONCE_SIZE + TAG_SIZE);
    item.insert(item.end(), value.begin(), value.end());
    if (!applyCipher(Sealing::SEAL, name, item)) throw IoError(itemFile(name).string() + ": cannot be encrypted");
    Files::replace(itemFile(name), item);
}

void EncryptedStore::removeItem(std::string_view name) {
    Files::remove(itemFile(name));
}

void EncryptedStore::prepare() {
    // Called for the side effect alone, so the digest is dropped. The cipher below likewise gets
    // no key or nonce, which keeps the key file out of it.
    sha256({});
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    if (cipher) EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, 1);
}

}  // namespace platform
