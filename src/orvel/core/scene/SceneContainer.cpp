/*
 * Changes which scene of a stack is current, one change at a time. A push or pop takes the lock
 * with beginChange(), lets playTransition() load the next scene and swap the two, then activates
 * the newcomer and unlocks with endChange(). A push adds its provider only after the transition
 * has succeeded, while a pop cuts its entries off first and has to put them back on failure.
 * Scenes popped or replaced are disposed of over later frames.
 */
#include "orvel/core/scene/SceneContainer.h"

#include "orvel/core/Orvel.h"
#include "orvel/util/Console.h"
#include "platform/core/Heap.h"

namespace orvel {

auto SceneContainer::pushScene(Ref<SceneProvider> provider, Ref<ISceneTransition> transition, bool replace)
    -> SceneFuture {
    if (_changing) co_await awaitTurn();
    const int change = beginChange();
    const Ref<Scene> from = _currentScene;
    Ref<Scene> to;
    try {
        to = co_await playTransition(provider, from, transition);
    } catch (...) {
        endChange(change);
        // getScene() keeps the scene before initialising it, so one whose loading failed is found
        // here too. Its provider never reached the stack, so disposeScenes() will not see it.
        if (provider->scene() && provider->scene()->autoDispose) provider->scene()->dispose();
        throw;
    }
    _currentScene = to;
    if (replace) {
        // Emptied before the new provider goes in, so that only the old entries are disposed of.
        disposeScenes(std::exchange(_stack, {}));
    } else {
        giveBackFreeMemory();  // What the new scene's load held only on its way.
    }
    _stack.push_back(provider);
    to->juggler()->start($o()->juggler());
    activate(from, to);
    endChange(change);
    co_return to;
}

// The call is filed under the scene that is current now, and returnToScene() looks it up when that
// scene comes back. A scene has one open call at most: takeCall() drops an earlier one first.
auto SceneContainer::callScene(SceneProvider* provider, ISceneTransition* transition) -> SceneFuture {
    const Ref<Scene> caller = _currentScene;
    takeCall(caller);
    const auto result = _calls.emplace_back(Call{caller}).completer.future();
    pushScene(provider, transition).then(this, nullptr, [this, caller](const Failure& error) {
        if (const auto call = takeCall(caller)) call->completeError(error);
    });
    return result;
}

auto SceneContainer::popScene(ISceneTransition* transition, int popNum) -> SceneFuture {
    const Completer<Ref<Scene>> completer;
    if (_changing) {
        popWhenItsTurnComes(transition, popNum, completer);
        return completer.future();
    }
    // At least one scene has to remain: of three, popNum 2 cuts off the upper two and returns to
    // the first, and 3 throws. The throw reaches a direct caller at once, not through the future.
    if (popNum < 1 || popNum >= sceneNum()) throw IllegalOperationError("There is no scene to return to");
    Providers popped(_stack.end() - popNum, _stack.end());
    _stack.resize(_stack.size() - popNum);
    returnToScene(std::move(popped), transition, completer);
    return completer.future();
}

Future<> SceneContainer::popWhenItsTurnComes(ISceneTransition* transition, int popNum,
                                             Completer<Ref<Scene>> completer) {
    const Ref<ISceneTransition> held = transition;
    const Ref<SceneProvider> top = _stack.empty() ? nullptr : _stack.back();
    co_await awaitTurn();
    // A change that came first, such as a tab's replace, has already left the scene that wanted to be left.
    if (top && std::ranges::find(_stack, top) == _stack.end()) {
        completer.complete(_currentScene);
        co_return;
    }
    try {
        completer.wrap(popScene(held, popNum));
    } catch (...) {
        completer.completeError(Failure::current());
    }
}

Future<> SceneContainer::returnToScene(Providers popped, Ref<ISceneTransition> transition,
                                       Completer<Ref<Scene>> completer) {
    const int change = beginChange();
    const Ref<Scene> from = _currentScene;
    $o()->removeActor(from);
    Ref<Scene> to;
    try {
        to = co_await playTransition(_stack.back(), from, transition);
    } catch (...) {
        _stack.insert(_stack.end(), popped.begin(), popped.end());
        $o()->removeActor(from);  // Putting it back on the stage may have added it already.
        $o()->addActor(from);
        endChange(change);
        completer.completeError(Failure::current());
        throw;
    }
    _currentScene = to;
    Runtime::current().guarded([&] { completer.complete(to); });
    to->juggler()->resume();
    activate(from, to);
    endChange(change);
    // Completed ahead of the disposal, which lets a frame pass before it touches its first scene,
    // so the result is handed over undisposed.
    if (const auto call = takeCall(to)) Runtime::current().guarded([&] { call->complete(from); });
    disposeScenes(std::move(popped));
}

Future<> SceneContainer::awaitTurn() {
    // Each end of a change wakes every waiter; the first takes its turn, and the others wait for the next end.
    while (_changing) co_await _changeEnded.future();
}

// The number returned lets endChange() ignore an end that is not the latest: once 5 has begun,
// ending 4 leaves the lock in place.
int SceneContainer::beginChange() {
    _changing = true;
    setTouchable(false);
    return ++_latestChange;
}

void SceneContainer::endChange(int change) {
    // A scene may start the next change as soon as it is active; touches then wait for that one.
    if (change != _latestChange) return;
    _changing = false;
    setTouchable(true);
    // A fresh completer is in place before the waiters wake, so one that has to wait again does
    // not get a future already completed.
    std::exchange(_changeEnded, {}).complete();
}

auto SceneContainer::playTransition(Ref<SceneProvider> provider, Ref<Scene> from, Ref<ISceneTransition> transition)
    -> SceneFuture {
    if (!transition) transition = EmptyTransition::instance();
    const auto next = make<TransitionSceneProvider>(this, provider, from);
    try {
        co_await transition->run(this, from, next);
    } catch (...) {
        const Failure failure = Failure::current();
        Console::warning("The scene could not be changed: " + failure.message());
        if (next->scene()) next->scene()->removeFromParent();
        if (from && from == _currentScene) {
            if (!from->parent()) addChild(from);
            // next->scene() is null if the failure came before leave(), and then the old scene was
            // not paused by this change. Otherwise it has to be resumed and made active again.
            if (next->scene() && from->juggler()->resume()) activate(next->scene(), from);
        }
        Runtime::current().guarded([&] { sigChangeFailed.dispatch(failure); });
        throw;
    }
    co_return next->scene();
}

// Runs inside TransitionSceneProvider::get() and is not guarded: an exception from inactive()
// fails the whole transition, and playTransition() then revives the scene.
void SceneContainer::leave(Scene* from, Scene* to) {
    from->juggler()->pause();
    from->inactive();
    from->sigInactive.dispatch(to);
    sigSceneInactive.dispatch(from, to);
}

void SceneContainer::activate(Scene* from, Scene* to) {
    // Whatever the scene throws, the change has to end, or the container would refuse touches for good.
    Runtime::current().guarded([&] { to->active(); });
    Runtime::current().guarded([&] { to->sigActive.dispatch(from); });
    Runtime::current().guarded([&] { sigSceneActive.dispatch(from, to); });
}

std::optional<Completer<Ref<Scene>>> SceneContainer::takeCall(const Scene* caller) {
    const auto found = std::ranges::find_if(_calls, [=](const Call& call) { return call.caller.get() == caller; });
    if (found == _calls.end()) return std::nullopt;
    const auto completer = found->completer;
    _calls.erase(found);
    return completer;
}

Future<> SceneContainer::disposeScenes(Providers providers) {
    for (; !providers.empty(); providers.pop_back()) {
        co_await Futures::later();
        const Ref<Scene> scene = providers.back()->scene();
        // A disposed scene cannot be returned to, so a call it still has open is dropped without
        // being completed here.
        takeCall(scene);
        scene->juggler()->stop();
        if (scene->autoDispose) {
            Runtime::current().guarded([&] { scene->finalize(); });
            Runtime::current().guarded([&] { scene->dispose(); });
        }
        providers.back()->dispose();
    }
    giveBackFreeMemory();
}

}  // namespace orvel
