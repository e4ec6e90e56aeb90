/*
 * Binds the device's login to an account by way of a page in the browser. The methods first make
 * sure of an anonymous login, then open the page and wait until the app has been left and entered
 * again. Since that return is the only sign they wait for, tokens and user are fetched anew
 * afterwards, and the new user shows whether the binding worked.
 */
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/native/Desktop.h"

namespace orvel {

Future<Person> Wobbix::connectTwitter(bool forceConnect) {
    return connectSocial("twitter", &Person::twitterLogin, forceConnect);
}

Future<Person> Wobbix::connectFacebook(bool forceConnect) {
    return connectSocial("facebook", &Person::facebookLogin, forceConnect);
}

Future<Person> Wobbix::connectMixi(bool forceConnect) {
    return connectSocial("mixi", &Person::mixiLogin, forceConnect);
}

Future<Person> Wobbix::connectSocial(std::string provider, bool (Person::*isBound)() const, bool forceConnect) {
    if (const Person user = co_await connect(); (user.*isBound)() && !forceConnect) co_return user;

    // A provider that is not listed ends in the same error as a player who comes back without
    // having signed in.
    if (const auto providers = co_await getAuthProviders(); providers.contains(provider)) {
        const Person user = co_await waitSNSConnect(providers.at(provider).url);
        if ((user.*isBound)()) co_return user;
    }
    co_return co_await Futures::failed<Person>(
        JsonRpcError(ErrorCode::UNAUTHORIZED, provider + "ログインに失敗しました"));
}

Future<Person> Wobbix::webConnect(bool forceRefresh) {
    if (!_config->appTokens) {
        co_await connect();
        // The user was fetched a moment ago, so one who is registered need not go to the browser.
        forceRefresh = false;
    }
    if (!forceRefresh && _config->user && _config->user->regist) co_return co_await Futures::success(*_config->user);
    co_return co_await waitSNSConnect(connectUrl());
}

Future<Person> Wobbix::waitSNSConnect(std::string url) {
    NativeApplication& app = NativeApplication::current();
    // Taken before the page opens, so that a deactivation during openUrl() is not missed.
    const Future<> left = Futures::next(app.sigDeactivate);
    Desktop::current().openUrl(url);
    co_await left;
    co_await Futures::next(app.sigActivate);
    co_return co_await refreshAppTokens();
}

Future<Person> Wobbix::refreshAppTokens() {
    _config->storeTokens(co_await account.getAppTokens(authToken()));
    // Forced, because the stored user would otherwise be given back as it was before the page.
    co_return co_await connect(true);
}

Future<std::map<std::string, AuthProvider>> Wobbix::getAuthProviders(bool forceRefresh) {
    const auto& stored = _config->authProviders;
    // The addresses carry the auth token they were made for. Finding the present token in one of
    // them shows that the stored list belongs to this login; after a change of login the search
    // fails and the list is fetched again.
    const bool areOfThisLogin = stored && stored->contains("twitter") && !authToken().empty() &&
                                stored->at("twitter").url.find(authToken()) != std::string::npos;
    if (areOfThisLogin && !forceRefresh) co_return co_await Futures::success(*stored);

    co_await connect();
    std::map<std::string, AuthProvider> providers;
    for (const AuthProvider& provider : co_await account.listAuthProviders(authToken()))
        providers[provider.name] = provider;
    // Without an auth token the list could never be matched to a login, so it is returned but not
    // stored.
    if (!authToken().empty()) {
        _config->authProviders = providers;
        _config->save();
    }
    co_return providers;
}

Future<std::string> Wobbix::navigateToUrlWithLogin(std::optional<std::string> continueUrl) {
    if (connected()) {
        const std::string loginUrl = co_await account.publishOnetimeLoginUrl();
        co_return continueUrl ? loginUrl + "?continue=" + WobbixWebUrl::escape(*continueUrl) : loginUrl;
    }
    const std::string url = continueUrl.value_or("/");
    // The root ends in a slash, so the path gives up its own: "/r/x" adds "r/x". Any other address
    // is returned as it stands.
    co_return co_await Futures::success(url.starts_with('/') ? webUrl() + url.substr(1) : url);
}

}  // namespace orvel
