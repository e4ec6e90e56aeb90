/*
 * Decides what a press of the back key does. Stacked functions come first, the newest before the
 * others, and a press uses one up; with none left, the press pops the current scene if that scene
 * and the global switch allow it. The result of `handle` tells the key listener whether to
 * suppress the system's own reaction.
 */
#include "orvel/core/BackKeyHandler.h"

#include "orvel/core/Orvel.h"
#include "orvel/util/OsUtil.h"
#include "platform/host/NativeApplication.h"

namespace orvel {
namespace {

struct BackKeyState {
    struct Stacked {
        HandlerId id;
        std::shared_ptr<BoundFunction<>> function;
    };

    std::vector<Stacked> functions;
    bool enabled = true;
};

}  // namespace

void BackKeyHandler::initialize() {
    if (OsUtil::isIos()) return;
    NativeApplication::current().sigKeyDown.add([](NativeKeyEvent& event) {
        if (event.key == NativeKey::BACK && handle()) event.preventDefault();
    });
}

bool BackKeyHandler::handle() {
    auto& functions = single<BackKeyState>().functions;
    // Cancelled functions are dropped first, or a press would be spent on one of them.
    std::erase_if(functions, [](const auto& stacked) { return stacked.function->cancelled(); });
    if (!functions.empty()) {
        const auto newest = functions.back().function;
        // Popped before the call, because the function may stack itself again, as swallowBackKey
        // does; popping afterwards would take off the new entry.
        functions.pop_back();
        (*newest)();
        return true;
    }

    SceneContainer* scenes = $o()->container();
    // A press during a scene change is used up without effect.
    if (scenes->isChanging()) return true;
    // The root scene is never popped from here: with nothing to go back to, the key is left to the
    // system.
    if (scenes->sceneNum() <= 1) return false;
    const Scene* scene = scenes->currentScene();
    if (scene->enableBackKey() && !scene->restrictBackKey && enableBackKey())
        scenes->popScene(scene->defaultBackTransition());
    return true;
}

void BackKeyHandler::clearKeyFuncs() {
    single<BackKeyState>().functions.clear();
}

bool BackKeyHandler::enableBackKey() {
    return single<BackKeyState>().enabled;
}

void BackKeyHandler::setEnableBackKey(bool enabled) {
    single<BackKeyState>().enabled = enabled;
}

void BackKeyHandler::push(HandlerId id, std::function<void()> function) {
    const auto bound = std::make_shared<BoundFunction<>>(std::move(function));
    bindTo(id.owner(), bound);
    single<BackKeyState>().functions.push_back({id, bound});
}

void BackKeyHandler::removeIf(const std::function<bool(const HandlerId&)>& matches) {
    if (auto* state = findSingle<BackKeyState>())
        std::erase_if(state->functions,
                      [&](const auto& stacked) { return stacked.function->cancelled() || matches(stacked.id); });
}

}  // namespace orvel
