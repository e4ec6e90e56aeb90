#pragma once

#include "orvel/async/Future.h"
#include "platform/anim/Easing.h"

namespace orvel {

class Scene;
class SceneContainer;
class TransitionSceneProvider;

/// Brings the new scene into the container and takes the old one (null for the first scene) out.
/// The three kinds below differ in when they get hold of the new scene.
class ISceneTransition : public Object {
public:
    /// Has completed when the provider holds the new scene and the transition is over.
    virtual Future<> run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) = 0;
};

/// Plays once the new scene is ready and the old one has been left.
class SceneTransition : public ISceneTransition {
public:
    virtual Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Ref<Scene> to) = 0;
    Future<> run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) final;
};

/// Plays at once, while the new scene loads.
class SceneTransition2 : public ISceneTransition {
public:
    virtual Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Future<Ref<Scene>> to) = 0;
    Future<> run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) final;
};

/// Plays at once, and asks for the new scene when it wants it.
class SceneTransition3 : public ISceneTransition {
public:
    virtual Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) = 0;
    Future<> run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) final;
};

/// Swaps the scenes at once, and completes on the next frame.
class EmptyTransition : public SceneTransition {
public:
    static EmptyTransition* instance() { return &single<EmptyTransition>(); }
    Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Ref<Scene> to) override;
};

class SlideTransition : public SceneTransition {
public:
    /// The new scene starts `dx` screen widths and `dy` screen heights away.
    SlideTransition(double seconds, int dx, int dy, Easing easing = Easing::LINEAR)
        : _seconds(seconds), _dx(dx), _dy(dy), _easing(easing) {}

    static Ref<SlideTransition> leftToRight(double seconds, Easing easing = Easing::LINEAR) {
        return make<SlideTransition>(seconds, -1, 0, easing);
    }
    static Ref<SlideTransition> rightToLeft(double seconds, Easing easing = Easing::LINEAR) {
        return make<SlideTransition>(seconds, 1, 0, easing);
    }
    static Ref<SlideTransition> bottomToTop(double seconds, Easing easing = Easing::LINEAR) {
        return make<SlideTransition>(seconds, 0, 1, easing);
    }
    static Ref<SlideTransition> topToBottom(double seconds, Easing easing = Easing::LINEAR) {
        return make<SlideTransition>(seconds, 0, -1, easing);
    }

    Future<> play(Ref<SceneContainer> container, Ref<Scene> from, Ref<Scene> to) override;

private:
    double _seconds;
    int _dx;
    int _dy;
    Easing _easing;
};

}  // namespace orvel
