#pragma once

#include "orvel/async/Futures.h"
#include "orvel/core/scene/SceneProvider.h"

namespace orvel {

/// The stack of scenes. It takes no touches while a change runs. A null transition is the empty one.
/// When a change fails, so does its future, and the stack is as it was. A change asked for while another runs, from
/// a button outside the stack or from a scene that has just become active, waits until that one has ended; a pop
/// whose scene has gone meanwhile does nothing.
class SceneContainer : public ActorSprite {
public:
    using SceneFuture = Future<Ref<Scene>>;

    /// Completes with the new scene, once it is active.
    SceneFuture pushScene(Ref<SceneProvider> provider, Ref<ISceneTransition> transition = nullptr,
                          bool replace = false);
    /// The new scene takes the place of the whole stack.
    SceneFuture replaceScene(SceneProvider* provider, ISceneTransition* transition = nullptr) {
        return pushScene(provider, transition, true);
    }
    /// Pushes, and completes with the scene popped off when the stack returns to the one that is current now.
    SceneFuture callScene(SceneProvider* provider, ISceneTransition* transition = nullptr);
    /// Completes with the scene returned to, just before that is active.
    SceneFuture popScene(ISceneTransition* transition = nullptr, int popNum = 1);

    /// `pushScene<ShopScene>(SlideTransition::rightToLeft(0.3), ShopScene::Data{.tab = 1})`
    template <class T, class... Data>
    SceneFuture pushScene(ISceneTransition* transition = nullptr, Data... data) {
        return pushScene(SceneProvider::fromClass<T>(std::move(data)...), transition);
    }
    template <class T, class... Data>
    SceneFuture replaceScene(ISceneTransition* transition = nullptr, Data... data) {
        return replaceScene(SceneProvider::fromClass<T>(std::move(data)...), transition);
    }
    template <class T, class... Data>
    SceneFuture callScene(ISceneTransition* transition = nullptr, Data... data) {
        return callScene(SceneProvider::fromClass<T>(std::move(data)...), transition);
    }

    /// Changes only when a transition has ended.
    Scene* currentScene() const { return _currentScene; }
    int sceneNum() const { return static_cast<int>(_stack.size()); }
    /// A push, replace or pop is running.
    bool isChanging() const { return _changing; }
    /// Counts the changes begun: the one running, or the last.
    int latestChange() const { return _latestChange; }

    /// Both with the scene left (null at first) and the scene that takes over.
    Signal<Scene*, Scene*> sigSceneActive;
    Signal<Scene*, Scene*> sigSceneInactive;
    /// A change failed, whether or not anybody looks at its future: the scene that was to come could not load.
    Signal<const Failure&> sigChangeFailed;

private:
    friend class TransitionSceneProvider;
    using Providers = std::vector<Ref<SceneProvider>>;

    struct Call {
        WeakRef<Scene> caller;
        Completer<Ref<Scene>> completer;
    };

    /// Completes at once when no change runs, and otherwise when the running one and those queued before have ended.
    Future<> awaitTurn();
    int beginChange();
    void endChange(int change);
    Future<> popWhenItsTurnComes(ISceneTransition* transition, int popNum, Completer<Ref<Scene>> completer);
    SceneFuture playTransition(Ref<SceneProvider> provider, Ref<Scene> from, Ref<ISceneTransition> transition);
    Future<> returnToScene(Providers popped, Ref<ISceneTransition> transition, Completer<Ref<Scene>> completer);
    void leave(Scene* from, Scene* to);
    void activate(Scene* from, Scene* to);
    std::optional<Completer<Ref<Scene>>> takeCall(const Scene* caller);
    /// One a frame, and then gives back to the system the memory that the change has freed, the loads' among it.
    Future<> disposeScenes(Providers providers);

    Providers _stack;
    Ref<Scene> _currentScene;
    std::vector<Call> _calls;
    int _latestChange = 0;
    bool _changing = false;
    Completer<> _changeEnded;
};

}  // namespace orvel
