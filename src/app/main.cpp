#include <fmt/format.h>

#include <future>

#include "game/Main.h"
#include "platform/core/Heap.h"
#include "platform/host/CommandLine.h"
#include "platform/host/StartUp.h"
#include "platform/host/window/WindowHost.h"
#include "platform/io/EncryptedStore.h"
#include "server/Backend.h"

namespace {

int start(int argc, char** argv) {
    using namespace platform;
    keepHeapCompact();
    constexpr const char* TITLE = "ミョルネ勇者";

    CommandLine commandLine("velquin", fmt::format("{}: an RPG in which names become creatures.", TITLE));
    if (const auto exitCode = commandLine.parse(argc, argv)) {
        if (*exitCode != 0) throw StartUp::Printed(*exitCode, commandLine.mistake);
        return *exitCode;
    }
    if (!Files::exists(Files::installDirectory())) {
        throw Error(
            fmt::format("The game's content is missing from {}. Run ./play.", Files::installDirectory().string()));
    }

    // The display first, while the program has one thread (see Window::Display). While the window opens, the splash
    // screen decodes on a thread of its own, and the crypto library, which the launch reads the keychain with, loads.
    const Window::Display display;
    auto splash = game::decodeSplash();
    const auto crypto = std::async(std::launch::async, &EncryptedStore::prepare);
    const FilePath& chosen = commandLine.dataDirectory;
    WindowHost host(TITLE, commandLine.launch, chosen.empty() ? DataDirectory::standardPath() : chosen,
                    DataDirectory::cachePath());
    server::embed(game::embeddedServerUrl());
    game::launchWithSplash(std::move(splash));
    host.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::StartUp::run("velquin", [&] { return start(argc, argv); });
}
