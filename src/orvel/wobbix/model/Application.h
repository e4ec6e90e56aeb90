#pragma once

#include "orvel/util/OsUtil.h"
#include "orvel/wobbix/model/Record.h"

namespace orvel {

/// The ad networks' weights by system: each a plain object from network key to weight, or null.
struct AdRatio : Record<AdRatio> {
    static constexpr const char* NAME = "AdRatio";

    Json android;
    Json ios;
    Json ipad;

    /// Null on a system without adverts. An iPad counts as iOS.
    Json weightsOfThisSystem() const {
        if (OsUtil::isAndroid()) return android;
        return OsUtil::isIos() ? ios : Json();
    }
    /// 0 for a weight that is missing or negative. The cap keeps sums of weights from overflowing.
    static int weightOf(const Json& weights, const char* networkKey) {
        return std::clamp(memberAs<int>(weights, networkKey), 0, 1'000'000);
    }

    static void visitFields(auto& ratio, auto visit) {
        visit("android", ratio.android);
        visit("ios", ratio.ios);
        visit("ipad", ratio.ipad);
    }
};

/// The app's record on the platform.
struct Application : Record<Application> {
    static constexpr const char* NAME = "Application";

    std::string id;
    std::string name;
    std::string iconUrl;
    std::string url;
    std::optional<AdRatio> ad;
    /// Further settings by key: the ad switches, "need_ver" and "recommend_ver". May be null; read it with memberAs.
    Json optional;

    static void visitFields(auto& application, auto visit) {
        visit("id", application.id);
        visit("name", application.name);
        visit("iconUrl", application.iconUrl);
        visit("url", application.url);
        visit("ad", application.ad);
        visit("optional", application.optional);
    }
};

}  // namespace orvel
