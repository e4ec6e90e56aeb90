/*
 * Switches a tab between two looks and turns taps into activation. Once on the stage, the tab lays
 * a transparent touch area over itself. A tap removes that area, activates the tab and then
 * signals, and deactivate puts the area back.
 */
#include "kestrun/display/tab/TabButton.h"

#include "kestrun/display/button/TransparentTouchQuad.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/Tint.h"

namespace kestrun {
namespace {

constexpr double ACTIVE_TAB_BRIGHTNESS = 0.6;
constexpr double TAB_REACH = 10;

}  // namespace

TabButton::TabButton() {
    signals().addedToStage.addOnce(this, &TabButton::makeTouchQuad);
}

void TabButton::activate() {
    // Without this check a second call would darken the children again.
    if (isActive) return;
    renderAtActive();
    isActive = true;
}

void TabButton::deactivate() {
    if (!isActive) return;
    renderAtDeactive();
    isActive = false;
    if (_touchQuad) addChild(_touchQuad);
}

void TabButton::renderAtActive() {
    if (renderFunctionWhenActivate) return renderFunctionWhenActivate();
    multiplyColorAllChildren(this, ACTIVE_TAB_BRIGHTNESS);
}

void TabButton::renderAtDeactive() {
    if (renderFunctionWhenDeactivate) return renderFunctionWhenDeactivate();
    devideColorAllChildren(this, ACTIVE_TAB_BRIGHTNESS);
}

void TabButton::makeTouchQuad() {
    // A tab 40 high gets an area 60 high, from y = -10 to 50.
    _touchQuad = make<TransparentTouchQuad>(width(), height() + 2 * TAB_REACH);
    $(_touchQuad).y(-TAB_REACH).onPush(this, &TabButton::onTap).addTo(this);
}

void TabButton::onTap() {
    _touchQuad->removeFromParent();
    activate();
    sigTap.dispatch(this);
}

}  // namespace kestrun
