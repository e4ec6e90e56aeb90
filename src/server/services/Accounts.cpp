#include "server/services/Accounts.h"

#include "platform/core/TypedNames.h"
#include "platform/io/Digest.h"
#include "server/Repeats.h"

namespace server {
namespace {

/// The client reads the digits before the dash as a number.
std::string newToken() {
    return toHex(secureRandomBytes(4)) + "-" + toHex(secureRandomBytes(24));
}

/// A user's other tokens last until they expire, since calls may be under way with them.
std::string issueAccessToken(Call& call, const std::string& userId) {
    const std::string token = newToken();
    call.db.run("DELETE FROM accessTokens WHERE userId = ? AND expires <= ?", userId, call.now);
    call.db.run("INSERT INTO accessTokens VALUES (?, ?, ?)", digestOf(token), userId, call.now + ACCESS_TOKEN_LIFE);
    return token;
}

Json tokensOf(Call& call, const std::string& userId, const std::string& refreshToken) {
    return {{"accessToken", issueAccessToken(call, userId)},
            {"refreshToken", refreshToken},
            {"authorizedProviders", Json::array()}};
}

/// The digest of the key that the client sends with a login, or empty without one. The key is as secret as a token,
/// and as hard to guess.
std::string loginKeyDigest(const Call& call) {
    const std::string key = findHeader(call.request.headers, KEY_HEADER).value_or("");
    if (key.empty()) return {};
    if (key.size() < LEAST_KEY_SIZE || key.size() > MOST_KEY_SIZE)
        throw Refusal(Refusal::INVALID_PARAMS, "A login key has 32 to 128 signs");
    return digestOf(key);
}

/// The login that was made with that key within the hour, with new tokens: the client has heard of none of its
/// earlier ones, which are void.
std::optional<Json> loginAgain(Call& call, const std::string& keyDigest) {
    call.db.run("DELETE FROM loginKeys WHERE moment <= ?", call.now - MILLIS_PER_HOUR);
    const Json userId = call.db.value("SELECT userId FROM loginKeys WHERE digest = ?", keyDigest);
    if (userId.is_null()) return std::nullopt;
    const std::string authToken = newToken(), refreshToken = newToken();
    call.db.run("UPDATE users SET authDigest = ?, refreshDigest = ? WHERE id = ?", digestOf(authToken),
                digestOf(refreshToken), userId);
    call.db.run("DELETE FROM accessTokens WHERE userId = ?", userId);
    Json tokens = tokensOf(call, userId, refreshToken);
    tokens["authToken"] = authToken;
    return tokens;
}

/// Logins cost nothing, so an address makes only so many of them an hour; the game makes one for each install. One
/// sent again with its key is the same login, and costs nothing more.
Json publishTokens(Call& call) {
    call.text(0);
    const std::string keyDigest = loginKeyDigest(call);
    if (!keyDigest.empty()) {
        if (auto again = loginAgain(call, keyDigest)) return std::move(*again);
    }
    if (!call.address.empty()) {
        call.db.run("DELETE FROM signUps WHERE moment <= ?", call.now - MILLIS_PER_HOUR);
        if (call.db.value("SELECT count(*) FROM signUps WHERE address = ?", call.address) >= call.signUpsAnHour)
            throw Refusal(Refusal::TOO_MANY_TRIES, "Too many logins from this address; try again later");
        call.db.run("INSERT INTO signUps VALUES (?, ?)", call.address, call.now);
    }
    const std::string userId = toHex(secureRandomBytes(8)), authToken = newToken(), refreshToken = newToken();
    call.db.run("INSERT INTO users (id, created, authDigest, refreshDigest) VALUES (?, ?, ?, ?)", userId, call.now,
                digestOf(authToken), digestOf(refreshToken));
    if (!keyDigest.empty()) call.db.run("INSERT INTO loginKeys VALUES (?, ?, ?)", keyDigest, userId, call.now);
    Json tokens = tokensOf(call, userId, refreshToken);
    tokens["authToken"] = authToken;
    return tokens;
}

Json refreshAppTokens(Call& call) {
    const Json userId = call.db.value("SELECT id FROM users WHERE refreshDigest = ?", digestOf(call.text(0)));
    if (userId.is_null()) throw Refusal(Refusal::INVALID_REFRESH_TOKEN, "No entity has this refresh token");
    return tokensOf(call, userId, call.text(0));
}

/// Only digests are stored, so the tokens that belong to the auth token, which names the login for good, are new
/// ones. An access token buys nothing that outlives it: it is its own access token and comes with no refresh token,
/// and the owner's refresh token stays as it was.
Json getAppTokens(Call& call) {
    const std::string token = call.text(0);
    const Json userId = call.db.value("SELECT id FROM users WHERE authDigest = ?", digestOf(token));
    if (userId.is_null()) {
        ownerOfAccessToken(call, token);
        return {{"accessToken", token}, {"refreshToken", ""}, {"authorizedProviders", Json::array()}};
    }
    const std::string refreshToken = newToken();
    call.db.run("UPDATE users SET refreshDigest = ? WHERE id = ?", digestOf(refreshToken), userId);
    return tokensOf(call, userId, refreshToken);
}

Json noWebAccounts(Call&) {
    throw Refusal(Refusal::NOT_OFFERED, "This server has no web accounts");
}

/// Others may read it, so it is what the name field gives, as the names of a diagnosis are.
bool isDisplayName(const Json& name) {
    return name.is_string() && isTypedText(name.get<std::string>(), MAX_TYPED_NAME_LENGTH);
}

Json profileOf(Call& call, const std::string& userId) {
    Json person = call.db.row("SELECT id, displayName FROM users WHERE id = ?", userId);
    if (person.is_null()) throw Refusal(Refusal::NOT_FOUND, "No entity has this id");
    // What an earlier version took stays out too.
    if (!isDisplayName(person["displayName"])) person["displayName"] = nullptr;
    return person;
}

/// Nothing in the game asks for another player's profile, so only a signed-in player may ask. The client sends this
/// call without its token, and must not take the refusal for a void login.
Json getCachedProfile(Call& call) {
    if (!call.hasAccessToken()) throw Refusal(Refusal::FORBIDDEN, "A profile is shown to a signed-in player only");
    call.userId();
    return profileOf(call, call.text(0));
}

Json getSelf(Call& call) {
    return profileOf(call, call.userId());
}

Json updateDisplayName(Call& call) {
    if (!isDisplayName(call.text(0))) throw Refusal(Refusal::INVALID_PARAMS, "That is no name");
    call.db.run("UPDATE users SET displayName = ? WHERE id = ?", call.text(0), call.userId());
    return true;
}

constexpr Route ACCOUNT_ROUTES[] = {
    {"_jsonrpc/account", "publishTokens", publishTokens},
    {"_jsonrpc/account", "refreshAppTokens", refreshAppTokens},
    {"_jsonrpc/account", "getAppTokens", getAppTokens},
    routeOfNoDatabase("_jsonrpc/account", "listAuthProviders", [](Call&) { return Json::array(); }),
    routeOfNoDatabase("_jsonrpc/account", "sendAuthMail", noWebAccounts),
    routeOfNoDatabase("_jsonrpc/account", "loginWithMailPasswordCredentials", noWebAccounts),
    routeOfNoDatabase("_jsonrpc/account", "getAuthUrl", noWebAccounts),
    routeOfNoDatabase("_jsonrpc/account", "publishOnetimeLoginUrl", noWebAccounts),
    readingRoute("_jsonrpc/people", "getSelf", getSelf),
    readingRoute("_jsonrpc/people", "getSelfOrNull", getSelf),
    readingRoute("_jsonrpc/people", "getCachedProfile", getCachedProfile),
    readingRoute("_jsonrpc/people", "getDisplayName", [](Call& call) -> Json { return getSelf(call)["displayName"]; }),
    {"_jsonrpc/people", "updateDisplayName", updateDisplayName},
};

}  // namespace

Routes accountRoutes() {
    return ACCOUNT_ROUTES;
}

std::string ownerOfAccessToken(const Call& call, const std::string& token) {
    const Json found = call.db.row("SELECT userId, expires FROM accessTokens WHERE digest = ?", digestOf(token));
    if (found.is_null()) throw Refusal(Refusal::INVALID_ACCESS_TOKEN, "The access token is unknown");
    if (found["expires"] <= call.now) throw Refusal(Refusal::EXPIRED_ACCESS_TOKEN, "The access token has expired");
    return found["userId"];
}

}  // namespace server
