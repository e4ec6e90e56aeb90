/*
 * Cuts a texture into a grid of three by three cells and stretches them to the wanted size. The
 * setters only record values and, where the cuts depend on them, empty the facet list;
 * `paintContent` calls `cutFacets` when it finds that list empty. Cutting in three is the same
 * process with a grid that spans the whole other axis.
 */
#include "platform/display/SlicedImage.h"

#include "platform/display/render/Painter.h"

namespace platform {

namespace {

/// Where one axis is cut, in the texture and on the screen.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cutAxis(double textureLength, double gridStart, double gridEnd, double length) {
    const double lastBorder = textureLength - gridEnd;
    const double borders = gridStart + lastBorder;
    // Both borders shrink by one factor when they do not fit. A texture of 30 with a grid from 10
    // to 20 gives targets 0, 10, 50, 60 at length 60, but 0, 5, 5, 10 at length 10, where the
    // middle vanishes.
    const double shrink = borders > length ? length / borders : 1;
    return {{0, gridStart, gridEnd, textureLength}, {0, gridStart * shrink, length - lastBorder * shrink, length}};
}

Rectangle middleThird(const Texture& texture) {
    // Rounding down keeps both borders whole and equal, and the middle takes the remainder: a
    // width of 32 is cut at 10 and 22.
    const double left = std::floor(texture.width() / 3);
    const double top = std::floor(texture.height() / 3);
    return Rectangle::fromEdges(left, top, texture.width() - left, texture.height() - top);
}

Rectangle threeSliceGrid(const TexturePtr& texture, double first, double middle, Scale3Image::Axis axis) {
    // Checked here because this runs before the base constructor, which would otherwise be the
    // first to check.
    nonNullTexture(texture);
    // Spanning the full other axis leaves its two borders with no thickness, so only three cells
    // have an area.
    return axis == Scale3Image::Axis::HORIZONTAL ? Rectangle{first, 0, middle, texture->height()}
                                                 : Rectangle{0, first, texture->width(), middle};
}

}  // namespace

// The grid and the area read `_texture`, which must therefore stay declared before them.
SlicedImage::SlicedImage(TexturePtr texture, std::optional<Rectangle> grid)
    : _texture(nonNullTexture(std::move(texture))),
      _grid(grid.value_or(_texture->sliceGrid().value_or(middleThird(*_texture)))),
      _area{0, 0, _texture->width(), _texture->height()} {}

void SlicedImage::setWidth(double width) {
    // A negative width counts as 0.
    _area.width = std::max(0.0, width);
    _facets.clear();
}

void SlicedImage::setHeight(double height) {
    _area.height = std::max(0.0, height);
    _facets.clear();
}

void SlicedImage::setColor(std::uint32_t color) {
    _color = color;
    // Colour does not affect the cuts, so existing facets are recoloured in place.
    for (Facet& facet : _facets) facet.setColor(color);
}

void SlicedImage::setSmoothing(TextureSmoothing smoothing) {
    _smoothing = smoothing;
    _facets.clear();
}

void SlicedImage::setTexture(TexturePtr texture) {
    _texture = nonNullTexture(std::move(texture));
    _grid = _texture->sliceGrid().value_or(_grid);
    _facets.clear();
}

void SlicedImage::cutFacets() {
    // A grid kept from an earlier, larger texture may reach past this one, so it is clipped first.
    const Rectangle grid = _grid.intersection({0, 0, _texture->width(), _texture->height()});
    const Cuts columns = cutAxis(_texture->width(), grid.left(), grid.right(), _area.width);
    const Cuts rows = cutAxis(_texture->height(), grid.top(), grid.bottom(), _area.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rectangle::fromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            };
            Facet facet{cell(columns.target, rows.target), _texture->subTexture(cell(columns.source, rows.source)),
                        _smoothing};
            facet.setColor(_color);
            // Cells without an area, such as a vanished middle, are dropped.
            if (!facet.area.isEmpty()) _facets.push_back(std::move(facet));
        }
    }
}

void SlicedImage::paintContent(Painter& painter, const PaintState& state) {
    // At a width or height of 0 no facet survives, so the cut is tried again at each painting.
    if (_facets.empty()) cutFacets();
    for (const Facet& facet : _facets) painter.add(facet, state);
}

Scale3Image::Scale3Image(const TexturePtr& texture, double firstRegion, double middleRegion, Axis axis)
    : SlicedImage(texture, threeSliceGrid(texture, firstRegion, middleRegion, axis)) {}

}  // namespace platform
