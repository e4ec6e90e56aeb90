/*
 * Sets up the stage, the root clock and the layers, and runs the actor loop. Each enter-frame
 * signal of the scene container leads to one pass over the actors in order of priority, unless
 * updating is paused. A pass works on a copy of the list whose entries are shared with the
 * original, so removing an actor, which clears the pointer in its entry, also takes effect in the
 * pass under way.
 */
#include "orvel/core/Orvel.h"

#include "orvel/core/BackKeyHandler.h"

namespace orvel {

Orvel* Orvel::create(ViewportConfig viewportConfig, double assetScaleFactor) {
    return &Runtime::current().emplaceSingle<Orvel>(viewportConfig, assetScaleFactor);
}

Orvel::Orvel(ViewportConfig viewportConfig, double assetScaleFactor)
    : _stage(&Stage::current()), _viewportConfig(viewportConfig), _assetScaleFactor(assetScaleFactor) {
    _stage->setStageSize(viewportConfig.width, viewportConfig.height);
    _stage->sigResize.add(this, &Orvel::fitViewport);
    fitViewport();
    _juggler->start(&Runtime::current().juggler());
}

void Orvel::start(SceneProvider* rootScene) {
    // Below whatever the host shows on the stage: the splash, native text fields.
    const auto root = _stage->addChildAt(make<Sprite>(), 0);
    root->addChild(_bottomLayer);
    root->addChild(_container);
    root->addChild(_topLayer);
    root->addChild(_systemLayer);
    _container->pushScene(rootScene);

    _juggler->later().then(this, [this] {
        _container->signals().enterFrame.add(this, &Orvel::updateActors);
        resumeUpdatingActor();
        BackKeyHandler::initialize();
    });
}

void Orvel::addActor(Actor* actor, Object* owner) {
    const auto entry = std::make_shared<ActorEntry>(ActorEntry{actor, &actor->object()});
    // An entry without an owner is never dropped for lack of one; with an owner, `visit` removes
    // the actor once the weak reference is empty.
    if (owner) entry->owner = owner;
    const auto priorityOf = [](const auto& listed) { return listed->actor->priority; };
    _actors.push_back(entry);
    // The stable sort keeps actors of equal priority in the order they joined: a new 0 added to 0,
    // 0, 5 lands third.
    if (!std::ranges::is_sorted(_actors, {}, priorityOf)) std::ranges::stable_sort(_actors, {}, priorityOf);
}

void Orvel::removeActor(const Actor* actor) {
    const auto found = std::ranges::find(_actors, actor, &ActorEntry::actor);
    if (found == _actors.end()) return;
    (*found)->actor = nullptr;
    _actors.erase(found);
}

void Orvel::resumeUpdatingActor() {
    // Counting restarts from now, so the time spent paused does not turn up as one large dt in the
    // next pass.
    _lastPassTime = _juggler->elapsedTime();
    _updating = true;
}

void Orvel::fitViewport() {
    _stage->setViewport(_viewportConfig.calcViewport(_stage->screenWidth(), _stage->screenHeight()));
}

void Orvel::updateActors() {
    if (!_updating) return;
    const double dt = _juggler->elapsedTime() - std::exchange(_lastPassTime, _juggler->elapsedTime());
    // Actors added during the pass are not in this copy and get their first update in the next
    // one.
    for (const auto actors = _actors; const auto& entry : actors)
        if (entry->actor) visit(*entry, dt);
}

void Orvel::visit(const ActorEntry& entry, double dt) {
    // Kept in a local because the update may remove the actor and so null entry.actor, while
    // countTime below still needs it; the entry's object reference keeps it alive until then.
    Actor* actor = entry.actor;
    _currentActor = entry.object;
    if (actor->lifeIsOver() || (entry.owner && !*entry.owner)) {
        removeActor(actor);
        if (auto* shown = as<DisplayObject>(entry.object)) shown->removeFromParent();
    } else if (actor->sleepTime > 0) {
        actor->sleepTime -= dt;
    } else {
        actor->update(dt);
    }
    actor->countTime(dt);
    // An exception from the update skips this line, so currentActor still names the actor that
    // threw.
    _currentActor = nullptr;
}

}  // namespace orvel
