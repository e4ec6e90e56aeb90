/*
 * Fills a table of libcurl's functions by name at the first use and gives everyone the same table
 * afterwards.
 */
#include "platform/net/Curl.h"

#include "platform/core/LateLibrary.h"

namespace platform {
namespace {

Curl load() {
    const LateLibrary library("libcurl.so.4", "to reach a server");
    // Starts with null pointers, so a field added to `Curl` needs its own line below before it can
    // be called. The pointers are used long after `library` has gone out of scope, and so rely on
    // the library staying loaded.
    Curl curl{};
    library.find(curl.global_init, "curl_global_init");
    library.find(curl.global_cleanup, "curl_global_cleanup");
    library.find(curl.multi_init, "curl_multi_init");
    library.find(curl.multi_cleanup, "curl_multi_cleanup");
    library.find(curl.multi_add_handle, "curl_multi_add_handle");
    library.find(curl.multi_remove_handle, "curl_multi_remove_handle");
    library.find(curl.multi_perform, "curl_multi_perform");
    library.find(curl.multi_poll, "curl_multi_poll");
    library.find(curl.multi_info_read, "curl_multi_info_read");
    library.find(curl.easy_init, "curl_easy_init");
    library.find(curl.easy_cleanup, "curl_easy_cleanup");
    library.find(curl.easy_setopt, "curl_easy_setopt");
    library.find(curl.easy_getinfo, "curl_easy_getinfo");
    library.find(curl.easy_strerror, "curl_easy_strerror");
    library.find(curl.easy_nextheader, "curl_easy_nextheader");
    library.find(curl.easy_escape, "curl_easy_escape");
    library.find(curl.easy_unescape, "curl_easy_unescape");
    library.find(curl.slist_append, "curl_slist_append");
    library.find(curl.slist_free_all, "curl_slist_free_all");
    library.find(curl.free, "curl_free");
    library.find(curl.url, "curl_url");
    library.find(curl.url_cleanup, "curl_url_cleanup");
    library.find(curl.url_set, "curl_url_set");
    library.find(curl.url_get, "curl_url_get");
    return curl;
}

}  // namespace

const Curl& curl() {
    // The language runs this once, while other threads that arrive meanwhile wait for it. If
    // `load` throws, nothing is kept, and the next call tries again.
    static const Curl loaded = load();
    return loaded;
}

}  // namespace platform
