#include "game/assets/UnloadableNotice.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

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
    /// The latest change of scene in which each file was first heard of.
    std::map<std::string, int, std::less<>> heardIn;
    int changeLeftAlone = 0;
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
    SceneContainer* scenes = $o()->container();
    UnloadableFiles& files = UnloadableFiles::current();
    const auto tell = [&untold](const std::string& path) {
        if (std::ranges::find(untold.paths, path) == untold.paths.end()) untold.paths.push_back(path);
        if (!std::exchange(untold.isTelling, true)) tellUntold();
    };
    files.sigUnloadable.add(&untold, [&untold, scenes, tell](const std::string& path) {
        untold.heardIn[path] = scenes->latestChange();
        tell(path);
    });
    files.sigToldByReader.add(
        &untold, [&untold, scenes](const std::string& path) { untold.heardIn[path] = scenes->latestChange(); });
    // A screen that cannot come may fail from what was heard of before, which its loaders keep to themselves.
    scenes->sigChangeFailed.add(&untold, [&untold, scenes, &files, tell](const Failure& failure) {
        const int change = scenes->latestChange();
        if (untold.changeLeftAlone == change) return;
        if (std::ranges::any_of(untold.heardIn, [change](const auto& heard) { return heard.second == change; })) return;
        const std::string why = failure.message();
        for (const std::string& path : files.paths())
            if (why.find(path) != std::string::npos) tell(path);
    });
}

void UnloadableNotice::leaveTheLatestChangeAlone() {
    single<Untold>().changeLeftAlone = $o()->container()->latestChange();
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
