#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

class AppInfoCache;

class ApplicationsRpc : public WobbixRpc {
public:
    std::string name() const override { return "applications"; }

    Future<std::vector<Application>> listApplications();
    Future<Application> getApplicationWithoutTx(const std::string& appId);
};

/// The platform's announcements for this app.
class InformationRpc : public WobbixRpc {
public:
    std::string name() const override { return "information"; }

    /// The cached list is given whatever limit it was fetched with.
    Future<std::vector<AppInfo>> listCachedPublicAppInfo(int limit, bool noCache = false);
    Future<std::vector<AppInfo>> listPublicAppInfo(int limit);

private:
    Future<std::vector<AppInfo>> fetch(const char* method, int limit);

    std::shared_ptr<AppInfoCache> _cache;
};

}  // namespace orvel
