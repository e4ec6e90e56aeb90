#pragma once

#include <vector>

#include "platform/display/Colorable.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// An image whose borders keep their thickness while its centre stretches. Setting `width` or `height` resizes it and
/// leaves the scale alone; borders that do not fit shrink.
class SlicedImage : public DisplayObject, public Colorable {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

    std::uint32_t color() const override { return _color; }
    void setColor(std::uint32_t color) override;
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing);
    const TexturePtr& texture() const { return _texture; }
    /// Keeps the size, and the grid unless the new texture brings its own.
    void setTexture(TexturePtr texture);

protected:
    /// `grid` is the stretched centre in the texture's units. A null texture throws.
    SlicedImage(TexturePtr texture, std::optional<Rectangle> grid);

    Rectangle contentBounds(const Matrix& matrix) const override { return matrix.boundsOf(_area); }
    void paintContent(Painter& painter, const PaintState& state) override;

private:
    void cutFacets();

    TexturePtr _texture;
    Rectangle _grid;
    Rectangle _area;
    std::uint32_t _color = 0xFFFFFF;
    TextureSmoothing _smoothing = TextureSmoothing::BILINEAR;
    /// Empty until they are next painted, after any change.
    std::vector<Facet> _facets;
};

class Scale9Image : public SlicedImage {
public:
    /// Without a grid, the one that the atlas gives the frame is used, or else the middle third.
    explicit Scale9Image(TexturePtr texture, std::optional<Rectangle> grid = {})
        : SlicedImage(std::move(texture), grid) {}
};

/// Cut along one axis only: a first region, a stretched middle region and the rest.
class Scale3Image : public SlicedImage {
public:
    enum class Axis { HORIZONTAL, VERTICAL };

    Scale3Image(const TexturePtr& texture, double firstRegion, double middleRegion, Axis axis = Axis::HORIZONTAL);
};

}  // namespace platform
