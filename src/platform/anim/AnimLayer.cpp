/*
 * Answers what a layer shows and how it is posed on a given frame, by binary search in lists that
 * must be in frame order.
 */
#include "platform/anim/AnimLayer.h"

#include "platform/display/Color.h"

namespace platform {

// The last key at or before the frame is in force; before the first key, that key's value holds
// already. A linear key of 0 on frame 1 and one of 100 on frame 11 give a ratio of 0.5 on frame 6,
// thus 50.
AnimTrack::Blend AnimTrack::blendAt(int frame) const {
    if (_keys.empty()) return {_restingValue, _restingValue};
    const auto next = std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
    if (next == _keys.begin()) return {next->value, next->value};
    const Key& key = *std::prev(next);
    if (next == _keys.end() || !key.easing) return {key.value, key.value};
    return {key.value, next->value,
            ease(*key.easing, static_cast<double>(frame - key.frame) / (next->frame - key.frame))};
}

double AnimTrack::valueAt(int frame) const {
    const auto [from, to, ratio] = blendAt(frame);
    return std::lerp(from, to, ratio);
}

std::uint32_t AnimTrack::colorAt(int frame) const {
    const auto [from, to, ratio] = blendAt(frame);
    // A plain `lerp` over packed 0xRRGGBB would let one channel spill into the next.
    return mixColors(static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to), ratio);
}

// Leaves out `frame`, so that `readLayer` can drop keys that change nothing here.
bool AnimLook::showsTheSameAs(const AnimLook& other) const {
    return subject == other.subject && subjectSince == other.subjectSince && isVisible == other.isVisible &&
           anchor == other.anchor && blendMode == other.blendMode && filters == other.filters;
}

const AnimLook* AnimLayer::lookAt(int frame) const {
    const auto next = std::ranges::upper_bound(looks, frame, {}, &AnimLook::frame);
    if (next == looks.begin()) return nullptr;
    const AnimLook& look = *std::prev(next);
    return look.isVisible && !std::holds_alternative<std::monostate>(look.subject) ? &look : nullptr;
}

}  // namespace platform
