/*
 * Turns a timeline and a frame number into a tree of display objects. Time comes in through
 * `advanceTime`, which hands it to `step` in whole frames; `step` and the jumps both move by
 * `goTo`, which redraws with `showFrame`. `showLayer` then rebuilds a layer's object when another
 * key has brought its subject, and otherwise just poses the one it has. Tint, smoothing and muting
 * pass from a clip to the clips inside it by `handDown`.
 */
#include "platform/anim/AnimClip.h"

#include <fmt/format.h>

#include "platform/anim/AnimLayer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Color.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

/// Sixtieths of a second do not add up exactly; this keeps a frame from coming a step late for that.
constexpr double FRAME_SLACK = 1e-6;

struct AnimSoundSetting {
    double volume = 1;
};

/// Makes the display object for a look's subject, or adapts the one that the layer has.
struct SubjectBuilder {
    DisplayObject* former;
    /// How long the subject has been there already, in frames.
    int age;

    Ref<DisplayObject> operator()(std::monostate) const { return nullptr; }

    // The same Image comes back when there is one, so `showLayer` leaves it in its place among the
    // children. It still has the size of the former texture, hence `readjustSize`.
    Ref<DisplayObject> operator()(const TexturePtr& picture) const {
        Image* image = as<Image>(former);
        if (!image) return make<Image>(picture);
        image->setTexture(picture);
        image->readjustSize();
        return image;
    }

    // Puts a new inner clip where it would be had it played since its key. With 10 looping frames
    // and an age of 23 it starts on frame 23 % 10 + 1 = 4; without the loop, `gotoAndStop` clamps
    // 24 to 10. A stop frame on the way would have held it, so the earliest one wins.
    Ref<DisplayObject> operator()(const AnimTimelinePtr& timeline) const {
        auto clip = make<AnimClip>(timeline, -1, false);
        const int frame = (timeline->loops ? age % timeline->totalFrames : age) + 1;
        const auto& stops = timeline->stopFrames;
        const auto firstStop = std::ranges::min_element(stops);
        if (firstStop != stops.end() && *firstStop <= age + 1) {
            clip->gotoAndStop(*firstStop);
        } else {
            clip->gotoAndPlay(frame);
        }
        return clip;
    }

    Ref<DisplayObject> operator()(Point size) const { return make<Quad>(size.x, size.y); }

    Ref<DisplayObject> operator()(const AnimLook::Text& text) const {
        auto field = make<TextField>(text.width.value_or(0), 0, text.string);
        field->setFormat(text.format);
        field->setAutoSize(text.width ? TextFieldAutoSize::VERTICAL : TextFieldAutoSize::BOTH_DIRECTIONS);
        return field;
    }
};

// Runs on each shown frame, even for a kept object, because style may change under the same
// subject. Timelines keep their own origin and ignore the anchor.
void poseLayer(DisplayObject& object, const AnimLayer& layer, const AnimLook& look, int frame) {
    if (!std::holds_alternative<AnimTimelinePtr>(look.subject)) object.alignPivot(look.anchor.x, look.anchor.y);
    object.setPosition(layer.x.valueAt(frame), layer.y.valueAt(frame));
    object.setScaleX(layer.scaleX.valueAt(frame));
    object.setScaleY(layer.scaleY.valueAt(frame));
    object.setRotation(layer.rotation.valueAt(frame));
    object.setSkewX(layer.skewX.valueAt(frame));
    object.setSkewY(layer.skewY.valueAt(frame));
    object.setAlpha(layer.alpha.valueAt(frame));
    object.setBlendMode(look.blendMode);
    object.setFilters(look.filters);
}

}  // namespace

struct AnimClip::LayerView {
    // Stays set while the layer is empty, so that an Image can be used again; `subjectSince` tells
    // whether it is on show.
    Ref<DisplayObject> object;
    /// The frame of the key whose subject `object` shows; 0 while the layer is empty.
    int subjectSince = 0;
};

AnimClip::AnimClip(AnimTimelinePtr timeline, double frameRate, bool isSelfDriven) : _timeline(std::move(timeline)) {
    if (!_timeline) throw ArgumentError("A clip needs a timeline");
    _views.resize(_timeline->layers.size());
    _frameRate = frameRate < 0 ? _timeline->frameRate : frameRate;
    _loops = _timeline->loops;
    setPassesTime(isSelfDriven);
    showFrame();
}

// Defined here because the header only declares `LayerView`, and the vector needs the whole type
// to destroy its elements.
AnimClip::~AnimClip() = default;

double AnimClip::soundVolume() {
    return single<AnimSoundSetting>().volume;
}

void AnimClip::setSoundVolume(double volume) {
    single<AnimSoundSetting>().volume = volume;
}

// A jump to the last frame leaves `_hasEnded` false, so playing from there does not rewind.
void AnimClip::play() {
    if (_hasEnded) goTo(1);
    _isPlaying = true;
}

void AnimClip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    _isPlaying = true;
}

void AnimClip::gotoAndStop(int frame) {
    _isPlaying = false;
    _framesDue = 0;
    goTo(std::clamp(frame, 1, totalFrames()));
}

int AnimClip::frameOf(std::string_view label) const {
    if (const AnimSequence* sequence = _timeline->findSequence(label)) return sequence->startFrame;
    Runtime::reportDefect(fmt::format("The timeline \"{}\" has no label \"{}\"", _timeline->name, label));
    return _frame;
}

// Sounds the frame that playing starts on, then plays the time due. At 24 frames a second and 60
// calls a second each call adds 0.4, so the third call steps and leaves 0.2, and the fifth reaches
// 1.0 and steps again. A stopped clip goes on stepping for the sake of its inner clips.
void AnimClip::advanceTime(double seconds) {
    soundFrame();
    _framesDue += seconds * _frameRate;
    while (_framesDue >= 1 - FRAME_SLACK) {
        _framesDue -= 1;
        const int formerFrame = _frame;
        step();
        // Also true for a looping clip of one frame, which never changes its frame. The cap keeps
        // a fast clip from piling up time: with 4 frames and 5 due per call, what is left over
        // goes 2, 3, 4, 5 and then stays at 5.
        if (_frame == totalFrames() && (formerFrame != _frame || _isPlaying)) {
            // Whoever waits for the last frame looks once a game frame. What is still due is made up for next time.
            _framesDue = std::min(_framesDue, seconds * _frameRate);
            return;
        }
    }
}

void AnimClip::step() {
    soundFrame();
    // Inner clips move before this one, so a clip that `goTo` brings in below does not get a frame
    // too many. They receive a frame of the timeline's own rate, not of `_frameRate`, so doubling
    // the rate of this clip doubles theirs too.
    for (const LayerView& view : _views) {
        AnimClip* inner = view.subjectSince > 0 ? as<AnimClip>(view.object) : nullptr;
        if (inner && _timeline->frameRate > 0) inner->advanceTime(1 / _timeline->frameRate);
    }
    if (!_isPlaying) return;

    if (_frame < totalFrames() || _loops) goTo(_frame % totalFrames() + 1);
    // Has to come before `_isPlaying` is cleared, or the cues of stop frames and of the last frame
    // would stay silent.
    soundFrame();
    _hasEnded = _frame == totalFrames() && !_loops;
    if (_hasEnded || std::ranges::count(_timeline->stopFrames, _frame) > 0) _isPlaying = false;
}

void AnimClip::goTo(int frame) {
    _frame = frame;
    _hasSounded = false;
    _hasEnded = false;
    showFrame();
}

void AnimClip::soundFrame() {
    // The order matters: a stopped clip leaves the frame unmarked, so its cue sounds once playing
    // starts, while a muted one marks it, so unmuting does not bring the cue late.
    if (!_isPlaying || std::exchange(_hasSounded, true) || _isMuted) return;
    for (const AnimSound& cue : _timeline->sounds)
        if (cue.frame == _frame && soundVolume() > 0) cue.sound->play(0, 1, soundVolume());
}

void AnimClip::showFrame() {
    int childIndex = 0;
    for (std::size_t index = 0; index < _views.size(); ++index)
        showLayer(_timeline->layers[index], _views[index], childIndex);
}

void AnimClip::showLayer(const AnimLayer& layer, LayerView& view, int& childIndex) {
    const AnimLook* look = layer.lookAt(_frame);
    if (!look) {
        removeChild(view.object);
        view.subjectSince = 0;
        return;
    }
    // Compares keys, not subjects: a second key with the same timeline starts it afresh, while a
    // clip under one single key plays on when this clip loops.
    if (std::exchange(view.subjectSince, look->subjectSince) != look->subjectSince) {
        const auto object = std::visit(SubjectBuilder{view.object, _frame - look->subjectSince}, look->subject);
        if (object != view.object) removeChild(view.object);
        object->setName(layer.name);
        view.object = object;
    }
    if (view.object->parent() != this) addChildAt(view.object, std::min(childIndex, numChildren()));
    ++childIndex;
    poseLayer(*view.object, layer, *look, _frame);
    handDown(*view.object, multiplyColors(_inheritedTint, layer.tint.colorAt(_frame)));
}

void AnimClip::handDown(DisplayObject& child, std::uint32_t tint) {
    if (auto* colorable = dynamic_cast<Colorable*>(&child)) colorable->setColor(tint);
    if (Image* image = as<Image>(&child)) image->setSmoothing(_smoothing);
    if (AnimClip* inner = as<AnimClip>(&child)) {
        // Without this check each frame would redraw the whole tree below a second time.
        if (inner->_inheritedTint == tint && inner->_smoothing == _smoothing && inner->_isMuted == _isMuted) return;
        inner->_inheritedTint = tint;
        inner->_smoothing = _smoothing;
        inner->_isMuted = _isMuted;
        inner->showFrame();
    }
}

void AnimClip::setSmoothing(TextureSmoothing smoothing) {
    _smoothing = smoothing;
    showFrame();
}

void AnimClip::setSoundMuted(bool muted) {
    _isMuted = muted;
    showFrame();
}

void AnimClip::dispose() {
    stop();
    setPassesTime(false);
    Sprite::dispose();
}

}  // namespace platform
