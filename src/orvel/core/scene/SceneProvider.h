#pragma once

#include "orvel/core/scene/Scene.h"

namespace orvel {

/// One entry of the scene stack: a scene, or the way to make it when the transition asks for it.
class SceneProvider : public Object {
public:
    using Factory = std::function<Ref<Scene>()>;

    explicit SceneProvider(Factory factory) : _factory(std::move(factory)) {}

    /// `data` goes to the scene's constructor.
    template <std::derived_from<Scene> T, class... Data>
    static Ref<SceneProvider> fromClass(Data... data) {
        return make<SceneProvider>([=] { return Ref<Scene>(make<T>(data...)); });
    }
    static Ref<SceneProvider> fromInstance(Ref<Scene> scene) {
        return make<SceneProvider>([scene] { return scene; });
    }

    /// A scene that is initialised already arrives on the next frame.
    Future<Ref<Scene>> getScene();
    /// Null until it has been asked for.
    Scene* scene() const { return _scene; }
    void dispose();

private:
    Factory _factory;
    Ref<Scene> _scene;
};

/// Hands a transition the scene that takes over, at the moment of its choosing.
class TransitionSceneProvider : public Object {
public:
    TransitionSceneProvider(SceneContainer* container, SceneProvider* provider, Scene* from);

    /// The first call loads the scene, tells it of the transition and leaves the old one.
    /// Later calls give the same scene on the next frame.
    Future<Ref<Scene>> get();
    /// Null until the old scene has been left.
    Scene* scene() const { return _scene; }

private:
    WeakRef<SceneContainer> _container;
    Ref<SceneProvider> _provider;
    Ref<Scene> _from;
    Ref<Scene> _scene;
};

}  // namespace orvel
