/*
 * Runs the kinds of transition, which differ in whether they await the new scene before or after
 * their play, and implements the instant swap and the slide.
 */
#include "orvel/core/scene/SceneTransition.h"

#include "orvel/core/Orvel.h"

namespace orvel {

Future<> SceneTransition::run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) {
    const Ref<Scene> to = co_await provider->get();
    co_await play(container, from, to);
}

Future<> SceneTransition2::run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) {
    const auto to = provider->get();
    co_await play(container, from, to);
    // Holds the end back until the scene has loaded, and passes on a failure to load.
    co_await to;
}

Future<> SceneTransition3::run(Ref<SceneContainer> container, Ref<Scene> from, Ref<TransitionSceneProvider> provider) {
    co_await play(container, from, provider);
    co_await provider->get();
}

Future<> EmptyTransition::play(Ref<SceneContainer> container, Ref<Scene> from, Ref<Scene> to) {
    container->addChild(to);
    if (from) from->removeFromParent();
    return $o()->juggler()->later();
}

Future<> SlideTransition::play(Ref<SceneContainer> container, Ref<Scene> from, Ref<Scene> to) {
    const double x = $o()->viewportConfig().width * _dx;
    const double y = $o()->viewportConfig().height * _dy;
    // With a width of 320 and `_dx` 1, the new scene starts at x 320 and the old one ends at -320,
    // so both move left.
    to->setPosition(x, y);
    container->addChild(to);

    OJuggler* clock = $o()->juggler();
    const auto leaving = clock->otween(from, _seconds, _easing).pos(-x, -y).play();
    co_await Futures::parallel(leaving, clock->otween(to, _seconds, _easing).pos(0, 0).play());
    if (from) {
        from->removeFromParent();
        // A later pop may bring this scene back with a transition that sets no position, such as
        // EmptyTransition.
        from->setPosition(0, 0);
    }
}

}  // namespace orvel
