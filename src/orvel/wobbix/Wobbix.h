#pragma once

#include <map>

#include "orvel/async/Futures.h"
#include "orvel/core/Setting.h"
#include "orvel/wobbix/WobbixLogger.h"
#include "orvel/wobbix/rpc/AccountRpc.h"
#include "orvel/wobbix/rpc/AppDataAPI.h"
#include "orvel/wobbix/rpc/ApplicationsRpc.h"
#include "orvel/wobbix/rpc/DiagnosticRpc.h"
#include "orvel/wobbix/rpc/PushNotificationsRpc.h"
#include "orvel/wobbix/rpc/ScoreRpc.h"
#include "orvel/wobbix/rpc/SocialRpc.h"

namespace orvel {

class SocialRankingCache;
class WobbixConfig;

/// The client of the platform server: its services, the device's anonymous login and the app's record.
class Wobbix : public Owner {
public:
    static constexpr double TEXTURE_SCALE_FACTOR = 2;

    /// Makes the run's client. It checks the stored login and fetches the app's record, and waits for neither.
    static Wobbix* init(Setting setting);
    /// Null before that.
    static Wobbix* current() { return findSingle<Wobbix>(); }
    /// The current client's setting; an empty one while there is no client.
    static const Setting& appSetting();
    /// Set before init(), it sends every call to a development server on this machine.
    static bool& isLocalhost();

    explicit Wobbix(Setting setting);
    ~Wobbix();

    const Setting& setting() const { return _setting; }
    WobbixConfig& config() const { return *_config; }
    /// The record that was loaded last, in this run or an earlier one; at first the setting's default.
    const Application& application() const;
    WobbixLogger& logger() { return _logger; }
    /// The outcome arrives through sigLoadApplication; a failure changes nothing.
    void loadApplication();

    // The login.

    /// Publishes tokens and fetches the user, as far as they are missing. Connects under way together are one.
    Future<Person> connect(bool forceRefresh = false);
    /// Forgets the login; the next authenticated call makes a new one.
    void disconnect();
    /// Whether there is an access token.
    bool isConnected() const;
    /// Whether the user is known.
    bool connected() const;

    // Addresses. The roots end in "/".

    std::string appSpotId() const;
    /// No host has this address: the embedded server answers it.
    static std::string standardUrl(const Setting& setting);
    /// The server's base URL: the launch option, or else the standard one.
    std::string appSpotUrl() const;
    std::string jsonRpcBase() const { return appSpotUrl() + "_jsonrpc/"; }
    std::string restBase() const { return appSpotUrl() + "_rest/"; }
    std::string connectUrl() const;
    /// Each is empty when the setting names no web host.
    std::string webUrl() const;
    std::string gameListUrl() const;
    std::string rankingUrl() const { return webUrl().empty() ? "" : webUrl() + "r/" + _setting.id; }
    std::string gameDetailUrl() const { return webUrl().empty() ? "" : webUrl() + "g/" + _setting.id; }
    std::string inquiryUrl() const;

    // Binding the login to an account, by way of the browser (WobbixSignIn.cpp).

    Future<Person> connectTwitter(bool forceConnect = false);
    Future<Person> connectFacebook(bool forceConnect = false);
    Future<Person> connectMixi(bool forceConnect = false);
    Future<Person> webConnect(bool forceRefresh = false);
    /// By name.
    Future<std::map<std::string, AuthProvider>> getAuthProviders(bool forceRefresh = false);
    /// The address at which to open a page, signed in if possible. It opens nothing itself.
    Future<std::string> navigateToUrlWithLogin(std::optional<std::string> continueUrl = {});

    // Scores and the players' pictures (WobbixScores.cpp).

    Future<AppScore> putScore(ScoreCategory category, double score);
    /// By category id. The first category's decimal places hold for all.
    Future<std::map<std::string, AppScore>> putScores(std::vector<ScoreCategory> categories, double score);
    /// The cached ranking is given whichever category is asked for.
    Future<SocialRanking> getSocialRanking(ScoreCategory category, bool noCache = false, bool test = false);
    Future<Bitmap> getProfileImage(std::string personId, std::string socialProvider, bool noCache = false);
    void deleteProfileImageCache();

    // The folders of the maker's apps, where each kind of device keeps them.

    static FilePath documentsDirectory();
    static FilePath oldDocumentsDirectory() { return appHome() / "Documents"; }
    static FilePath cachesDirectory() { return appHome() / "Library" / "Caches"; }
    static FilePath tmpDirectory() { return appHome() / "tmp"; }

    ApplicationsRpc applications;
    JsonRpcTestRpc jsonRpcTest;
    AccountRpc account;
    PeopleRpc people;
    ScoreRpc score;
    InformationRpc information;
    PushNotificationsRpc pushNotifications;
    AppDataAPI appData;
    SystemLogRpc systemLog;
    TwitterRpc twitter;
    FacebookRpc facebook;
    MixiRpc mixi;

    /// With the game's clock and the server's, when they are too far apart to be corrected.
    Signal<Millis, Millis> sigInvalidDate;
    Signal<const Application&> sigLoadApplication;
    Signal<> sigInvalidLogin;

private:
    struct Connecting;

    static FilePath appHome();

    void start();
    void onServerDate(Millis serverDate);
    void onApplication(const Application& record);
    Future<Person> logIn();
    Future<> publishTokens();
    Future<Person> fetchUser();
    std::string authToken() const;

    Future<Person> connectSocial(std::string provider, bool (Person::*isBound)() const, bool forceConnect);
    /// Opens the page, waits until the player has left and come back, and fetches the login anew.
    Future<Person> waitSNSConnect(std::string url);
    Future<Person> refreshAppTokens();

    /// Logs in first, since the hash covers the access token.
    Future<std::string> scoreHash(std::vector<std::string> categoryIds, double longScore);

    Setting _setting;
    std::unique_ptr<WobbixConfig> _config;
    WobbixLogger _logger{*this};
    std::unique_ptr<Connecting> _connecting;
    std::shared_ptr<SocialRankingCache> _rankingCache;
};

inline Wobbix* $w() {
    return Wobbix::current();
}

}  // namespace orvel
