/*
 * Runs the guide: loading, the figure, its balloon and the wait for taps. appear() dims the scene,
 * loads and fades the figure in; talk() types pages into the balloon, each followed by a tap;
 * disappear() fades everything out and calls dispose(). These coroutines share the public fields,
 * and dispose() may clear them during a wait, so code that resumes has to check again.
 */
#include "game/ui/guide/RuzavuUi.h"

#include "game/display/text/SequentialShowTextHelper.h"
#include "game/task/ModalFrame.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/message/UiComponent.h"

namespace game {

namespace {

bool isShortDisplay() {
    return ScreenResolutionUtil::offsetY() < 40;
}

}  // namespace

RuzavuFukidashi::RuzavuFukidashi() {
    $(make<Scale3Image>(Atlas_ruzavu_room::baloon_tail0000(), 3, 12, Scale3Image::Axis::VERTICAL))
        .height(218)
        .y(-44)
        .addTo(this);
    tfExplain = $($label("", 289, 288, 14).toTextField()).pos(14.5, 9).addTo(this);
}

// Must complete before createAndAddRuzavu() or waitTouch(), which make clips from _anim.
Future<> RuzavuUi::load() {
    _anim = make<AnimHelper>("effect/ruzavu.zip");
    return Futures::parallel(_anim->load(), Atlas_ruzavu_room::load());
}

void RuzavuUi::dispose() {
    hideFukidashi();
    fukidashi = nullptr;
    if (ruzavu) std::exchange(ruzavu, nullptr)->removeFromParent();
    // _anim tells whether load() was called, so a second dispose() does not release the atlas
    // again.
    if (!_anim) return;
    std::exchange(_anim, nullptr)->dispose();
    Atlas_ruzavu_room::dispose();
}

void RuzavuUi::createAndAddRuzavu(DisplayObjectContainer* container, int index, bool visible) {
    if (!container) container = _scene;
    // A negative index means on top: with three children the figure goes in at 3.
    ruzavu = $(make<RuzavuContainer>(_anim))
                 .visible(visible)
                 .addToAt(container, index < 0 ? container->numChildren() : index);
}

Future<> RuzavuUi::showFukidashi(bool immediately) {
    if (!fukidashi) fukidashi = make<RuzavuFukidashi>();
    fukidashi->tfExplain->setText("");
    // A balloon already on display is only emptied, without a second fade.
    if (fukidashi->parent()) return Futures::later();

    $(fukidashi).alpha(immediately ? 1 : 0).addTo(_scene);
    return immediately ? Futures::later() : ModalFrame::fadeTo(fukidashi, 1, 0.2);
}

// The text is taken by value because it is read after a suspension, when the caller's string may
// be gone.
Future<> RuzavuUi::showFukidashiText(std::string text, bool noWait) {
    // Any sleep costs a whole frame, so a character comes every second frame.
    constexpr double SHORTEST_SLEEP = 0.0001;
    co_await showFukidashi();
    if (!fukidashi) co_return;  // It has been disposed of meanwhile.
    co_await make<SequentialShowTextHelper>(fukidashi->tfExplain, SHORTEST_SLEEP)->startShowing(text);
    // The typing may also outlast a dispose(), and waitTouch() needs _anim for its clip.
    if (!noWait && _anim) co_await waitTouch();
}

Future<> RuzavuUi::talk(std::vector<std::string> pages) {
    for (const std::string& page : pages) co_await showFukidashiText(page);
}

void RuzavuUi::hideFukidashi() {
    if (fukidashi) fukidashi->removeFromParent();
}

Future<> RuzavuUi::waitTouch() {
    // The clip is made on the first wait and reused; afterwards it is stopped and taken off the
    // scene.
    if (!_touchWaitClip) _touchWaitClip = _anim->createExAnimClip("touch_wait");
    $(_touchWaitClip).y(-40).addTo(_scene)->play();
    co_await UiComponent::waitForTouch();
    _touchWaitClip->stop();
    _touchWaitClip->removeFromParent();
}

void RuzavuUi::hideGlobalUiForShortDisplay() {
    if (isShortDisplay()) GlobalHeader::instance()->hide();
}

void RuzavuUi::showGlobalUiForShortDisplay() {
    if (isShortDisplay()) GlobalHeader::instance()->show();
}

Future<> RuzavuUi::appear(bool hidesHeader) {
    // Remembered so that disappear() brings the header back only if it was hidden here.
    _hidesHeader = hidesHeader;
    dark = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo(_scene);
    co_await ModalFrame::fadeTo(dark, 0.6, 0.4);
    // Loading happens behind the finished dimming, before the figure is made.
    co_await load();

    createAndAddRuzavu();
    // Nothing suspends between adding the figure and this line, so it is not drawn at full opacity
    // before its fade.
    ruzavu->setAlpha(0);
    co_await ModalFrame::fadeTo(ruzavu, 1, 1, Easing::EASE_IN);
    co_await Futures::delayed(0.4);
    if (hidesHeader) hideGlobalUiForShortDisplay();
}

// Needs a completed appear(), since it fades both dark and ruzavu. The figure is released only
// after the fades.
Future<> RuzavuUi::disappear(double seconds) {
    hideFukidashi();
    co_await Futures::parallel(ModalFrame::fadeTo(dark, 0, seconds, Easing::EASE_OUT),
                               ModalFrame::fadeTo(ruzavu, 0, seconds, Easing::EASE_OUT));
    if (_hidesHeader) showGlobalUiForShortDisplay();
    std::exchange(dark, nullptr)->removeFromParent();
    dispose();
}

}  // namespace game
