/*
 * Decides whether a tutorial's pointer is visible. The builder writes the conditions into a new
 * observer, and startObserve() tests them at once and then again at each signal. Every check()
 * ends in show() or hide(), which also run or pause the optional tween.
 */
#include "game/ui/tutorial/TutorialDisplayObjectObserver.h"

#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "orvel/core/Orvel.h"

namespace game {

// The pointer must not be null here. Later it is held only weakly, and show() and hide() pass over
// it once it is gone.
TutorialDisplayObjectObserver::TutorialDisplayObjectObserver(DisplayObject* pointer) : _pointer(pointer) {
    pointer->setTouchable(false);
}

void TutorialDisplayObjectObserver::startObserve() {
    // Without this first check the pointer would keep whatever visibility it had until a flag or
    // the scene changes.
    check();
    UserData::current().gflags.sigChange.add(this, &TutorialDisplayObjectObserver::check);
    $o()->container()->sigSceneActive.add(this, &TutorialDisplayObjectObserver::check);
}

void TutorialDisplayObjectObserver::endObserve() {
    UserData::current().gflags.sigChange.remove(this, &TutorialDisplayObjectObserver::check);
    $o()->container()->sigSceneActive.remove(this, &TutorialDisplayObjectObserver::check);
}

void TutorialDisplayObjectObserver::check() {
    isRequired() ? show() : hide();
}

void TutorialDisplayObjectObserver::show() {
    if (_pointer) _pointer->setVisible(true);
    if (!_animeTween) return;
    // The first show() plays the tween, and later ones resume it where hide() paused it. As
    // _played is set only here, a hide() before the first show() does not use up that start.
    if (std::exchange(_played, true))
        _animeTween->resume();
    else
        _animeTween->play();
}

void TutorialDisplayObjectObserver::hide() {
    if (_pointer) _pointer->setVisible(false);
    if (_animeTween) _animeTween->pause();
}

// Every condition that was set must hold, and one that was not set passes. The function is asked
// last, so it runs only when flags and scene already fit.
bool TutorialDisplayObjectObserver::isRequired() const {
    if (_onFlag && !Progress::isOn(*_onFlag)) return false;
    if (_offFlag && Progress::isOn(*_offFlag)) return false;
    const auto current = mainSceneOf($o()->container()->currentScene());
    const auto isCurrent = [current](MainScene scene) { return scene == current; };
    if (!_equalScenes.empty() && std::ranges::none_of(_equalScenes, isCurrent)) return false;
    if (_notEqualScene && isCurrent(*_notEqualScene)) return false;
    return !_conditionFunc || _conditionFunc();
}

TutorialDisplayObjectObserverBuilder TutorialDisplayObjectObserverBuilder::build(DisplayObject* pointer) {
    TutorialDisplayObjectObserverBuilder builder;
    builder._observer = make<TutorialDisplayObjectObserver>(pointer);
    return builder;
}

// The setters can be const because they change the observer behind the reference, not the builder.
// A copied builder therefore still configures the same observer.
auto TutorialDisplayObjectObserverBuilder::onFlag(int flag) const -> Self {
    _observer->_onFlag = flag;
    return *this;
}

auto TutorialDisplayObjectObserverBuilder::offFlag(int flag) const -> Self {
    _observer->_offFlag = flag;
    return *this;
}

auto TutorialDisplayObjectObserverBuilder::equalScene(MainScene scene) const -> Self {
    _observer->_equalScenes.push_back(scene);
    return *this;
}

// A second call replaces the scene, while equalScene() collects them.
auto TutorialDisplayObjectObserverBuilder::notEqualScene(MainScene scene) const -> Self {
    _observer->_notEqualScene = scene;
    return *this;
}

auto TutorialDisplayObjectObserverBuilder::conditionFunc(std::function<bool()> condition) const -> Self {
    _observer->_conditionFunc = std::move(condition);
    return *this;
}

auto TutorialDisplayObjectObserverBuilder::tween(OTween* animation) const -> Self {
    _observer->_animeTween = animation;
    return *this;
}

Ref<TutorialDisplayObjectObserver> TutorialDisplayObjectObserverBuilder::startObserve() const {
    _observer->startObserve();
    return _observer;
}

}  // namespace game
