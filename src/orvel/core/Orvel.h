#pragma once

#include "orvel/core/ViewportConfig.h"
#include "orvel/core/scene/SceneContainer.h"
#include "platform/display/Stage.h"

namespace orvel {

/// The framework object: the root tween clock, the four display layers and the actor loop.
class Orvel : public Object {
public:
    /// Makes the run's framework object.
    static Orvel* create(ViewportConfig viewportConfig, double assetScaleFactor = 2);
    /// Null before that.
    static Orvel* current() { return findSingle<Orvel>(); }

    Orvel(ViewportConfig viewportConfig, double assetScaleFactor);

    /// Stacks the layers and pushes the root scene. The loop and the back key start on the next frame.
    void start(SceneProvider* rootScene);

    Stage* gpu() const { return _stage; }
    const ViewportConfig& viewportConfig() const { return _viewportConfig; }
    double assetScaleFactor() const { return _assetScaleFactor; }
    /// Its speed and its pauses hold for every actor, every scene's clock and every `Futures::delayed`.
    OJuggler* juggler() const { return _juggler; }

    // The layers, from the bottom up.
    Sprite* bottomLayer() const { return _bottomLayer; }
    SceneContainer* container() const { return _container; }
    Sprite* topLayer() const { return _topLayer; }
    Sprite* systemLayer() const { return _systemLayer; }

    /// The loop keeps the actor alive until it is removed, or until `owner`, if one is given, has gone.
    void addActor(Actor* actor, Object* owner = nullptr);
    void removeActor(const Actor* actor);
    template <class T>
    T* findActor() const {
        const auto found = findAllActors<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> findAllActors() const {
        std::vector<T*> found;
        for (const auto& entry : _actors)
            if (auto* actor = as<T>(entry->object)) found.push_back(actor);
        return found;
    }
    /// The one being updated; after an error, the one that threw it.
    Object* currentActor() const { return _currentActor; }

    void pauseUpdatingActor() { _updating = false; }
    void resumeUpdatingActor();
    void pause() { _juggler->pause(); }
    void resume() { _juggler->resume(); }

private:
    struct ActorEntry {
        Actor* actor;  ///< Null once it has been removed.
        Ref<Object> object;
        std::optional<WeakRef<Object>> owner;
    };

    void fitViewport();
    void updateActors();
    void visit(const ActorEntry& entry, double dt);

    Ref<Stage> _stage;
    ViewportConfig _viewportConfig;
    double _assetScaleFactor;
    Ref<OJuggler> _juggler = make<OJuggler>();
    Ref<Sprite> _bottomLayer = make<Sprite>();
    Ref<SceneContainer> _container = make<SceneContainer>();
    Ref<Sprite> _topLayer = make<Sprite>();
    Ref<Sprite> _systemLayer = make<Sprite>();

    std::vector<std::shared_ptr<ActorEntry>> _actors;
    WeakRef<Object> _currentActor;
    double _lastPassTime = 0;
    bool _updating = false;
};

inline Orvel* $o() {
    return Orvel::current();
}

}  // namespace orvel
