/*
 * Starts the platform client, runs its anonymous login and builds the server's addresses. The
 * start attaches the services, then checks stored tokens and asks for the app's record without
 * waiting for either. A login runs from connect() through logIn() to the requests for tokens and
 * user, whose results go into the shared configuration and are saved with it.
 */
#include "orvel/wobbix/Wobbix.h"

#include "orvel/ad/AdConfig.h"
#include "orvel/ad/RewardVideoManager.h"
#include "orvel/display/ad/AdManagerWithBalances.h"
#include "orvel/time/DateSource.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/core/Log.h"

namespace orvel {
namespace {

/// The one app that has a project and web pages of its own.
constexpr std::string_view OWN_PROJECT_APP_ID = "Velquin";
constexpr std::string_view APPLICATION_ROOT_DIR = "jp.co.zorvek";
constexpr Millis CLOCK_TOLERANCE = 3 * MILLIS_PER_MINUTE;

std::string projectIdOf(const Setting& setting) {
    if (setting.id == OWN_PROJECT_APP_ID) return "velquin";
    return setting.development ? "wobbix-dev" : "wobbix";
}

}  // namespace

struct Wobbix::Connecting {
    Future<Person> future;
    /// Kept until a login's tokens have come, so that a login sent again, in this run, is the same account.
    std::string loginKey;
};

Wobbix* Wobbix::init(Setting setting) {
    Wobbix& client = Runtime::current().emplaceSingle<Wobbix>(std::move(setting));
    client.start();
    return &client;
}

const Setting& Wobbix::appSetting() {
    // Static, so that the reference stays valid after the call.
    static const Setting EMPTY;
    return current() ? current()->_setting : EMPTY;
}

bool& Wobbix::isLocalhost() {
    struct Switch {
        bool isOn = false;
    };
    return single<Switch>().isOn;
}

// appSpotUrl() already reads _setting here, so _setting has to stay declared before _config. The
// URL also names the stored item, which gives each server a login of its own.
Wobbix::Wobbix(Setting setting)
    : _setting(std::move(setting)),
      _config(std::make_unique<WobbixConfig>(_setting.id, appSpotUrl())),
      _connecting(std::make_unique<Connecting>()) {}

Wobbix::~Wobbix() = default;

void Wobbix::start() {
    JsonRpc::sigServerDate().add(this, &Wobbix::onServerDate);
    // From here on application() has a value; without one it would throw.
    if (!_config->application) _config->application = _setting.defaultApplication();
    AdConfig::initialize(application().optional);
    for (WobbixRpc* service :
         std::initializer_list<WobbixRpc*>{&applications, &jsonRpcTest, &account, &people, &score, &information,
                                           &pushNotifications, &appData, &systemLog, &twitter, &facebook, &mixi}) {
        // The services are attached before fetchUser() and loadApplication() use them.
        service->attach(this);
    }
    // Without stored tokens there is nothing to check, and the login waits for connect().
    if (_config->appTokens) fetchUser();
    loadApplication();
}

const Application& Wobbix::application() const {
    return _config->application.value();
}

void Wobbix::loadApplication() {
    applications.getApplicationWithoutTx(_setting.id).then(this, &Wobbix::onApplication, [](const Failure& failure) {
        Log::debug("The application record was not loaded: {}", JsonRpcError::from(failure).toString());
    });
}

// The record is stored before the signal goes out, so that a listener that asks application() gets
// the new one. The ad weights and balances are touched only when the record has ad data, the
// options in either case.
void Wobbix::onApplication(const Application& record) {
    _config->application = record;
    _config->save();
    sigLoadApplication.dispatch(record);
    if (const Json weights = record.ad ? record.ad->weightsOfThisSystem() : Json(); !weights.is_null())
        RewardVideoManager::instance().initWeightedRandom(weights);
    AdConfig::initialize(record.optional);
    if (record.ad) AdManagerWithBalances::updateBalance(*record.ad);
}

// Clocks that differ by up to three minutes, that limit included, are brought together. At 180001
// ms only the signal goes out, and the game's date is not set.
void Wobbix::onServerDate(Millis serverDate) {
    const Millis gameDate = DateSource::currentDate();
    if (std::abs(gameDate - serverDate) > CLOCK_TOLERANCE) return sigInvalidDate.dispatch(gameDate, serverDate);
    DateSource::initDate(serverDate);
}

// A login under way is shared, even by a caller that forces a refresh. Otherwise a known user is
// answered from the configuration, and only then does a new login start. Its future is kept for
// later callers until it completes; after a failure the next call starts afresh.
Future<Person> Wobbix::connect(bool forceRefresh) {
    Future<Person>& underWay = _connecting->future;
    if (underWay && !underWay.isCompleted()) return underWay;
    if (_config->appTokens && _config->user && !forceRefresh) return Futures::success(*_config->user);
    return underWay = logIn();
}

// Stored tokens are tried first, by fetching their user. Only a no-entity error drops them and
// leads to new ones; every other error reaches the caller and leaves the tokens stored. The new
// login stands after the handler because co_await is not allowed inside one.
Future<Person> Wobbix::logIn() {
    try {
        if (_config->appTokens) co_return co_await fetchUser();
    } catch (const JsonRpcError& error) {
        if (!error.isNoEntity()) throw;
        _config->dropTokens();
    }
    co_await publishTokens();
    co_return co_await fetchUser();
}

Future<> Wobbix::publishTokens() {
    std::string& key = _connecting->loginKey;
    if (key.empty()) key = WobbixRpc::newKey();
    _config->storeTokens(co_await account.publishTokens(_setting.id, key));
    // Not reached when the request throws, which leaves the key for the next attempt.
    key.clear();
}

Future<Person> Wobbix::fetchUser() {
    const Person user = co_await people.getSelf();
    _config->user = user;
    _config->save();
    co_return user;
}

void Wobbix::disconnect() {
    _config->user.reset();
    _config->authProviders.reset();
    // Comes last because it saves: one write then covers the user and the providers too.
    _config->dropTokens();
}

bool Wobbix::isConnected() const {
    return _config->appTokens && !_config->appTokens->accessToken.empty();
}

bool Wobbix::connected() const {
    return _config->user.has_value();
}

std::string Wobbix::authToken() const {
    return _config->appTokens ? _config->appTokens->authToken : "";
}

std::string Wobbix::appSpotId() const {
    return projectIdOf(_setting);
}

std::string Wobbix::standardUrl(const Setting& setting) {
    return "https://" + projectIdOf(setting) + ".platform.invalid/";
}

std::string Wobbix::appSpotUrl() const {
    // The switch wins over the launch option.
    if (isLocalhost()) return "http://localhost:8888/";
    return NativeApplication::current().options.serverUrl.value_or(standardUrl(_setting));
}

std::string Wobbix::connectUrl() const {
    return appSpotUrl() + "connect?authToken=" + authToken();
}

std::string Wobbix::webUrl() const {
    const std::string& host = _setting.webHost;
    if (host.empty()) return {};
    // Development is asked first, so the app with its own project gets "velquin.dev." before the
    // host there and "velquin." in release. The other released apps use the bare host.
    if (_setting.development) return fmt::format("http://{}.dev.{}/", appSpotId(), host);
    if (_setting.id == OWN_PROJECT_APP_ID) return fmt::format("https://{}.{}/", appSpotId(), host);
    return fmt::format("http://{}/", host);
}

std::string Wobbix::gameListUrl() const {
    return WobbixWebUrl::gameListAt(webUrl(), _setting.id);
}

std::string Wobbix::inquiryUrl() const {
    return WobbixWebUrl::inquiryAt(webUrl(), _setting.name);
}

// On iOS this is the same folder as oldDocumentsDirectory(). Elsewhere the two differ, as the old
// one lies below the user directory.
FilePath Wobbix::documentsDirectory() {
    return (OsUtil::isIos() ? Files::userDirectory() : Files::storageDirectory()) / "Documents";
}

/// Only on iOS does an app have the user directory to itself.
FilePath Wobbix::appHome() {
    if (OsUtil::isIos()) return Files::userDirectory();
    // The id comes from the current client's setting, so init() has to come first.
    return Files::userDirectory() / APPLICATION_ROOT_DIR / appSetting().id;
}

}  // namespace orvel
