/*
 * Turns the motion of one layer into the list of keys that a timeline holds. Motion::toKeys
 * compares the last frame with the length of the timeline: a motion that fits keeps its own keys,
 * moved by the delay, and one that runs past the end is sampled frame by frame. Both ways fill a
 * table sorted by frame, so the keys come out in order of time. Samples are read through the
 * platform's own track, built from the same keys.
 */
#include "bake/effect/Motion.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/anim/AnimLayer.h"

namespace bake {
namespace {

/// Keys by their frame and their ease.
using KeyTable = std::map<std::pair<int, std::string>, Json>;

AnimTrack playable(const MotionTrack& track) {
    AnimTrack result(0);
    for (const auto& [frame, key] : track.keys) result.add({frame, key.value, easingNamed(key.ease)});
    return result;
}

Json valueJson(const std::string& property, double value) {
    // A tint is a packed colour held in a double: 0xFF8000 becomes "#FF8000". Other values keep
    // three decimals.
    if (property == "tint") return fmt::format("#{:06X}", static_cast<std::uint32_t>(value));
    return std::round(value * 1000) / 1000;
}

void putSubject(Json& key, const Json& subject, const Json& style) {
    // An empty subject gets neither picture nor style, only the mark that hides it.
    if (subject.is_null()) {
        key["visible"] = false;
    } else {
        key.update(subject);
        key.update(style);
    }
}

KeyTable shiftedKeys(const Motion& motion) {
    KeyTable table;
    for (const auto& [frame, subject] : motion.subjects)
        putSubject(table[{frame + motion.delay, "linear"}], subject, motion.style);
    for (const auto& [property, track] : motion.tracks)
        for (const auto& [frame, key] : track.keys)
            table[{frame + motion.delay, key.ease}][property] = valueJson(property, key.value);
    return table;
}

/// An eased move cannot be cut in two at the seam of the loop, so every frame gets a key.
KeyTable wrappedKeys(const Motion& motion, int frames) {
    KeyTable table;
    for (int frame = 1; frame <= frames; ++frame) {
        // Undoes the delay, coming round at the end. With 10 frames and a delay of 3, frame 4
        // shows the layer's frame 1, and frame 1 shows its frame 8. Adding `frames` keeps the sum
        // from going negative.
        const int own = (frame - 1 + frames - motion.delay % frames) % frames + 1;
        // The latest subject at or before this frame. The motion needs a subject on frame 1, or
        // there would be nothing to step back to.
        const auto& [since, subject] = *std::prev(motion.subjects.upper_bound(own));
        const bool isNewSubject = frame == 1 || since == own;
        if (isNewSubject) putSubject(table[{frame, "linear"}], subject, motion.style);
        for (const auto& [property, track] : motion.tracks) {
            // Frame 1 gets every property, as the loop may begin in mid-motion. After that, a
            // track of one key has no change to tell.
            if (frame > 1 && (subject.is_null() || track.keys.size() == 1)) continue;
            table[{frame, "linear"}][property] =
                valueJson(property, property == "tint" ? track.colourAt(own) : track.valueAt(own));
        }
    }
    return table;
}

}  // namespace

double MotionTrack::valueAt(int frame) const {
    return playable(*this).valueAt(frame);
}

std::uint32_t MotionTrack::colourAt(int frame) const {
    return playable(*this).colorAt(frame);
}

void MotionTrack::transform(double factor, double offset) {
    for (auto& [frame, key] : keys) key.value = key.value * factor + offset;
}

int Motion::lastFrame() const {
    // Needs at least one subject, and at least one key in each track.
    int last = subjects.rbegin()->first;
    for (const auto& [property, track] : tracks) last = std::max(last, track.keys.rbegin()->first);
    return last + delay;
}

Json Motion::toKeys(int frames) const {
    Json keys = Json::array();
    for (auto& [when, key] : lastFrame() > frames ? wrappedKeys(*this, frames) : shiftedKeys(*this)) {
        key["frame"] = when.first;
        if (when.second != "linear") key["ease"] = when.second;
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace bake
