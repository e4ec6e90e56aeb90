/*
 * Turns the client's stored state into one byte item and back. Reading takes field after field off
 * the front of a view, so load() and save() have to name the same fields in the same order and
 * widths. An item that ends early is given up as a whole. Changes of the tokens are saved at once,
 * whereas other fields wait until their owner calls save().
 */
#include "orvel/wobbix/WobbixConfig.h"

#include "platform/core/Log.h"
#include "platform/io/EncryptedStore.h"

namespace orvel {
namespace {

constexpr const char* CONFIG_SOURCE = "the platform configuration";

// Returns the first bytes and moves the caller's view past them, so that the next call starts at
// the next field. The length is checked first, since subspan() beyond the end is undefined.
ByteView takeBytes(ByteView& bytes, std::size_t count) {
    if (bytes.size() < count) throw FormatError(fmt::format("{} is too short", CONFIG_SOURCE));
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

// The two bytes 1 and 2 give 1 * 256 + 2 = 258.
std::uint32_t takeBigEndian(ByteView& bytes, std::size_t width) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : takeBytes(bytes, width)) number = number << 8 | byte;
    return number;
}

void putBytes(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// The highest byte goes first: 258 in a width of 2 is shifted by 8 for the byte 1, then by 0 for
// the byte 2.
void putBigEndian(Bytes& bytes, std::uint32_t number, int width) {
    while (width-- > 0) bytes.push_back(static_cast<std::uint8_t>(number >> 8 * width));
}

template <class R>
std::string printedOrNull(const std::optional<R>& record) {
    return record ? record->toString() : "null";
}

}  // namespace

WobbixConfig::WobbixConfig(std::string id, std::string url) : appId(std::move(id)), appSpotUrl(std::move(url)) {
    const auto item = EncryptedStore::getItem(storeItemName());
    if (!item) return;
    try {
        // Loads into a copy, because load() can throw halfway. The members change only once the
        // whole item has been read.
        WobbixConfig stored = *this;
        stored.load(*item);
        *this = std::move(stored);
    } catch (const FormatError& error) {
        Log::warning("{}", error.what());
    }
}

void WobbixConfig::load(ByteView item) {
    version = static_cast<int>(takeBigEndian(item, 4));
    RecordField::read(takeObject(item, CONFIG_SOURCE), appTokens, RecordSource::STORE);
    RecordField::read(takeObject(item, CONFIG_SOURCE), application, RecordSource::STORE);
    RecordField::read(takeObject(item, CONFIG_SOURCE), user, RecordSource::STORE);
    // The view is passed by reference, so the outer call sees it already moved past the two length
    // bytes.
    pushToken = asText(takeBytes(item, takeBigEndian(item, 2)));
    // Anything but an object leaves the providers unset, which is not the same as an empty map.
    if (const Json providers = takeObject(item, CONFIG_SOURCE); providers.is_object()) {
        authProviders.emplace();
        for (const auto& [name, provider] : providers.items()) (*authProviders)[name] = AuthProvider::restore(provider);
    }
    needRefreshAppTokens = takeBigEndian(item, 1) != 0;
}

void WobbixConfig::save() const {
    Json providers;
    if (authProviders) {
        providers = Json::object();
        for (const auto& [name, provider] : *authProviders) providers[name] = provider.store();
    }

    Bytes item;
    putBigEndian(item, version, 4);
    putBytes(item, encodeObject(RecordField::write(appTokens)));
    putBytes(item, encodeObject(RecordField::write(application)));
    putBytes(item, encodeObject(RecordField::write(user)));
    // Two bytes hold the length, so a push token may have at most 65535 bytes.
    putBigEndian(item, pushToken.size(), 2);
    putBytes(item, asBytes(pushToken));
    putBytes(item, encodeObject(providers));
    putBigEndian(item, needRefreshAppTokens, 1);
    try {
        EncryptedStore::setItem(storeItemName(), item);
    } catch (const IoError& error) {
        Log::warning("{}", error.what());
    }
}

void WobbixConfig::storeTokens(std::optional<AppTokens> tokens) {
    // Without new tokens neither the stored ones nor the item on disk change.
    if (!tokens) return;
    // A token that the reply leaves empty stays as it was: an access token buys no refresh token, and losing the
    // one that is stored would lose the login.
    if (appTokens) {
        for (std::string AppTokens::* token :
             {&AppTokens::authToken, &AppTokens::accessToken, &AppTokens::refreshToken}) {
            std::string& given = (*tokens).*token;
            if (given.empty()) given = (*appTokens).*token;
        }
    }
    appTokens = std::move(tokens);
    save();
}

// The user and the providers stay; disconnect() clears those itself.
void WobbixConfig::dropTokens() {
    appTokens.reset();
    save();
}

// Only the push token is masked here. The records print through their own toString(), so whatever
// they must hide has to be masked there.
std::string WobbixConfig::toString() const {
    std::string providers;
    if (authProviders)
        for (const auto& [name, provider] : *authProviders) providers += provider.toString();
    return fmt::format(
        "WobbixConfig{{version={},appId={},application={},appTokens={},user={},pushToken={},authProviders={},"
        "needRefreshAppTokens={}}}",
        version, appId, printedOrNull(application), printedOrNull(appTokens), printedOrNull(user),
        pushToken.empty() ? "" : SECRET_MASK, authProviders ? providers : "null", needRefreshAppTokens);
}

}  // namespace orvel
