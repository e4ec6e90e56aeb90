/*
 * Reaches the desktop through SDL's clipboard and two helper programs, one for links and one for
 * notifications. start() launches a helper and remembers it with a failure text, and reap() later
 * collects it. A launch that fails is bannered at once by the caller, a later failure by reap().
 */
#include "platform/host/window/LinuxShell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/native/NativeStage.h"

namespace platform {

std::string LinuxShell::clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void LinuxShell::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void LinuxShell::openInBrowser(const std::string& url) {
    const std::string failure = "ブラウザを開けませんでした";
    if (!start({"xdg-open", url}, failure)) NativeStage::current().showBanner(failure);
}

void LinuxShell::showNotification(const std::string& title, const std::string& body) {
    // With an empty title the body moves up to be the heading and is not repeated below. The "--"
    // keeps a title that begins with a dash from being read as an option.
    if (!start({"notify-send", "--app-name=velquin", "--", title.empty() ? body : title, title.empty() ? "" : body},
               body)) {
        NativeStage::current().showBanner(body);
    }
}

bool LinuxShell::reap() {
    std::erase_if(_children, [](const Child& child) {
        int status = 0;
        const pid_t ended = ::waitpid(child.process, &status, WNOHANG);
        // Zero means still running. Any other answer, an error included, drops the child from the
        // list.
        if (ended == 0) return false;
        // Only a failure that the program reports: a browser that is closed or killed has done its work.
        if (ended == child.process && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            NativeStage::current().showBanner(child.failure);
        }
        return true;
    });
    return !_children.empty();
}

bool LinuxShell::start(std::vector<std::string> command, std::string failure) {
    reap();
    std::vector<char*> words;
    // These pointers reach into `command`, which has to stay unchanged until the spawn returns.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) != 0) return false;
    _children.push_back({child, std::move(failure)});
    return true;
}

}  // namespace platform
