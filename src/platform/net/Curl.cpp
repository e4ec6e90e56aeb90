#include "platform/net/Curl.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr const char* LIBRARY = "libcurl.so.4";

Curl load() {
    // Its libraries stay out of the global scope, where the graphics driver's symbols are looked for.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Error(fmt::format("The game needs {} to reach a server: {}", LIBRARY, dlerror()));
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw Error(fmt::format("{} lacks {}: it is older than the game needs", LIBRARY, name));
    };
    Curl curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.global_cleanup, "curl_global_cleanup");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.easy_nextheader, "curl_easy_nextheader");
    find(curl.easy_escape, "curl_easy_escape");
    find(curl.easy_unescape, "curl_easy_unescape");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.free, "curl_free");
    find(curl.url, "curl_url");
    find(curl.url_cleanup, "curl_url_cleanup");
    find(curl.url_set, "curl_url_set");
    find(curl.url_get, "curl_url_get");
    return curl;
}

}  // namespace

const Curl& curl() {
    static const Curl loaded = load();
    return loaded;
}

}  // namespace platform
