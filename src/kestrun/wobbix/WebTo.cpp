/*
 * Opens addresses through Desktop, either directly or after asking $w() for a signed-in address,
 * which is opened in place of the one given.
 */
#include "kestrun/wobbix/WebTo.h"

#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/native/Desktop.h"

namespace kestrun {

void WebTo::navigate(const std::string& url) {
    Desktop::current().openUrl(url);
}

void WebTo::navigateWithLogin(const std::string& url) {
    constexpr double LOGIN_TIMEOUT_SECONDS = 10;
    // Success, failure and timeout all end here, so the overlay raised below is taken down before
    // the page opens.
    const auto open = [](const std::string& address) {
        LoadingIcon::hide();
        navigate(address);
    };
    const auto openPlainly = [open, url](const Failure&) { open(url); };

    LoadingIcon::show();
    $w()->navigateToUrlWithLogin(url).setTimeout(LOGIN_TIMEOUT_SECONDS, openPlainly).then(open, openPlainly);
}

}  // namespace kestrun
