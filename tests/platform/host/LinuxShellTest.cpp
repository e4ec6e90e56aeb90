#include "platform/host/window/LinuxShell.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/ScreenTest.h"

namespace platform {
namespace {

/// A desktop whose only programs are the test's own, as on a machine without a browser.
class LinuxShellTest : public ScreenTest {
protected:
    LinuxShellTest() { setenv("PATH", _bin.c_str(), 1); }
    ~LinuxShellTest() override {
        setenv("PATH", _path.c_str(), 1);
        std::filesystem::remove_all(_bin);
    }

    /// A program of that name which only runs that line.
    void install(const std::string& name, const std::string& line) {
        const std::filesystem::path program = _bin / name;
        std::ofstream(program) << "#!/bin/sh\n" << line << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    /// Until every program that the shell has started has ended, then until a banner could have shown.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (shell.reap() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        phone().wait(0.5);
    }

    LinuxShell shell;

private:
    const std::string _path = std::getenv("PATH");
    const std::filesystem::path _bin =
        std::filesystem::temp_directory_path() / ("velquin-shell-" + std::to_string(::getpid()));
    const bool _made = std::filesystem::create_directories(_bin);
};

TEST_F(LinuxShellTest, TellsThePlayerWhenNoBrowserOpensThePage) {
    struct Case {
        const char* desktop;
        const char* xdgOpen;  // null: none at all
        bool told;
    };
    for (const Case& c : {Case{"a browser", "exit 0", false}, Case{"a browser, killed later", "kill -9 $$", false},
                          Case{"xdg-open without a browser", "exit 3", true}, Case{"no xdg-open", nullptr, true}}) {
        SCOPED_TRACE(c.desktop);
        std::filesystem::remove(std::filesystem::path(std::getenv("PATH")) / "xdg-open");
        if (c.xdgOpen) install("xdg-open", c.xdgOpen);
        shell.openInBrowser("https://example.com/#/inquiry");
        settle();
        EXPECT_EQ(phone().shows("ブラウザを開けませんでした"), c.told);
        phone().wait(5);
    }
}

TEST_F(LinuxShellTest, ShowsANoticeInTheGameWhenTheDesktopCannot) {
    install("notify-send", "exit 1");
    shell.showNotification("ミョルネ勇者", "救いたさが満タンになりました");
    settle();
    EXPECT_TRUE(phone().shows("救いたさが満タンになりました"));
}

}  // namespace
}  // namespace platform
