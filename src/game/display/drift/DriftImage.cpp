/*
 * Moves one image along four keyframes joined by three timed phases. The update function decides
 * what it does: drift follows the course, slide carries it along with a scroll, and restartMove
 * fits the rest of the course to its new place before drifting again. Each ending goes through
 * remove, whose signal tells the owner.
 */
#include "game/display/drift/DriftImage.h"

namespace game {

DriftImage::DriftImage(TexturePtr texture, const Rectangle& screenArea, int textureIndex)
    : ActorImage(std::move(texture)), imageIndex(textureIndex), _screenArea(screenArea) {
    alignPivot();
    setTouchable(false);
}

void DriftImage::start(const Course& course, Phase phase) {
    _course = course;
    _phase = phase;
    _scroll.reset();
    beginPhase();
    resume();
}

void DriftImage::resume() {
    setUpdateFunc(this, &DriftImage::drift);
}

void DriftImage::beginPhase() {
    _passedTime = 0;
    _course.keyframes[_phase].apply(*this);
}

void DriftImage::drift(double dt) {
    if (_phase == DONE) return remove();
    // After a step of 0.016 s, one of 0.05 counts as 0.016, while 0.03 passes unchanged. The first
    // step has nothing to be measured against.
    if (_lastDelta != 0 && dt >= 2 * _lastDelta) dt = _lastDelta;  // A hitch would show as a jump.
    _lastDelta = dt;
    _passedTime += dt;

    const double seconds = _course.seconds[_phase];
    // A phase of 0 seconds never reaches the division. Time beyond a phase's end is dropped, and
    // the next phase begins exactly on its keyframe.
    if (_passedTime < seconds)
        DriftParameter::between(_course.keyframes[_phase], _course.keyframes[_phase + 1], _passedTime / seconds)
            .apply(*this);
    else if (++_phase != DONE)
        beginPhase();
    cehckScreenOut();
}

void DriftImage::scroll(double seconds, Point offset) {
    _scroll = Scroll{position(), offset, seconds};
    setUpdateFunc(this, &DriftImage::slide);
}

void DriftImage::slide(double dt) {
    _scroll->passed += dt;
    if (_scroll->passed >= _scroll->seconds) return finishMoveSimple();
    setPosition(_scroll->from + _scroll->offset * (_scroll->passed / _scroll->seconds));
}

void DriftImage::finishMoveSimple() {
    // Worked out from the scroll's start, not added to the present position, so calling this twice
    // does no harm.
    if (_scroll) setPosition(_scroll->from + _scroll->offset);
    pause();
}

void DriftImage::restartMove(Point offset) {
    if (_phase != DONE) {
        for (int later = _phase + 1; later <= DONE; ++later)
            _course.keyframes[later].position = _course.keyframes[later].position + offset;
        // The present state becomes the start of what is left of the phase: with 1.5 of 4 seconds
        // passed, 2.5 remain and the count begins again at 0.
        _course.keyframes[_phase] = DriftParameter::of(*this);
        _course.seconds[_phase] -= std::exchange(_passedTime, 0);
    }
    _scroll.reset();
    resume();
}

void DriftImage::cehckScreenOut() {
    const Rectangle shown = bounds();
    // An image that just touches the edge of the area still counts as shown.
    if (shown.right() < _screenArea.left() || shown.left() > _screenArea.right() ||
        shown.bottom() < _screenArea.top() || shown.top() > _screenArea.bottom())
        remove();
}

void DriftImage::remove() {
    pause();
    removeFromParent();
    sigRemoved.dispatch(this);
}

}  // namespace game
