/*
 * Turns touches on a sprite into press, release and push signals, and changes the look along with
 * them. `onTouch` keeps the pressed state, and `reset` ends a press whether it was completed or
 * cancelled. The looks added by the `addDownBehavior` methods are listeners of `sigDown` and
 * `sigUp`, so a press must end through `reset` to undo them. Followers are not children of the
 * button, so colour, scale and visibility are passed on to them by hand.
 */
#include "kestrun/display/button/SpriteButton.h"

#include <utility>

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/Tint.h"
#include "orvel/animation/OJuggler.h"
#include "orvel/core/Orvel.h"

namespace kestrun {

IllegitimateChild::IllegitimateChild(DisplayObject* object, Quad* marker) : quad(marker) {
    setDisplayObj(object);
}

void IllegitimateChild::setDisplayObj(DisplayObject* object) {
    displayObj = object;
    originScaleX = object->scaleX();
    originScaleY = object->scaleY();
}

SpriteButton::SpriteButton(Ref<Sprite> upSprite, Ref<Sprite> downSprite)
    : _upSprite(std::move(upSprite)), _downSprite(std::move(downSprite)) {
    sigGpuTouch().add(this, &SpriteButton::onTouch);
    addChild(_upSprite);
}

PushSound& SpriteButton::defaultPushSound() {
    return defaultPushSoundOf<SpriteButton>();
}

void SpriteButton::replaceUpState(Sprite* sprite) {
    removeChild(_upSprite);
    _upSprite = addChild(sprite);
    _isPivotCentred = false;
}

void SpriteButton::setIsEnable(bool enable) {
    // Keeps the tint in balance: darkening twice by 0.6 would give 0.36, and one division would
    // bring back only 0.6. For the same reason the factor must not be zero, or change while the
    // button is disabled.
    if (_isEnable == enable) return;
    _isEnable = enable;
    tint(enable ? Tint::dividedBy(disableColorMultiplyValue) : Tint::multipliedBy(disableColorMultiplyValue));
    setTouchable(enable);
}

DisplayObject* SpriteButton::hitTest(Point local) {
    // A disabled button with a `sigRefused` listener answers by its bounds, so that its touches
    // still reach `onTouch`.
    if (_isEnable || sigRefused.numListeners() == 0 || !visible()) return SdSprite::hitTest(local);
    return getBounds(this).contains(local) ? this : nullptr;
}

void SpriteButton::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    // A button disabled while held is still down, so it skips this branch and its press ends
    // below.
    if (!_isEnable && !_isDown) {
        if (touch.phase == TouchPhase::BEGAN) _isRefusedDown = true;
        if (touch.phase == TouchPhase::MOVED && hasStrayed(touch, *this, MAX_DRAG_DIST)) _isRefusedDown = false;
        if (touch.phase == TouchPhase::ENDED && std::exchange(_isRefusedDown, false)) sigRefused.dispatch(this);
        return;
    }
    if (touch.phase == TouchPhase::BEGAN) {
        _isDown = true;
        refreshView();
        sigDown.dispatch(_upSprite);
    } else if (touch.phase == TouchPhase::MOVED) {
        if (hasStrayed(touch, *this, MAX_DRAG_DIST)) reset();
    } else if (_isDown) {
        reset();
        if (!_isEnable) return;  // It was disabled under the finger.
        if (!noSound) playPushSound(pushSound ? pushSound : defaultPushSound());
        sigPush.dispatch(this);
    }
}

void SpriteButton::reset() {
    // The flag is cleared before the signal goes out, so a listener that calls `reset` again sends
    // no second `sigUp`.
    if (std::exchange(_isDown, false)) sigUp.dispatch(_upSprite);
    refreshView();
}

void SpriteButton::refreshView() {
    if (!_downSprite) return;
    const Ref<Sprite>& shown = _isDown ? _downSprite : _upSprite;
    removeChild(_isDown ? _upSprite : _downSprite);
    if (shown->parent() != this) addChild(shown);
}

void SpriteButton::addDownBehaviorChangeColor(std::uint32_t color) {
    sigDown.add(this, [this, color] { tint(Tint::to(color)); });
    sigUp.add(this, [this] { tint(Tint::to(0xFFFFFF)); });
}

void SpriteButton::addDownBehaviorChangeColor2(double factor) {
    // Multiplying and dividing lets this combine with the disabled look: a button disabled while
    // held goes from 0.6 to 0.36, and its release brings it back to 0.6. The factor must not be
    // zero.
    sigDown.add(this, [this, factor] { tint(Tint::multipliedBy(factor)); });
    sigUp.add(this, [this, factor] { tint(Tint::dividedBy(factor)); });
}

void SpriteButton::addDownBehaviorSmall(double time, double scale) {
    _smallTime = time;
    _smallScale = scale;
    sigDown.add(this, &SpriteButton::shrink);
    sigUp.add(this, &SpriteButton::unshrink);
}

void SpriteButton::tint(const Tint& change) {
    change.applyTo(_upSprite);
    for (const auto& follower : illegitimateChildren) change.applyTo(follower.displayObj);
}

void SpriteButton::centerPivot() {
    if (std::exchange(_isPivotCentred, true)) return;
    // Pivot and position move by the same amount, so an unscaled face stays in place: a 100 by 40
    // face at (0, 0) gets both at (50, 20).
    const Point centre{_upSprite->width() / 2, _upSprite->height() / 2};
    $(_upSprite).pivot(centre.x, centre.y).point(_upSprite->position() + centre);
}

void SpriteButton::shrink() {
    // Centring waits for the first press, because a subclass may not have drawn its face yet when
    // the behaviour is added.
    centerPivot();
    tweenScale(_smallScale);
}

void SpriteButton::unshrink() {
    tweenScale(1);
}

void SpriteButton::tweenScale(double scale) {
    if (_smallTween) _smallTween->dispose();
    _smallTween = &$o()->juggler()->otween(this, _smallTime).scale(scale);
    _smallTween->play().then(this, [this] { _smallTween = nullptr; });
}

IllegitimateChild& SpriteButton::addIllegitimateChild(DisplayObject* object) {
    if (!object->parent()) throw IllegalOperationError("A button's follower needs a parent");
    // The follower's place is converted to the face's own coordinates, where the marker then moves
    // and scales with the face.
    const Point place = _upSprite->globalToLocal(object->parent()->localToGlobal(object->position()));
    const auto marker = $(make<Quad>(object->width(), object->height())).point(place).visible(false).addTo(_upSprite);
    return illegitimateChildren.emplace_back(object, marker);
}

void SpriteButton::setScaleX(double scale) {
    _upSprite->setScaleX(scale);
}

void SpriteButton::setScaleY(double scale) {
    _upSprite->setScaleY(scale);
    // Followers are updated here and not in `setScaleX`, so X is to be set first, and this one
    // scale serves both axes. A follower whose normal scale is 0.5 gets 0.425 at 0.85.
    for (const auto& follower : illegitimateChildren) {
        const DisplayObjectContainer* parent = follower.displayObj->parent();
        if (!parent) continue;
        $(follower.displayObj)
            .point(parent->globalToLocal(_upSprite->localToGlobal(follower.quad->position())))
            .scaleX(scale * follower.originScaleX)
            .scaleY(scale * follower.originScaleY);
    }
}

void SpriteButton::setVisible(bool visible) {
    SdSprite::setVisible(visible);
    for (const auto& follower : illegitimateChildren) follower.displayObj->setVisible(visible);
}

void SpriteButton::dispose() {
    SdSprite::dispose();
    sigDown.removeAll();
    sigUp.removeAll();
    sigPush.removeAll();
    sigGpuTouch().removeAll();
}

}  // namespace kestrun
