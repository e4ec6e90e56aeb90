/*
 * Turns a laid-out text into textured rectangles in pixels, called facets, and can stamp them onto
 * a bitmap. The constructor adds the rims first, then the characters, then the glyphs of shaped
 * scripts; stampOn draws in that order, so a rim never covers a neighbouring letter. Each facet
 * has an entry at the same index in _requests, empty for a font's own picture, from which its
 * pixels can be drawn again. The glyphs come from the shared GlyphCache, and _oldestSheet records
 * how far back they reach.
 */
#include "platform/text/GlyphRun.h"

#include "platform/display/Color.h"
#include "platform/display/geometry/Matrix.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/LineBreaking.h"

namespace platform {

namespace {

/// Small characters are placed to a third of a pixel, which keeps their spacing even.
constexpr double PEN_STEPS = 3;
constexpr double LARGEST_FINELY_PLACED_EM = 40;

// In eighths, 1.2 becomes 1.25, as 9.6 steps round to 10.
double roundToSteps(double value, double stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

/// A dark rim round a dark text would only blot it, so it fades out as the two colours meet.
double rimVisibility(std::uint32_t textColor, std::uint32_t rimColor) {
    // A contrast of 0.2 or less hides the rim, 0.275 shows it at half strength, and 0.35 or more
    // shows it whole.
    const double contrast = std::abs(brightnessOf(textColor) - brightnessOf(rimColor));
    return std::clamp((contrast - 0.2) / 0.15, 0.0, 1.0);
}

}  // namespace

GlyphRun::GlyphRun(const TextLayout& layout, Point scale, std::uint32_t color) : _scale(scale), _color(color) {
    addRims(layout);
    for (const TextLayout::PlacedChar& placed : layout.chars()) addCharacter(layout, placed);
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) addScriptGlyph(layout, placed);
}

bool GlyphRun::holdsAnOldSheet() const {
    // The sheet before the latest may still be filling up the texts that one frame shows: leaving it alone keeps
    // texts from gathering their glyphs afresh frame after frame.
    return _oldestSheet < GlyphCache::current().sheetsBegun() - 1;
}

void GlyphRun::addRims(const TextLayout& layout) {
    const Font& font = layout.font();
    // Steps of an eighth of a pixel let texts of nearly the same size share rims in the cache.
    const double rimPixels = roundToSteps(font.outlineWidth * layout.fontSize() * _scale.y, 8);
    const Facet::Corner ink{font.outlineColor,
                            static_cast<float>(font.outlineAlpha * rimVisibility(_color, font.outlineColor))};
    if (rimPixels <= 0 || ink.alpha <= 0) return;
    for (const TextLayout::PlacedChar& placed : layout.chars()) {
        // A character that the font draws as a picture gets no rim, except inside an emoji, where
        // addCharacter passes the font's pictures over as well.
        if (!placed.isInEmoji() && font.pictures.contains(placed.character)) continue;
        if (Facet* rim = addGlyph(layout, placed, rimPixels)) rim->corners.fill(ink);
    }
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs()) {
        const GlyphRequest request{.weight = layout.weight(),
                                   .rim = rimPixels,
                                   .scriptGlyph = GlyphRequest::scriptGlyphOf(placed.script, placed.glyphIndex)};
        // The glyph's offset counts from the character that owns it, so the owner's corner is
        // added first.
        if (Facet* rim = addGlyph(layout, layout.chars()[placed.owner].corner + placed.offset, request))
            rim->corners.fill(ink);
    }
}

void GlyphRun::addCharacter(const TextLayout& layout, const TextLayout::PlacedChar& placed) {
    const Font& font = layout.font();
    const auto picture = placed.isInEmoji() ? font.pictures.end() : font.pictures.find(placed.character);
    if (picture != font.pictures.end()) {
        // From ems to the layout's units here, then to pixels, rounded to whole ones below.
        const Rectangle area = picture->second.area.scaled(layout.fontSize()).translated(placed.corner);
        _facets.push_back({Matrix::scaling(_scale.x, _scale.y).boundsOf(area).rounded(), picture->second.texture});
        // Keeps the two lists in step; stampOn takes an empty request to mean that the texture
        // itself has the pixels.
        _requests.emplace_back();
        return _facets.back().setColor(_color);
    }

    Facet* glyph = addGlyph(layout, placed, 0);
    if (!glyph) return;
    // An emoji is drawn in its own colours.
    if (placed.colorGlyph != 0) return glyph->setColor(0xFFFFFF);
    paint(layout, placed.corner, *glyph);
}

void GlyphRun::addScriptGlyph(const TextLayout& layout, const TextLayout::PlacedGlyph& placed) {
    const Point corner = layout.chars()[placed.owner].corner;
    const GlyphRequest request{.weight = layout.weight(),
                               .scriptGlyph = GlyphRequest::scriptGlyphOf(placed.script, placed.glyphIndex)};
    // The gradient goes from the top of the letter's line to its bottom, whichever way its marks stand off.
    if (Facet* glyph = addGlyph(layout, corner + placed.offset, request)) paint(layout, corner, *glyph);
}

// The gradient spans one font size down from the corner, not the height of the glyph, so a low
// letter such as a comma takes the colours of its place in the line. With a font size of 20, a
// scale of 2 and a corner at 10, pixel row 40 lies at depth (20 - 10) / 20 = 0.5, an even mix.
void GlyphRun::paint(const TextLayout& layout, Point corner, Facet& glyph) const {
    const Font& font = layout.font();
    const auto inkAt = [&](double pixelY) {
        const double depth = std::clamp((pixelY / _scale.y - corner.y) / layout.fontSize(), 0.0, 1.0);
        return Facet::Corner{multiplyColors(mixColors(font.fillTop, font.fillBottom, depth), _color)};
    };
    const Facet::Corner top = inkAt(glyph.area.top());
    const Facet::Corner bottom = inkAt(glyph.area.bottom());
    // In the order top left, top right, bottom left, bottom right, so the colour changes downwards
    // only.
    glyph.corners = {top, top, bottom, bottom};
}

Facet* GlyphRun::addGlyph(const TextLayout& layout, const TextLayout::PlacedChar& placed, double rimPixels) {
    // The later characters of an emoji add nothing of their own, and those of a shaped script are
    // drawn from the layout's glyphs instead.
    if (placed.colorGlyph == 0 && (placed.continuesEmoji || placed.script > 0 || isBlank(placed.character)))
        return nullptr;
    // A picture in colour is the same at every weight.
    const bool isColor = placed.colorGlyph != 0;
    // The character and weight are set to fixed values for a coloured glyph, so that requests
    // differing only in these find one cache entry.
    return addGlyph(layout, placed.corner,
                    {.character = isColor ? 0 : placed.character,
                     .weight = isColor ? FontWeight::REGULAR : layout.weight(),
                     .rim = rimPixels,
                     .colorGlyph = placed.colorGlyph});
}

// Completes the request with size and pen fraction, and adds the facet. The pointer returned is to
// the newest facet and is for use at once, since adding another may move it.
Facet* GlyphRun::addGlyph(const TextLayout& layout, Point corner, GlyphRequest request) {
    request.emSize = roundToSteps(layout.fontSize() * _scale.y, 8);
    // A picture in colour is not hinted, and gains nothing from finer placing.
    const double steps = request.emSize <= LARGEST_FINELY_PLACED_EM && request.colorGlyph == 0 ? PEN_STEPS : 1;
    // The pen's place in thirds of a pixel for small text: at 10.4 pixels, 31.2 rounds to 31
    // thirds, which gives the whole pixel 10 and a fraction of 1/3. With one step per pixel the
    // fraction is 0.
    const double penSteps = std::round(corner.x * _scale.x * steps);
    const Point pen{std::floor(penSteps / steps),
                    std::round((corner.y + Typefaces::ASCENT * layout.fontSize()) * _scale.y)};
    request.penFraction = (penSteps - pen.x * steps) / steps;
    GlyphCache& cache = GlyphCache::current();
    const auto [texture, offset] = cache.get(request);
    // A blank adds to neither list, which keeps their indexes matched.
    if (!texture) return nullptr;
    // Read after the glyph was fetched, because fetching it may begin a sheet. The lowest number
    // stays, so one glyph from an old sheet makes the whole run old.
    _oldestSheet = std::min(_oldestSheet, cache.sheetsBegun());
    _facets.push_back({Rectangle{0, 0, texture->width(), texture->height()}.translated(pen + offset), texture});
    _requests.push_back(request);
    return &_facets.back();
}

void GlyphRun::stampOn(Bitmap& target, Point corner) const {
    for (std::size_t i = 0; i < _facets.size(); ++i) {
        const Facet& facet = _facets[i];
        const Rectangle area = facet.area.translated(corner);
        // Such a sheet has given up its pixels in memory, so the glyph is rasterised again from
        // its request.
        const bool isOnCardOnly = _requests[i] && !facet.texture->sheet()->hasPixels();
        Bitmap stamp =
            (isOnCardOnly ? GlyphCache::redraw(*_requests[i]) : facet.texture->toBitmap())
                .resized(static_cast<int>(area.width), static_cast<int>(area.height), !facet.texture->isPixelArt());
        const auto& [top, topRight, bottom, bottomRight] = facet.corners;
        for (int y = 0; y < stamp.height(); ++y) {
            // Taken at the middle of the row: of 4 rows, the first lies at 0.125 and the last at
            // 0.875. The left corners are enough, as the colour does not change across a glyph.
            const std::uint32_t tint = mixColors(top.color, bottom.color, (y + 0.5) / stamp.height());
            for (int x = 0; x < stamp.width(); ++x) {
                // One corner's alpha serves the whole stamp, as a rim has the same ink at all
                // four.
                const auto alpha = static_cast<std::uint32_t>(stamp.at(x, y).alpha * top.alpha);
                stamp.setPixel(x, y, alpha << 24 | multiplyColors(stamp.pixel(x, y) & 0xFFFFFF, tint));
            }
        }
        target.draw(stamp, static_cast<int>(area.x), static_cast<int>(area.y));
    }
}

}  // namespace platform
