/*
 * Flattens a tree of display objects into a draw list: state is combined down the tree, objects
 * hand their facets back through `add`, and facets that can share a draw call are gathered in
 * batches. An object with effects may take a detour, through a filtered copy of its texture or a
 * layer rasterized off screen; both are kept until what they were made from changes. The clip is
 * narrowed for such an object's content and put back afterwards.
 */
#include "platform/display/render/Painter.h"

#include <cmath>

#include "platform/display/Quad.h"
#include "platform/display/render/DisplayEffects.h"
#include "platform/display/texture/TextureSheet.h"

namespace platform {

namespace {

/// In pixels of the sheet. Keeps rounding at a tile's very edge from reaching its neighbour, which would show as a
/// seam.
constexpr double NEAREST_INSET = 1.0 / 128;

// The top byte of the corner's colour gives way to the combined alpha: a corner of 0.5 that
// inherits 0.5 gives 63.75, stored as 64.
Bitmap::Pixel vertexColor(const Facet::Corner& corner, float inheritedAlpha) {
    const auto alpha = static_cast<std::uint32_t>(std::lround(corner.alpha * inheritedAlpha * 255));
    return Bitmap::Pixel::fromArgb(alpha << 24 | (corner.color & 0xFFFFFF));
}

/// Whether a mask covers exactly its bounds on the screen.
bool isUprightRectangle(DisplayObject& mask, const Matrix& toPixels) {
    const Quad* quad = as<Quad>(&mask);
    // A texture may have transparent texels, so a textured quad does not count even when it is
    // upright.
    return quad && !quad->facet().texture && toPixels.isUpright();
}

Rectangle wholePixelsAround(const Rectangle& area) {
    return Rectangle::fromEdges(std::floor(area.left()), std::floor(area.top()), std::ceil(area.right()),
                                std::ceil(area.bottom()));
}

// The mask comes after the filters, so that what a filter spreads is cut off too. A mask of width
// 0 stands for none; otherwise both lists have the same size, which lets one index run through
// both pictures.
Bitmap cookLayer(const DisplayEffects::LayerRecipe& recipe, const Painter::Rasterizer& rasterize, double scale) {
    Bitmap picture = rasterize(recipe.content);
    applyFilters(picture, recipe.filters, scale);
    if (recipe.mask.width == 0) return picture;
    const Bitmap mask = rasterize(recipe.mask);
    for (std::size_t index = 0; Bitmap::Pixel & pixel : picture.pixels())
        pixel.alpha = static_cast<std::uint8_t>(pixel.alpha * mask.pixels()[index++].alpha / 255);
    return picture;
}

}  // namespace

// The list must have its size by now, as the clip starts as the whole of it.
Painter::Painter(DrawList& list, Rasterizer rasterizer, bool isStill)
    : _list(list),
      _rasterizer(std::move(rasterizer)),
      _clip{0, 0, static_cast<double>(list.width), static_cast<double>(list.height)},
      _isStill(isStill) {}

void Painter::paint(DisplayObject& object, const PaintState& parent) {
    // Written as a negation, the opacity test also skips NaN.
    if (!object._isShown || !(object._opacity > 0) || object._servesAsMask) return;
    paintInPlace(object,
                 parent.nested(object.transformationMatrix(), static_cast<float>(object._opacity), object._blending));
}

void Painter::paintInPlace(DisplayObject& object, const PaintState& state) {
    if (object._displayEffects) return paintWithEffects(object, state);
    object.paintContent(*this, state);
}

void Painter::paintWithEffects(DisplayObject& object, const PaintState& state) {
    const Rectangle outerClip = _clip;
    if (const auto clipRect = object.clipRect()) narrowClip(state.matrix.boundsOf(*clipRect));

    DisplayObject* shapedMask = nullptr;
    if (DisplayObject* mask = object.mask()) {
        narrowClip(*object.maskBounds(state.matrix));
        if (!isUprightRectangle(*mask, object.maskMatrix().then(state.matrix))) shapedMask = mask;
    }

    if (!_clip.isEmpty()) {
        // The call paints the picture itself when it can. When it returns false it has added
        // nothing, and a layer or the plain content follows.
        if (!shapedMask && paintFilteredPicture(object, state)) {
        } else if (shapedMask || !object.filters().empty()) {
            paintThroughLayer(object, state, shapedMask);
        } else {
            object.paintContent(*this, state);
        }
    }
    _clip = outerClip;
}

void Painter::paintThroughLayer(DisplayObject& object, const PaintState& state, DisplayObject* shapedMask) {
    const double scale = state.matrix.meanScale();
    const double reach = std::min<double>(filterReach(object.filters()) * scale, _list.width);
    // What lies outside the clip but within reach can still spread into it, and the spread itself
    // needs room. With a clip from 0 to 100, content from -50 to 300 and a reach of 10, the cut is
    // -10 to 110 and the layer -20 to 120.
    const Rectangle area = wholePixelsAround(
        object.contentBounds(state.matrix).intersection(_clip.inflated(reach, reach)).inflated(reach, reach));
    if (area.isEmpty()) return;

    const Matrix toLayer = state.matrix.then(Matrix::translation(-area.x, -area.y));
    // The subject is painted with full alpha and normal blending, since the object's own are
    // applied once, when the layer is added. Calling `paintContent` directly keeps the object's
    // effects from starting over, and lets a mask be painted at all.
    const auto record = [&](DisplayObject& subject, const Matrix& matrix) {
        DrawList list{static_cast<int>(area.width), static_cast<int>(area.height)};
        Painter painter(list, _rasterizer, _isStill);
        subject.paintContent(painter, {matrix});
        return list;
    };
    DisplayEffects::LayerRecipe recipe{.content = record(object, toLayer), .filters = object.filters()};
    if (shapedMask) recipe.mask = record(*shapedMask, object.maskMatrix().then(toLayer));

    DisplayEffects& effects = *object._displayEffects;
    // Equal lists and filters keep the layer, which saves rasterizing. Positions count from the
    // layer's corner, so a move by whole pixels need not change the recipe.
    if (recipe != effects.recipe) {
        effects.layer = Texture::fromBitmap(cookLayer(recipe, _rasterizer, scale));
        effects.recipe = std::move(recipe);
    }
    // The area is already in pixels, hence the empty matrix. The clip, still narrowed, trims the
    // margin kept for the reach.
    add({area, effects.layer, TextureSmoothing::NONE}, {{}, state.alpha, state.blendMode});
}

bool Painter::paintFilteredPicture(DisplayObject& object, const PaintState& state) {
    // Drawn by nearest texels, a picture filtered once in its own pixels looks as it would filtered on the screen, and
    // costs nothing a frame however large it is drawn.
    const auto* quad = as<Quad>(&object);
    if (!quad || object.filters().empty() || filterReach(object.filters()) != 0) return false;
    const Facet& facet = quad->facet();
    const TexturePtr& texture = facet.texture;
    if (!texture || (!texture->isPixelArt() && facet.smoothing != TextureSmoothing::NONE)) return false;
    // A tint would act after the filter here, but before it on the screen, so tinted or faded
    // corners are left to the layer.
    for (const Facet::Corner& corner : facet.corners)
        if (corner.color != 0xFFFFFF || corner.alpha != 1) return false;

    DisplayEffects& effects = *object._displayEffects;
    if (effects.filteredFrom != texture || effects.filteredBy != object.filters()) {
        Bitmap picture = texture->toBitmap();
        applyFilters(picture, object.filters(), texture->scale());
        const Rectangle whole = picture.rect();
        effects.filteredPicture =
            std::make_shared<Texture>(std::make_shared<TextureSheet>(std::move(picture)), whole, texture->scale(),
                                      texture->isPixelArt(), texture->sliceGrid());
        effects.filteredFrom = texture;
        effects.filteredBy = object.filters();
    }
    Facet filtered = facet;
    filtered.texture = effects.filteredPicture;
    add(filtered, state);
    return true;
}

DrawList::Batch& Painter::batchFor(const Facet& facet, BlendMode blendMode) {
    const Texture* texture = facet.texture.get();
    const TextureSheet* sheet = texture ? texture->sheet().get() : nullptr;
    const bool isSmooth = texture && !texture->isPixelArt() && facet.smoothing == TextureSmoothing::BILINEAR;
    // Only the last batch is extended: joining an earlier one would paint the facet beneath those
    // added since.
    if (!_list.batches.empty()) {
        DrawList::Batch& last = _list.batches.back();
        if (last.sheet.get() == sheet && last.isSmooth == isSmooth && last.blendMode == blendMode && last.clip == _clip)
            return last;
    }
    _list.batches.push_back({texture ? texture->sheet() : nullptr, isSmooth, blendMode, _clip});
    return _list.batches.back();
}

// Each call counts one facet in the batch and appends one to the list, so a batch's facets stay a
// consecutive run in painting order.
void Painter::add(const Facet& facet, const PaintState& state) {
    DrawList::Batch& batch = batchFor(facet, state.blendMode);
    ++batch.facetCount;

    const double inset = batch.isSmooth ? 0 : NEAREST_INSET;
    const Rectangle texels = facet.texture ? facet.texture->pixelRegion().inflated(-inset, -inset) : Rectangle{};
    const Matrix& matrix = state.matrix;
    const Point topLeft = matrix.apply(facet.area.topLeft());
    const Point topRight = matrix.apply({facet.area.right(), facet.area.top()});
    const Point bottomLeft = matrix.apply({facet.area.left(), facet.area.bottom()});
    const Point bottomRight = matrix.apply({facet.area.right(), facet.area.bottom()});

    auto& vertices = _list.facets.emplace_back();
    const auto write = [&](int corner, Point pixel, double u, double v) {
        vertices[corner] = {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u),
                            static_cast<float>(v), vertexColor(facet.corners[corner], state.alpha)};
    };
    write(0, topLeft, texels.left(), texels.top());
    write(1, topRight, texels.right(), texels.top());
    write(2, bottomLeft, texels.left(), texels.bottom());
    write(3, bottomRight, texels.right(), texels.bottom());
}

}  // namespace platform
