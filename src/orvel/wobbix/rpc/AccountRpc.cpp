#include "orvel/wobbix/rpc/AccountRpc.h"

#include "orvel/wobbix/model/Login.h"

namespace orvel {

Future<AppTokens> AccountRpc::publishTokens(const std::string& appId, const std::string& loginKey) {
    const Policy policy{.withAuth = false, .headers = {{KEY_HEADER, loginKey}}};
    return readAs(send(JsonRpcRequest("publishTokens", appId), policy), &AppTokens::parse);
}

Future<std::optional<AppTokens>> AccountRpc::refreshAppTokens(const std::string& refreshToken) {
    return askForTokens(JsonRpcRequest("refreshAppTokens", refreshToken));
}

Future<std::optional<AppTokens>> AccountRpc::getAppTokens(const std::string& token) {
    return askForTokens(JsonRpcRequest("getAppTokens", token));
}

Future<std::optional<AppTokens>> AccountRpc::askForTokens(const JsonRpcRequest& request) {
    return readAs(send(request, {.withAuth = false, .renewsTokens = false}), orNone(&AppTokens::parse));
}

Future<Json> AccountRpc::sendAuthMail(const std::string& authToken, const std::string& email,
                                      const std::string& password, const std::string& callbackUrl) {
    return post(JsonRpcRequest("sendAuthMail", authToken, email, password, callbackUrl));
}

Future<Json> AccountRpc::loginWithMailPasswordCredentials(const std::string& authToken, const std::string& email,
                                                          const std::string& password) {
    return post(JsonRpcRequest("loginWithMailPasswordCredentials", authToken, email, password));
}

Future<Json> AccountRpc::getAuthUrl(const std::string& authToken, const std::string& provider) {
    return post(JsonRpcRequest("getAuthUrl", authToken, provider));
}

Future<std::vector<AuthProvider>> AccountRpc::listAuthProviders(const std::string& authToken) {
    return post(JsonRpcRequest("listAuthProviders", authToken), listOf(&AuthProvider::parse));
}

Future<std::string> AccountRpc::publishOnetimeLoginUrl() {
    return postWithAuth(JsonRpcRequest("publishOnetimeLoginUrl"),
                        [](const Json& url) { return url.get<std::string>(); });
}

Future<Person> PeopleRpc::getCachedProfile(const std::string& personId) {
    return post(JsonRpcRequest("getCachedProfile", personId), &Person::parse);
}

Future<Json> PeopleRpc::getDisplayName() {
    return postWithAuth(JsonRpcRequest("getDisplayName"));
}

Future<Person> PeopleRpc::getSelf() {
    return postWithAuth(JsonRpcRequest("getSelf"), &Person::parse);
}

Future<std::optional<Person>> PeopleRpc::getSelfOrNull() {
    return postWithAuth(JsonRpcRequest("getSelfOrNull"), orNone(&Person::parse));
}

Future<Json> PeopleRpc::updateDisplayName(const std::string& displayName) {
    return postWithAuth(JsonRpcRequest("updateDisplayName", displayName));
}

}  // namespace orvel
