/*
 * Asks the server for applications and announcements without an access token, and keeps the last
 * announcement list in a cache that is made on first use.
 */
#include "orvel/wobbix/rpc/ApplicationsRpc.h"

#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/cache/RecordCaches.h"
#include "orvel/wobbix/model/Application.h"

namespace orvel {

Future<std::vector<Application>> ApplicationsRpc::listApplications() {
    return post(JsonRpcRequest("listApplications"), listOf(&Application::parse));
}

Future<Application> ApplicationsRpc::getApplicationWithoutTx(const std::string& appId) {
    return post(JsonRpcRequest("getApplicationWithoutTx", appId), &Application::parse);
}

Future<std::vector<AppInfo>> InformationRpc::listCachedPublicAppInfo(int limit, bool noCache) {
    if (!_cache) _cache = std::make_shared<AppInfoCache>();
    // A cache that is not expired must hold a list, since it is dereferenced here.
    if (!noCache && !_cache->isExpired()) co_return co_await Futures::success(*_cache->appInfoArray);
    // When the fetch fails, co_await throws before the assignment, so the earlier list stays and
    // save() is not reached.
    _cache->appInfoArray = co_await fetch("listCachedPublicAppInfo", limit);
    _cache->save();
    co_return *_cache->appInfoArray;
}

Future<std::vector<AppInfo>> InformationRpc::listPublicAppInfo(int limit) {
    return fetch("listPublicAppInfo", limit);
}

Future<std::vector<AppInfo>> InformationRpc::fetch(const char* method, int limit) {
    return post(JsonRpcRequest(method, wobbix->setting().id, limit), listOf(&AppInfo::parse));
}

}  // namespace orvel
