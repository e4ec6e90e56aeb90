#include <fmt/format.h>

#include "game/Main.h"
#include "platform/core/Heap.h"
#include "platform/host/CommandLine.h"
#include "platform/host/window/WindowHost.h"
#include "server/Backend.h"

int main(int argc, char** argv) try {
    using namespace platform;
    keepHeapCompact();
    constexpr const char* TITLE = "ミョルネ勇者";

    CommandLine commandLine("velquin", fmt::format("{}: an RPG in which names become creatures.", TITLE));
    if (const auto exitCode = commandLine.parse(argc, argv)) return *exitCode;
    if (!Files::exists(Files::installDirectory())) {
        throw Error(
            fmt::format("The game's content is missing from {}. Run ./play.", Files::installDirectory().string()));
    }

    auto splash = game::decodeSplash();
    const FilePath& chosen = commandLine.dataDirectory;
    WindowHost host(TITLE, commandLine.launch, chosen.empty() ? DataDirectory::standardPath() : chosen);
    server::embed(game::embeddedServerUrl());
    game::launchWithSplash(std::move(splash));
    host.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velquin: {}\n", error.what());
    return 1;
}
