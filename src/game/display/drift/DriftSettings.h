#pragma once

#include <array>
#include <optional>

#include "game/model/Prelude.h"
#include "orvel/util/Range.h"
#include "platform/display/Image.h"

namespace game {

/// How a drifting image looks, and where it is, at one moment.
struct DriftParameter {
    std::uint32_t color = 0xFFFFFF;
    double scale = 1;
    double alpha = 1;
    double rotaion = 0;  ///< radians
    Point position;

    static DriftParameter of(const Image& image);
    static DriftParameter between(const DriftParameter& from, const DriftParameter& to, double ratio);
    void apply(Image& image) const;
};

/// The ranges from which a look is drawn. What is unset stays as it was in the look before.
struct DriftParameterConfig {
    /// Red, green and blue.
    using ColorRanges = std::array<Range, 3>;

    std::optional<Range> alpha;    ///< of 255
    std::optional<Range> scale;    ///< percent
    std::optional<Range> rotaion;  ///< degrees
    std::optional<ColorRanges> color;

    static constexpr ColorRanges fixedColor(int red, int green, int blue) {
        return {{{red, red}, {green, green}, {blue, blue}}};
    }

    DriftParameter createParameter(const DriftParameter& previous = {}) const;
};

/// What a spawner's images are like. Each fades in, shows and fades out while it moves at one speed.
struct DriftSettings {
    int maxImageNum = 5;
    /// So many are there from the start, faded in.
    int firstNum = 1;
    double spawnMinInterval = 1;

    // In units of the container a second, and whether they may also run the other way.
    Range speedX{30, 50};
    Range speedY{10, 15};
    bool horizontalBoth = false;
    bool verticalBoth = false;

    // In hundredths of a second.
    Range inTime{30, 100};
    Range showingTime{200, 500};
    Range outTime{20, 100};

    // At the start of the fade-in, at the start and the end of the showing, and at the end of the fade-out.
    DriftParameterConfig inParam{.alpha = Range{0, 0}};
    DriftParameterConfig waitParam{.alpha = Range{255, 255}};
    DriftParameterConfig waitParam2;
    DriftParameterConfig outParam{.alpha = Range{0, 0}};

    BlendMode blendMode = BlendMode::AUTO;
    TextureSmoothing textureSmoothing = TextureSmoothing::BILINEAR;
};

/// A whole number of the range; equal ends use up no chance.
int drawFrom(Range range);

}  // namespace game
