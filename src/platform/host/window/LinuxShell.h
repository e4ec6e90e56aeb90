#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/native/Desktop.h"

namespace platform {

/// The desktop round the window. Other programs are started directly, never through a shell.
class LinuxShell : public DesktopShell {
public:
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void openInBrowser(const std::string& url) override;
    void showNotification(const std::string& title, const std::string& body) override;

private:
    /// Does not wait for it. False when the program is not installed.
    bool start(std::vector<std::string> command);

    std::vector<pid_t> _children;
};

}  // namespace platform
