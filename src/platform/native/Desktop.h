#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

/// What only a real desktop can do. The window implements it.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void openInBrowser(const std::string& url) = 0;
    virtual void showNotification(const std::string& title, const std::string& body) = 0;
};

/// The clipboard, the browser and the notification area. A run without a window only keeps the record.
class Desktop {
public:
    struct Notice {
        std::string title;
        std::string body;

        bool operator==(const Notice&) const = default;
    };

    static Desktop& current() { return single<Desktop>(); }

    std::string clipboardText() const { return shell ? shell->clipboardText() : _clipboard; }
    void setClipboardText(const std::string& text);
    /// Only http and https addresses are opened; for anything else it gives false.
    bool openUrl(const std::string& url);
    void showNotification(const std::string& title, const std::string& body);

    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    const std::vector<Notice>& shownNotifications() const { return _shownNotifications; }

    /// It has to outlive the run.
    DesktopShell* shell = nullptr;

private:
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
    std::vector<Notice> _shownNotifications;
};

}  // namespace platform
