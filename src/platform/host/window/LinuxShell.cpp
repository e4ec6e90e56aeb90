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
    if (!start({"xdg-open", url})) NativeStage::current().showBanner("ブラウザを開けませんでした");
}

void LinuxShell::showNotification(const std::string& title, const std::string& body) {
    if (!start({"notify-send", "--app-name=velquin", "--", title.empty() ? body : title, title.empty() ? "" : body})) {
        NativeStage::current().showBanner(body);
    }
}

bool LinuxShell::start(std::vector<std::string> command) {
    std::erase_if(_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) != 0) return false;
    _children.push_back(child);
    return true;
}

}  // namespace platform
