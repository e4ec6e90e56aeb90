#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

/// Issues and renews the login tokens.
class AccountRpc : public WobbixRpc {
public:
    std::string name() const override { return "account"; }

    /// A new login. Sent again with the same `loginKey` within the hour, it gives the same account new tokens.
    Future<AppTokens> publishTokens(const std::string& appId, const std::string& loginKey);
    /// These two are how tokens are renewed, so a token error ends them.
    Future<std::optional<AppTokens>> refreshAppTokens(const std::string& refreshToken);
    Future<std::optional<AppTokens>> getAppTokens(const std::string& token);

    Future<Json> sendAuthMail(const std::string& authToken, const std::string& email, const std::string& password,
                              const std::string& callbackUrl);
    Future<Json> loginWithMailPasswordCredentials(const std::string& authToken, const std::string& email,
                                                  const std::string& password);
    Future<Json> getAuthUrl(const std::string& authToken, const std::string& provider);
    Future<std::vector<AuthProvider>> listAuthProviders(const std::string& authToken);
    /// An address that signs the browser in once.
    Future<std::string> publishOnetimeLoginUrl();

protected:
    bool carriesSecrets() const override { return true; }

private:
    Future<std::optional<AppTokens>> askForTokens(const JsonRpcRequest& request);
};

class PeopleRpc : public WobbixRpc {
public:
    std::string name() const override { return "people"; }

    Future<Person> getCachedProfile(const std::string& personId);
    Future<Json> getDisplayName();
    Future<Person> getSelf();
    Future<std::optional<Person>> getSelfOrNull();
    Future<Json> updateDisplayName(const std::string& displayName);
};

}  // namespace orvel
