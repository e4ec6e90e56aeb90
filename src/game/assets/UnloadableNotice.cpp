#include "game/assets/UnloadableNotice.h"

#include <fmt/format.h>

#include "game/scenes/boot/BootScene.h"
#include "game/ui/VelquinUi.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

/// As many as the alert has room for.
constexpr std::size_t MOST_NAMED = 4;

struct Untold : Owner {
    std::vector<std::string> paths;
    bool isTelling = false;
};

/// The boot tells of its own files, and stops.
bool isBooting() {
    Scene* current = $o()->container()->currentScene();
    return !current || as<BootScene>(current);
}

Future<> tellUntold() {
    Untold& untold = single<Untold>();
    // What one load leaves out comes in the frames of its end; the first screen's, once it has taken the boot's place.
    do {
        co_await Futures::delayed(0.1);
    } while (isBooting());
    while (!untold.paths.empty())
        co_await VelquinUi::showAlert(UnloadableNotice::message(std::exchange(untold.paths, {})));
    untold.isTelling = false;
}

}  // namespace

void UnloadableNotice::start() {
    Untold& untold = single<Untold>();
    UnloadableFiles::current().sigUnloadable.add(&untold, [&untold](const std::string& path) {
        untold.paths.push_back(path);
        if (!std::exchange(untold.isTelling, true)) tellUntold();
    });
}

std::vector<std::string> UnloadableNotice::takeUntold() {
    return std::exchange(single<Untold>().paths, {});
}

std::string UnloadableNotice::message(const std::vector<std::string>& paths) {
    const std::size_t named = std::min(paths.size(), MOST_NAMED);
    std::string text = fmt::format("ゲームのファイルを読み込めませんでした。\n{}",
                                   fmt::join(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(named), "\n"));
    if (paths.size() > named) text += fmt::format("\nほか{}件", paths.size() - named);
    return text;
}

}  // namespace game
