#pragma once

#include <cstdlib>
#include <map>

#include "orvel/wobbix/model/Record.h"

namespace orvel {

/// The device's login.
struct AppTokens : Record<AppTokens> {
    static constexpr const char* NAME = "AppTokens";

    /// Names the login towards the web pages.
    std::string authToken;
    /// Goes with every authenticated call.
    std::string accessToken;
    /// Buys new tokens.
    std::string refreshToken;
    Json authorizedProviders;

    /// The access token's hexadecimal digits before its first "-".
    std::uint32_t scoreMask() const {
        return std::strtoull(accessToken.substr(0, accessToken.find('-')).c_str(), nullptr, 16);
    }
    std::string toString() const { return std::string("AppTokens{") + SECRET_MASK + "}"; }

    static void visitFields(auto& tokens, auto visit) {
        visit("authToken", tokens.authToken);
        visit("accessToken", tokens.accessToken);
        visit("refreshToken", tokens.refreshToken);
        visit("authorizedProviders", tokens.authorizedProviders);
    }
};

/// The signed-in user. An empty text is "none".
struct Person : Record<Person> {
    static constexpr const char* NAME = "Person";

    std::string id;
    std::string displayName;
    std::string email;
    std::string twitterId;
    std::string mixiId;
    std::string facebookId;
    /// Bound to a web account.
    bool regist = false;
    bool test = false;
    bool enableClientLogout = false;

    bool twitterLogin() const { return !twitterId.empty(); }
    bool mixiLogin() const { return !mixiId.empty(); }
    bool facebookLogin() const { return !facebookId.empty(); }
    bool emailLogin() const { return !email.empty(); }

    static void visitFields(auto& person, auto visit) {
        visit("id", person.id);
        visit("displayName", person.displayName);
        visit("email", person.email);
        visit("twitterId", person.twitterId);
        visit("mixiId", person.mixiId);
        visit("facebookId", person.facebookId);
        visit("regist", person.regist);
        visit("test", person.test);
        visit("enableClientLogout", person.enableClientLogout);
    }
};

/// One way of signing in.
struct AuthProvider : Record<AuthProvider> {
    static constexpr const char* NAME = "AuthProvider";

    std::string name;
    /// The sign-in page; it holds the auth token.
    std::string url;
    bool authorized = false;
    std::string forgotUrl;

    std::string toString() const {
        AuthProvider masked = *this;
        masked.url = masked.forgotUrl = SECRET_MASK;
        return masked.Record::toString();
    }

    static void visitFields(auto& provider, auto visit) {
        visit("name", provider.name);
        visit("url", provider.url);
        visit("authorized", provider.authorized);
        visit("forgotUrl", provider.forgotUrl);
    }
};

}  // namespace orvel
