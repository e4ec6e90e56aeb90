/*
 * Plays a baked timeline forward and paints chosen frames as small pictures in rows of eight.
 * filmStrip() fixes the scale and the frames, steps one clip on to each of them and hands it to
 * StillPainter. The painter walks the clip's tree, passes matrix, opacity and blending down from
 * parent to child, and paints later children over earlier ones. One painter serves the whole
 * strip, so a texture's pixels are fetched once.
 */
#include "bake/effect/FilmStrip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/anim/AnimClip.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace bake {
namespace {

constexpr int STILLS_PER_ROW = 8;
constexpr std::size_t FEWEST_LABELS_TO_FOLLOW = 4;
/// Two strips of small stills fit side by side on a contact sheet, or one of large stills.
constexpr int SMALL_STILL = 96;
constexpr int LARGE_STILL = 194;
constexpr double WIDEST_SMALL_BOX = 80;
constexpr double MARGIN_SHARE = 0.06;
constexpr std::uint32_t MARGIN_COLOUR = 0xFF222A3A;
constexpr std::uint32_t BOX_COLOUR = 0xFF33495A;

/// Draws a clip's images, rectangles and texts without a graphics card.
class StillPainter {
public:
    // Each call of paint() gets its own copy, so what one child changes does not reach the next.
    struct State {
        Matrix matrix;
        double alpha = 1;
        bool adds = false;
    };

    void paint(Bitmap& still, const DisplayObject& object, State state) {
        state.matrix = object.transformationMatrix().then(state.matrix);
        state.alpha *= object.alpha();
        state.adds = state.adds || object.blendMode() == BlendMode::ADD;
        // An object without opacity or size ends the walk here, along with its children.
        if (state.alpha <= 0 || state.matrix.meanScale() <= 0) return;

        if (const auto* clip = dynamic_cast<const AnimClip*>(&object)) {
            for (int index = 0; index < clip->numChildren(); ++index) paint(still, *clip->getChildAt(index), state);
        } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            // The text is drawn at its final scale to stay sharp; a white tint leaves its colours
            // unchanged.
            stamp(still, field->drawToBitmap(state.matrix.meanScale()), field->getBounds(field), 0xFFFFFF, state);
        } else if (const auto* quad = dynamic_cast<const Quad*>(&object)) {
            stamp(still, pixelsOf(quad->facet().texture), quad->facet().area, quad->color(), state);
        }
    }

private:
    const Bitmap& pixelsOf(const TexturePtr& texture) {
        const auto [entry, isNew] = _pixels.try_emplace(texture);
        // A quad without a texture gets one white pixel, which is stretched over its area and
        // takes the quad's colour.
        if (isNew) entry->second = texture ? texture->toBitmap() : Bitmap(1, 1, 0xFFFFFFFF);
        return entry->second;
    }

    static void stamp(Bitmap& still, const Bitmap& source, const Rectangle& area, std::uint32_t tint,
                      const State& state) {
        // Each pixel of the still looks up the source pixel under its centre, so an enlarged or
        // turned image has no gaps. With 2 pixels spread over 4, x = 3 looks at 3.5, which leads
        // back to 1.75 and column 1.
        const Matrix toStill = Matrix::mapping(source.rect(), area).then(state.matrix);
        const Matrix toSource = toStill.inverted();
        const Rectangle reach = toStill.boundsOf(source.rect());
        for (int y = std::max(0.0, reach.y); y < still.height() && y < reach.y + reach.height; ++y) {
            for (int x = std::max(0.0, reach.x); x < still.width() && x < reach.x + reach.width; ++x) {
                const Point from = toSource.apply({x + 0.5, y + 0.5});
                // floor() sends -0.3 to -1, which lies outside the source; a plain conversion
                // would give 0 and widen the edge.
                const int column = std::floor(from.x);
                const int row = std::floor(from.y);
                if (source.contains(column, row))
                    blend(still.at(x, y), source.at(column, row), Bitmap::Pixel::fromArgb(tint), state);
            }
        }
    }

    static void blend(Bitmap::Pixel& below, Bitmap::Pixel pixel, Bitmap::Pixel tint, const State& state) {
        if (pixel.alpha == 0) return;
        const double cover = pixel.alpha / 255.0 * state.alpha;
        // Over 100, an untinted 200 at half cover gives 150, or 200 when it adds.
        const double kept = state.adds ? 1 : 1 - cover;
        for (const auto channel : {&Bitmap::Pixel::red, &Bitmap::Pixel::green, &Bitmap::Pixel::blue})
            below.*channel = std::min(255.0, below.*channel * kept + pixel.*channel * tint.*channel / 255.0 * cover);
    }

    std::map<TexturePtr, Bitmap> _pixels;
};

std::vector<int> framesToShow(const AnimTimeline& timeline) {
    std::vector<int> frames;
    if (timeline.sequences.size() >= FEWEST_LABELS_TO_FOLLOW) {
        for (const AnimSequence& sequence : timeline.sequences) frames.push_back(sequence.startFrame);
        return frames;
    }
    const int count = std::min(STILLS_PER_ROW, timeline.totalFrames);
    // Takes the middle of equal parts: 24 frames give 2, 5, 8 and so on to 23, and 3 frames give
    // 1, 2 and 3.
    for (int index = 0; index < count; ++index)
        frames.push_back(1 + (2 * index + 1) * timeline.totalFrames / (2 * count));
    return frames;
}

}  // namespace

Bitmap filmStrip(const AnimTimelinePtr& timeline, const Rectangle& box) {
    const double margin = box.width * MARGIN_SHARE;
    const int width = box.width > WIDEST_SMALL_BOX ? LARGE_STILL : SMALL_STILL;
    // A box of 100 by 50 has a margin of 6 and a zoom of 194 / 112, about 1.73, so its stills are
    // 108 pixels high.
    const double zoom = width / (box.width + 2 * margin);
    const int height = std::ceil((box.height + 2 * margin) * zoom);
    const Matrix view = Matrix::translation(margin - box.x, margin - box.y).then(Matrix::scaling(zoom, zoom));

    const std::vector<int> frames = framesToShow(*timeline);
    const int count = std::ssize(frames);
    Bitmap strip(width * std::min(count, STILLS_PER_ROW), height * ((count - 1) / STILLS_PER_ROW + 1));
    const auto clip = make<AnimClip>(timeline, -1, false);
    clip->setSoundMuted(true);
    clip->play();
    StillPainter painter;
    // The clip only moves forward, so the frames must not fall from one still to the next.
    for (int index = 0; index < count; ++index) {
        while (clip->currentFrame() < frames[index]) clip->advanceTime(1 / timeline->frameRate);
        Bitmap still(width, height, MARGIN_COLOUR);
        still.fillRect(view.boundsOf(box).rounded(), BOX_COLOUR);
        painter.paint(still, *clip, {view});
        strip.draw(still, index % STILLS_PER_ROW * width, index / STILLS_PER_ROW * height);
    }
    return strip;
}

}  // namespace bake
