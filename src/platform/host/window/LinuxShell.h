#pragma once

#include <sys/types.h>

#include <string>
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

    /// Collects the programs that have ended, and shows the banner of each that failed, as `xdg-open` does when the
    /// desktop has no browser. Gives whether any are still running. The window host calls it every turn.
    bool reap();

private:
    struct Child {
        pid_t process;
        /// Shown when it ends in failure.
        std::string failure;
    };

    /// Does not wait for it. False when the program is not installed.
    bool start(std::vector<std::string> command, std::string failure);

    std::vector<Child> _children;
};

}  // namespace platform
