/*
 * Keeps a list of what a modal step has put on the screen, and moves those objects with tweens on
 * the root juggler. Showing an object goes through adopt, which lists it and adds it to the
 * container, and removeAllObject clears what is still listed. A second list, shared by all frames,
 * holds those with a backdrop, so that giveWayTo can find the latest.
 */
#include "game/task/ModalFrame.h"

#include "game/display/Kit.h"
#include "game/ui/Settling.h"

namespace game {

namespace {

/// An exit takes over from an entry that is still under way.
Future<> slideAway(DisplayObject* object, const ModalFrame::Exit& exit, double defaultGoal) {
    $o()->juggler()->removeTweens(object);
    return $o()->juggler()->otween(object, exit.seconds, exit.easing).y(exit.to.value_or(defaultGoal)).play();
}

}  // namespace

ModalFrame::ModalFrame(DisplayObjectContainer* container) : _container(container ? container : $o()->topLayer()) {}

// The shared list holds plain pointers, and giveWayTo would follow one to a frame that is gone.
ModalFrame::~ModalFrame() {
    std::erase(darkening(), this);
}

std::vector<ModalFrame*>& ModalFrame::darkening() {
    static std::vector<ModalFrame*> frames;
    return frames;
}

void ModalFrame::giveWayTo(const Future<>& card) {
    if (darkening().empty() || card.isCompleted()) return;
    std::vector<WeakRef<DisplayObject>> hidden;
    for (const Shown& shown : darkening().back()->_shown) {
        // An object that the popup had hidden itself is passed over, or it would appear when the
        // card goes.
        if (!shown.object->visible()) continue;
        shown.object->setVisible(false);
        hidden.emplace_back(shown.object.get());
    }
    // Also what the popup took off the screen meanwhile, which may come back with it.
    const auto comeBack = [hidden = std::move(hidden)] {
        for (const WeakRef<DisplayObject>& object : hidden)
            if (object) object->setVisible(true);
    };
    // A card that fails must bring the popup back too, or it would stay open but invisible.
    card.then(comeBack, [comeBack](const Failure&) { comeBack(); });
}

Ref<Quad> ModalFrame::addBackdrop(double alpha, Cover cover) {
    const Ref<Quad> quad = cover == Cover::WHOLE_SCREEN ? ScreenResolutionUtil::createScreenSizeQuadAll(0x000000)
                                                        : ScreenResolutionUtil::createScreenSizeQuad(0x000000);
    quad->setAlpha(alpha);
    adopt(quad, true);
    _backdrop = quad;
    // Moves a frame that is already listed to the end instead of listing it twice: with A and B
    // listed, a new backdrop in A gives B, A.
    std::erase(darkening(), this);
    darkening().push_back(this);
    return quad;
}

Future<> ModalFrame::fadeInBackdrop(double alpha, double seconds, Cover cover) {
    return fadeTo(addBackdrop(0, cover), alpha, seconds);
}

Future<> ModalFrame::fadeOutBackdrop(double seconds, Easing easing) {
    return _backdrop ? fadeTo(_backdrop, 0, seconds, easing) : Future<>();
}

Future<> ModalFrame::dropIn(DisplayObject* window, const Entry& entry) {
    return enter(window, entry, aboveScreenFor(window->height()), middleFor(window->height()));
}

Future<> ModalFrame::riseIn(DisplayObject* button, const Entry& entry) {
    const double bottom = ScreenResolutionUtil::bottomY();
    // With the bottom at 480, a button 60 high starts at 480 and comes to rest at 412.
    return enter(button, entry, bottom, bottom - button->height() - 8);
}

Future<> ModalFrame::enter(DisplayObject* object, const Entry& entry, double from, double to) {
    const double centred = (ScreenResolutionUtil::VIEWPORT_WIDTH - object->width()) / 2;
    // Placed before it is added, so that it cannot be drawn where it stood before.
    object->setPosition(entry.x.value_or(centred), entry.from.value_or(from));
    adopt(object);

    OTween& slide = $o()->juggler()->otween(object, entry.seconds, entry.easing).y(entry.to.value_or(to));
    if (entry.locked) {
        object->setTouchable(false);
        slide.onComplete(object, [object] { object->setTouchable(true); });
    }
    const Future<> arrival = slide.play();
    if (entry.settles) settleForTaps(*object, arrival);
    return arrival;
}

Future<> ModalFrame::liftOut(DisplayObject* object, const Exit& exit) {
    return slideAway(object, exit, aboveScreenFor(object->height()));
}

Future<> ModalFrame::dropOut(DisplayObject* object, const Exit& exit) {
    return slideAway(object, exit, ScreenResolutionUtil::bottomY() + 100);
}

Future<> ModalFrame::fadeTo(DisplayObject* object, double alpha, double seconds, Easing easing) {
    return $o()->juggler()->otween(object, seconds, easing).alpha(alpha).play();
}

double ModalFrame::middleFor(double height) {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    // In an area 400 high that begins at y 20, a window of 100 gets y 170.
    return (area.height - height) / 2 + area.y;
}

double ModalFrame::aboveScreenFor(double height) {
    // The lower edge ends up at -offsetY: a height of 200 with an offset of 30 gives -230.
    return -height - ScreenResolutionUtil::offsetY();
}

void ModalFrame::adopt(DisplayObject* object, bool isBackdrop) {
    _shown.push_back({object, isBackdrop});
    // The container is held weakly; once it is gone, the object is listed but not added.
    if (_container) _container->addChild(object);
}

void ModalFrame::dismiss(DisplayObject* object) {
    // Goes before the list forgets the object, because the list's Ref may be the last one that
    // keeps it alive.
    object->removeFromParent();
    leaveBehind(object);
}

void ModalFrame::leaveBehind(DisplayObject* object) {
    std::erase_if(_shown, [object](const Shown& shown) { return shown.object.get() == object; });
}

void ModalFrame::removeAllObject() {
    // The list is emptied before the first removal, so a call made in the course of it, or a
    // second one later, finds nothing left to remove.
    for (const Shown& shown : std::exchange(_shown, {})) shown.object->removeFromParent();
    _backdrop = nullptr;
    std::erase(darkening(), this);
}

void ModalFrame::lockObjects() {
    for (const Shown& shown : _shown)
        if (!shown.isBackdrop) shown.object->setTouchable(false);
}

}  // namespace game
