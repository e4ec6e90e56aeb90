#pragma once

#include <curl/curl.h>

namespace platform {

/// libcurl's functions, from the library loaded at their first use rather than with the program: it and the libraries
/// that it needs are a third of those that the game would load before its first picture, and every symbol that the
/// graphics driver binds would be looked for in each of them. The embedded server never needs it.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_easy_unescape) easy_unescape;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_free) free;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
};

/// Loads the library at the first call, from any thread. Throws a plain message when it is missing.
const Curl& curl();

}  // namespace platform
