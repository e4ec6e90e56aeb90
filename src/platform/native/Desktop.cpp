/*
 * Passes clipboard, browser and notification requests to the shell when there is one, and keeps
 * its own record of them either way, so a run without a window can still be inspected.
 */
#include "platform/native/Desktop.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace platform {

void Desktop::setClipboardText(const std::string& text) {
    _clipboard = text;
    if (shell) shell->setClipboardText(text);
}

bool Desktop::openUrl(const std::string& url) {
    if (!WebAddress::parse(url)) {
        // The log gets the address up to its question mark, which keeps the query out of it.
        Log::warning("Not a web address, so not opened: {}", url.substr(0, url.find('?')));
        return false;
    }
    _openedUrls.push_back(url);
    if (shell) shell->openInBrowser(url);
    return true;
}

void Desktop::showNotification(const std::string& title, const std::string& body) {
    _shownNotifications.push_back({title, body});
    if (shell) shell->showNotification(title, body);
}

}  // namespace platform
