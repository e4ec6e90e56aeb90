/*
 * Takes a scene from loading to disposal. initFromSceneProvider joins load and initialize into one
 * future that fails if either does, and a scene that is already initialised completes it at once.
 */
#include "orvel/core/scene/Scene.h"

#include "orvel/assets/OAssetManager.h"
#include "orvel/core/scene/SceneContainer.h"
#include "orvel/util/Console.h"

namespace orvel {

Scene::Scene() {
    signals().addedToStage.add(this, &Scene::checkParent);
}

void Scene::onLoadError(const Failure& error) {
    Console::log(error.message());
}

void Scene::dispose() {
    // This drops checkParent along with the handler that the base class added for joining the
    // loop.
    signals().addedToStage.removeAll();
    ActorSprite::dispose();
    removeChildren();
    if (const auto assets = std::exchange(_assets, nullptr)) assets->dispose();
    sigActive.removeAll();
    sigInactive.removeAll();
    _juggler->stop();
    _initialized = false;
}

Ref<ISceneTransition> Scene::defaultBackTransition() const {
    return SlideTransition::leftToRight(0.3);
}

OAssetManager* Scene::assets() {
    // Made on first use, so a scene that never asks for assets has none to dispose of.
    if (!_assets) _assets = make<OAssetManager>();
    return _assets;
}

bool Scene::isActive() const {
    return container()->currentScene() == this;
}

Future<> Scene::initFromSceneProvider() {
    const Completer<> completer;
    const auto build = [this, completer] {
        try {
            if (!_initialized) initialize();
        } catch (...) {
            // The stack recovers as from a failed load, in place of waiting for ever.
            Runtime::current().reportUncaught(Failure::current());
            // Returning here leaves _initialized false, so a later call starts with the load
            // again.
            return completer.completeError(Failure::current());
        }
        _initialized = true;
        completer.complete();
    };
    const auto fail = [this, completer](const Failure& error) {
        onLoadError(error);
        completer.completeError(error);
    };
    // An empty future counts as false: with nothing to load, or with the scene already
    // initialised, `build` runs inside this call.
    if (const Future<> loading = _initialized ? Future<>() : load()) {
        loading.onProgress([completer](double ratio) { completer.setProgress(ratio); }).then(this, build, fail);
    } else {
        build();
    }
    return completer.future();
}

void Scene::checkParent() {
    if (!as<SceneContainer>(parent()))
        throw IllegalOperationError("SceneはSceneContainer以外の子になることはできません");
}

}  // namespace orvel
