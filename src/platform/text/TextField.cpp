/*
 * Lays out a text when it is first needed, keeps the layout with its rasterised glyphs, and paints
 * them or draws them to a bitmap. Readers go through typeset(), which builds what is missing, and
 * forgetLayout() drops layout, glyphs and the record of reported defects together. The colour is
 * no part of the layout, so a new one only costs a new rasterisation.
 */
#include "platform/text/TextField.h"

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/core/Unicode.h"
#include "platform/display/render/Painter.h"
#include "platform/text/GlyphRun.h"

namespace platform {

namespace {

constexpr double SMALLEST_AUTO_SIZE = 4;
constexpr double AUTO_SIZE_STEP = 0.5;
/// Larger characters are stretched from this size, in pixels.
constexpr double LARGEST_EM_PIXELS = 256;

/// Shrinking goes on until wrapped lines have their full spacing.
bool fitsWithRoom(const TextLayout& layout) {
    return layout.fits() && (layout.numLines() <= 1 || layout.textBounds().height <= layout.box().height);
}

/// The pixels to a unit at which to rasterise under a matrix. A viewport may stretch its axes a little unevenly.
Point rasterScale(const Matrix& matrix, double fontSize) {
    const Point stretch{std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
    // The larger axis decides, capped so that a character has at most 256 pixels to its size. At
    // size 200 and a stretch of 2 the cap gives 1.28, and the painter's matrix makes up the rest.
    const double uniform = std::min(std::max(stretch.x, stretch.y), LARGEST_EM_PIXELS / fontSize);
    // Axes within two per cent of the chosen scale keep their own values, so 2 and 1.99 stay as
    // they are, while 2 and 1 both become 2.
    const bool isEven = std::abs(stretch.x / uniform - 1) < 0.02 && std::abs(stretch.y / uniform - 1) < 0.02;
    return isEven ? stretch : Point{uniform, uniform};
}

bool isSameScale(Point first, Point second) {
    return (first - second).length() < 1e-6;
}

}  // namespace

struct TextField::Typeset {
    /// While the text grows or shrinks it is stretched from its last rasterisation, and made sharp once it rests.
    const GlyphRun& runFor(Point scale, std::uint32_t color, bool isStill) {
        // The exchange stands first so that the latest scale is recorded on every call. The text
        // rests when two calls in a row have the same scale.
        const bool isAtRest = isSameScale(std::exchange(latestScale, scale), scale) || isStill;
        const double stretch = run ? scale.y / run->scale().y : 1;
        // A run made at 2 still serves at 2.5, stretched by 1.25. A second call at 2.5 finds the
        // text at rest and rasterises it anew.
        const bool canStretch = !isAtRest && stretch > 0.5 && stretch < 1.5;
        if (!run || run->color() != color || !(canStretch || isSameScale(run->scale(), scale)) ||
            run->holdsAnOldSheet())
            run.emplace(layout, scale, color);
        return *run;
    }

    TextLayout layout;
    std::optional<GlyphRun> run;
    Point latestScale;
    bool isChecked = false;
};

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : _content(std::move(text)),
      _format{std::move(fontName), fontSize, bold},
      _textColor(color),
      _boxSize{width, height} {}

// Defined here, where Typeset is complete, as deleting it requires.
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    change(_content, std::move(text));
}

void TextField::setFormat(TextFormat format) {
    change(_format, std::move(format));
}

void TextField::forgetLayout() {
    _typeset.reset();
}

TextLayout TextField::layOut(const TextFormat& format) const {
    // A side that follows the text gets no limit, and the other keeps its set length.
    const auto unlessFollowing = [this](TextFieldAutoSize side, double length) {
        const bool followsText = _autoSize == side || _autoSize == TextFieldAutoSize::BOTH_DIRECTIONS;
        return followsText ? std::nullopt : std::optional(length);
    };
    return TextLayout(_content, FontRegistry::current().resolve(format.fontName), format,
                      unlessFollowing(TextFieldAutoSize::HORIZONTAL, _boxSize.x),
                      unlessFollowing(TextFieldAutoSize::VERTICAL, _boxSize.y));
}

TextField::Typeset& TextField::typeset() const {
    if (_typeset) return *_typeset;
    TextFormat format = _format;
    TextLayout layout = layOut(format);
    // Shrinks a copy of the format, so that `_format` keeps the size that was asked for and the
    // next layout starts from it again.
    while (_autoScale && !fitsWithRoom(layout) && format.fontSize > SMALLEST_AUTO_SIZE) {
        format.fontSize -= AUTO_SIZE_STEP;
        layout = layOut(format);
    }
    _typeset = std::make_unique<Typeset>(Typeset{std::move(layout)});
    return *_typeset;
}

const TextLayout& TextField::layout() const {
    return typeset().layout;
}

Rectangle TextField::textBounds() const {
    return layout().textBounds();
}

Rectangle TextField::contentBounds(const Matrix& matrix) const {
    const bool isFixed = _autoSize == TextFieldAutoSize::NONE;
    // A fixed box needs no layout, so asking for its bounds does not set the text.
    return matrix.boundsOf(isFixed ? Rectangle{0, 0, _boxSize.x, _boxSize.y} : layout().box());
}

void TextField::reportDefects() const {
    // Marked before reporting, so each layout is checked once however often it is painted.
    if (std::exchange(typeset().isChecked, true)) return;
    if (const std::u32string& missing = layout().missingChars(); !missing.empty())
        Runtime::reportDefect(fmt::format("No typeface has \"{}\" of the text \"{}\"", toUtf8(missing), _content));
    if (!layout().fits()) {
        Runtime::reportDefect(fmt::format("The text \"{}\" ({} lines at size {}) does not fit its box of {} by {}",
                                          _content, layout().numLines(), layout().fontSize(), layout().box().width,
                                          layout().box().height));
    }
}

Bitmap TextField::drawToBitmap(double scale, double margin) const {
    reportDefects();
    const Rectangle pixels = layout().box().inflated(margin, margin).scaled(scale);
    Bitmap picture(static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height)));
    // stampOn() wants whole pixels, so a margin of 2.5 at scale 1.5, which is 3.75, becomes 4.
    GlyphRun(layout(), {scale, scale}, _textColor).stampOn(picture, Point{1, 1} * std::round(margin * scale));
    applyFilters(picture, filters(), scale);
    return picture;
}

void TextField::paintContent(Painter& painter, const PaintState& state) {
    if (_hasBorder) paintBorder(painter, state);
    // Glyphs may reach beyond the text's bounds, so half a character's size is added before a text
    // outside the clip is skipped.
    const double overhang = _format.fontSize / 2;
    if (_content.empty() ||
        !state.matrix.boundsOf(textBounds().inflated(overhang, overhang)).intersects(painter.clip()))
        return;
    reportDefects();

    const Point scale = rasterScale(state.matrix, layout().fontSize());
    const GlyphRun& run = typeset().runFor(scale, _textColor, painter.isStill());
    PaintState runState = state;
    // Facets are in the run's pixels: this takes them back to units by the run's own scale, which
    // may differ from `scale` while it is being stretched.
    runState.matrix = Matrix::scaling(1 / run.scale().x, 1 / run.scale().y).then(state.matrix);
    // An upright run at its own scale is only moved, by whole pixels, so that its pixels meet the
    // target's and stay sharp. Comparing the signed a and d keeps mirrored text out.
    if (state.matrix.isUpright() && isSameScale({state.matrix.a, state.matrix.d}, run.scale()))
        runState.matrix = Matrix::translation(std::round(state.matrix.tx), std::round(state.matrix.ty));
    for (const Facet& facet : run.facets()) painter.add(facet, runState);
}

void TextField::paintBorder(Painter& painter, const PaintState& state) const {
    const auto [x, y, width, height] = layout().box();
    // Four filled strips, one unit thick, that lie inside the box.
    for (const Rectangle& side : {Rectangle{x, y, width, 1}, Rectangle{x, height - 1, width, 1},
                                  Rectangle{x, y, 1, height}, Rectangle{width - 1, y, 1, height}}) {
        Facet line{side};
        line.setColor(_textColor);
        painter.add(line, state);
    }
}

}  // namespace platform
