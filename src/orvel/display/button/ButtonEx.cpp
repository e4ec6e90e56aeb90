/*
 * Implements a button that shrinks or changes its picture while held and triggers on release. The
 * picture and the optional label sit in one inner sprite, so that a press scales both together.
 * onTouch() moves between up and down by way of press() and resetContents(), and `_isDown` decides
 * which texture the setters may show at once.
 */
#include "orvel/display/button/ButtonEx.h"

#include "orvel/display/button/IButton.h"

namespace orvel {

// Without a down texture the up texture serves for both states, and shrinking to 0.9 shows the
// press instead.
ButtonEx::ButtonEx(TexturePtr upState, std::string text, TexturePtr downState)
    : scaleWhenDown(downState ? 1 : 0.9), _upState(upState), _downState(downState ? downState : upState) {
    if (!upState) throw ArgumentError("Texture cannot be null");
    _textBounds = {0, 0, upState->width(), upState->height()};
    _contents = addChild(make<Sprite>());
    _background = _contents->addChild(make<Image>(upState));
    if (!text.empty()) setText(std::move(text));
    signals().touch.add(this, &ButtonEx::onTouch);
}

void ButtonEx::setUpState(TexturePtr texture) {
    _upState = std::move(texture);
    if (!_isDown) _background->setTexture(_upState);
}

void ButtonEx::setDownState(TexturePtr texture) {
    _downState = std::move(texture);
    if (_isDown) _background->setTexture(_downState);
}

void ButtonEx::replaceTexture(TexturePtr upState, TexturePtr downState) {
    setUpState(upState);
    setDownState(downState ? downState : upState);
    // The setters only exchange textures, so the picture is fitted to the new one's size here.
    _background->readjustSize();
}

void ButtonEx::setEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // Has to come before the tint, because it sets the colour back to white. It also ends a press
    // in progress, so a release after that does not trigger.
    resetContents();
    _background->setColor(enabled ? 0xFFFFFF : 0x666666);
}

TextField& ButtonEx::label() {
    if (!_label) {
        _label = _contents->addChild(make<TextField>(0, 0));
        _label->setTouchable(false);
        _label->setAutoScale(true);
    }
    _label->setPosition(_textBounds.topLeft());
    _label->setSize(_textBounds.width, _textBounds.height);
    return *_label;
}

void ButtonEx::setTextBounds(const Rectangle& bounds) {
    _textBounds = bounds;
    // Applies the new bounds, and creates the label if there is none yet.
    label();
}

void ButtonEx::onTouch(const TouchEvent& event) {
    if (!mEnabled) return;
    const Touch& touch = event.touch;
    if (!_isDown) {
        if (touch.phase == TouchPhase::BEGAN) press();
    } else if (touch.phase == TouchPhase::MOVED) {
        // Straying too far cancels the press: `_isDown` is false from then on, so the release
        // triggers nothing and a new touch has to begin.
        if (hasStrayed(touch, *this, MAX_DRAG_DIST)) resetContents();
    } else if (touch.phase == TouchPhase::ENDED) {
        resetContents();
        sigTriggered.dispatch(this);
    }
}

void ButtonEx::press() {
    // Keeps the shrunken contents centred: at scale 0.9 the inset is 0.05, so a picture 200 wide
    // moves 10 to the right and is drawn 180 wide.
    const double inset = (1 - scaleWhenDown) / 2;
    _background->setTexture(_downState);
    _contents->setScale(scaleWhenDown);
    _contents->setPosition(inset * _background->width(), inset * _background->height());
    _isDown = true;
    _background->setColor(colorWhenDown);
    sigDown.dispatch(this);
}

void ButtonEx::resetContents() {
    _isDown = false;
    _background->setTexture(_upState);
    _contents->setPosition(0, 0);
    _contents->setScale(1);
    _background->setColor(0xFFFFFF);
}

}  // namespace orvel
