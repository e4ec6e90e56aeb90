#pragma once

#include "orvel/animation/OJuggler.h"
#include "orvel/core/ActorSprite.h"
#include "orvel/core/scene/SceneTransition.h"

namespace orvel {

class OAssetManager;

/// A screen. It is constructed with its data, loads, is initialised, is active and inactive in turns,
/// and is finalised and disposed when it leaves the stack.
class Scene : public ActorSprite {
public:
    Scene();

    /// What has to arrive before `initialize`; none when there is nothing to wait for.
    virtual Future<> load() { return {}; }
    virtual void onLoadError(const Failure& error);
    virtual void initialize() {}
    /// On the scene that takes over, before `from` (null for the first scene) is deactivated.
    virtual void onTransition(Scene* /*from*/) {}
    virtual void active() {}
    virtual void inactive() {}
    virtual void finalize() {}
    void dispose() override;

    virtual bool enableBackKey() const { return true; }
    virtual Ref<ISceneTransition> defaultBackTransition() const;

    /// Runs while the scene is the current one.
    OJuggler* juggler() const { return _juggler; }
    /// The scene's own assets, released with it.
    OAssetManager* assets();
    bool initialized() const { return _initialized; }
    bool isActive() const;

    /// Loads and initialises, once. Without a load it has completed when it returns.
    Future<> initFromSceneProvider();

    /// With the scene that was left, or null.
    Signal<Scene*> sigActive;
    /// With the scene that takes over.
    Signal<Scene*> sigInactive;
    bool autoDispose = true;
    bool restrictBackKey = false;

private:
    void checkParent();

    Ref<OJuggler> _juggler = make<OJuggler>();
    Ref<OAssetManager> _assets;
    bool _initialized = false;
};

}  // namespace orvel
