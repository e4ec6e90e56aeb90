#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/anim/AnimTimeline.h"
#include "platform/anim/Easing.h"
#include "platform/audio/Sound.h"
#include "platform/display/render/Facet.h"
#include "platform/display/texture/Filter.h"
#include "platform/text/TextFormat.h"

namespace platform {

struct AnimSound {
    int frame = 1;
    Ref<Sound> sound;
};

/// One property of a layer through time.
class AnimTrack {
public:
    struct Key {
        int frame;
        double value;
        /// Shapes the way to the next key; without one the value jumps there.
        std::optional<Easing> easing;
    };

    explicit AnimTrack(double restingValue) : _restingValue(restingValue) {}

    /// Keys are added in the order of their frames.
    void add(const Key& key) { _keys.push_back(key); }
    double valueAt(int frame) const;
    /// For a track of 0xRRGGBB values.
    std::uint32_t colorAt(int frame) const;

private:
    struct Blend {
        double from;
        double to;
        double ratio = 0;
    };

    Blend blendAt(int frame) const;

    double _restingValue;
    std::vector<Key> _keys;
};

/// What a layer shows from one key to the next.
struct AnimLook {
    struct Text {
        std::string string;
        TextFormat format;
        std::optional<double> width;

        bool operator==(const Text&) const = default;
    };
    /// Nothing, a picture, a timeline, the size of a rectangle, or a text.
    using Subject = std::variant<std::monostate, TexturePtr, AnimTimelinePtr, Point, Text>;

    int frame = 1;
    Subject subject;
    /// The frame of the key that brought the subject.
    int subjectSince = 0;
    bool isVisible = true;
    Point anchor{0.5, 0.5};
    BlendMode blendMode = BlendMode::AUTO;
    Filters filters;

    /// Whether the two show the same from their frames on.
    bool showsTheSameAs(const AnimLook& other) const;
};

struct AnimLayer {
    /// Null while the layer is empty.
    const AnimLook* lookAt(int frame) const;

    std::string name;
    /// In the order of their frames.
    std::vector<AnimLook> looks;
    AnimTrack x{0};
    AnimTrack y{0};
    AnimTrack scaleX{1};
    AnimTrack scaleY{1};
    /// Radians.
    AnimTrack rotation{0};
    AnimTrack skewX{0};
    AnimTrack skewY{0};
    AnimTrack alpha{1};
    AnimTrack tint{0xFFFFFF};
};

}  // namespace platform
