/*
 * Decides which kinds of ad are on, from optional settings in JSON. initialize fills four switches
 * in one shared object, and the enabled functions answer from them. On Android each switch is on
 * whatever was read; elsewhere it needs its flag set and an app version other than the disabled
 * one, so all are off there until initialize has run.
 */
#include "orvel/ad/AdConfig.h"

#include "orvel/util/NativeApplicationUtil.h"
#include "orvel/util/OsUtil.h"
#include "orvel/wobbix/model/Record.h"

namespace orvel {
namespace {

struct AdSwitch {
    const char* flagKey;
    const char* versionKey;
    bool flag = false;
    /// The one version of the app on which it is off.
    std::string disabledVersion;

    // A missing key leaves the value as it was, so a later call with fewer keys keeps the earlier
    // settings. The flag is compared with the text "true", and any other text turns it off.
    void read(const Json& optional) {
        if (optional.contains(flagKey)) flag = optional[flagKey] == "true";
        if (optional.contains(versionKey)) disabledVersion = memberAs<std::string>(optional, versionKey);
    }
    bool isOn() const {
        // With the flag set and "1.2.0" disabled, version 1.2.0 shows no ads while 1.2.1 does.
        return OsUtil::isAndroid() || (flag && disabledVersion != NativeApplicationUtil::versionNumber());
    }
};

// The keys must match the JSON letter for letter, "enabledInsentive" included; under another
// spelling the switch would keep its default.
struct AdSwitches {
    AdSwitch icon{"enabledIconAd", "disabledIconVersion"};
    AdSwitch wall{"enabledWallAd", "disabledWallVersion"};
    AdSwitch interstitial{"enabledInterstitialAd", "disabledInterstitialVersion"};
    AdSwitch incentive{"enabledInsentive", "disabledInsentiveVersion"};
};

}  // namespace

void AdConfig::initialize(const Json& optional) {
    AdSwitches& all = single<AdSwitches>();
    for (AdSwitch* adSwitch : {&all.icon, &all.wall, &all.interstitial, &all.incentive}) adSwitch->read(optional);
}

bool AdConfig::enabledIconAd() {
    return single<AdSwitches>().icon.isOn();
}

bool AdConfig::enabledWallAd() {
    return single<AdSwitches>().wall.isOn();
}

bool AdConfig::enabledInterstitialAd() {
    return single<AdSwitches>().interstitial.isOn();
}

bool AdConfig::enabledInsentive() {
    return single<AdSwitches>().incentive.isOn();
}

}  // namespace orvel
