/*
 * Makes a scene on first request and keeps it; for a transition, it also tells the scene of the
 * change and has the container leave the old one.
 */
#include "orvel/core/scene/SceneProvider.h"

#include "orvel/core/scene/SceneContainer.h"

namespace orvel {

Future<Ref<Scene>> SceneProvider::getScene() {
    if (!_scene) _scene = _factory();
    const Ref<Scene> scene = _scene;
    co_await (scene->initialized() ? Futures::later() : scene->initFromSceneProvider());
    co_return scene;
}

void SceneProvider::dispose() {
    _factory = nullptr;
    _scene = nullptr;
}

TransitionSceneProvider::TransitionSceneProvider(SceneContainer* container, SceneProvider* provider, Scene* from)
    : _container(container), _provider(provider), _from(from) {}

Future<Ref<Scene>> TransitionSceneProvider::get() {
    if (_scene) co_return co_await Futures::success(_scene);
    const Ref<Scene> scene = co_await _provider->getScene();
    scene->onTransition(_from);
    // Set before leave(), so that if leaving throws, playTransition() can tell that the old scene
    // needs reviving.
    _scene = scene;
    if (_from) _container->leave(_from, scene);
    co_return scene;
}

}  // namespace orvel
