#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/model/Prelude.h"
#include "game/scenes/MainScene.h"
#include "orvel/animation/OTween.h"
#include "platform/display/DisplayObject.h"

namespace game {

/// Shows a tutorial's pointer while its tests hold. It tests whenever a flag is set or a scene has become active, for
/// as long as somebody holds it:
///     _pointer = TutorialDisplayObjectObserverBuilder::build(finger).onFlag(FlagId::…).tween(&bob).startObserve();
class TutorialDisplayObjectObserver : public Object {
public:
    explicit TutorialDisplayObjectObserver(DisplayObject* pointer);

    void startObserve();
    /// The pointer stays as it is.
    void endObserve();
    void check();
    void show();
    void hide();
    /// Until the next check.
    void showForced() { show(); }

private:
    friend class TutorialDisplayObjectObserverBuilder;

    bool isRequired() const;

    WeakRef<DisplayObject> _pointer;
    std::optional<int> _onFlag;
    std::optional<int> _offFlag;
    std::vector<MainScene> _equalScenes;
    std::optional<MainScene> _notEqualScene;
    std::function<bool()> _conditionFunc;
    Ref<OTween> _animeTween;
    bool _played = false;
};

class TutorialDisplayObjectObserverBuilder {
public:
    using Self = const TutorialDisplayObjectObserverBuilder&;

    /// The pointer takes no more touches.
    static TutorialDisplayObjectObserverBuilder build(DisplayObject* pointer);

    Self onFlag(int flag) const;
    Self offFlag(int flag) const;
    /// One more scene in which it may show; without any it shows in all.
    Self equalScene(MainScene scene) const;
    Self notEqualScene(MainScene scene) const;
    Self conditionFunc(std::function<bool()> condition) const;
    /// Not yet played. It runs only while the pointer shows.
    Self tween(OTween* animation) const;
    [[nodiscard]] Ref<TutorialDisplayObjectObserver> startObserve() const;

private:
    Ref<TutorialDisplayObjectObserver> _observer;
};

}  // namespace game
