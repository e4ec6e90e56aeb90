#pragma once

#include <memory>
#include <vector>

#include "platform/display/render/Facet.h"
#include "platform/display/texture/Bitmap.h"

namespace platform {

/// One picture as the graphics card wants it. Equal lists give equal pictures.
struct DrawList {
    struct Vertex {
        float x;  // pixels of the picture, from its top left
        float y;
        float u;  // pixels of the sheet
        float v;
        Bitmap::Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    /// A run of facets that need the same settings: one draw call.
    struct Batch {
        std::shared_ptr<const TextureSheet> sheet;
        bool isSmooth = false;
        BlendMode blendMode = BlendMode::NORMAL;
        Rectangle clip;
        int facetCount = 0;

        bool operator==(const Batch&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Batch> batches;
    /// Four to a facet, in the order of its corners.
    std::vector<std::array<Vertex, 4>> facets;

    /// Empties the list and keeps its memory.
    void reset(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        batches.clear();
        facets.clear();
    }

    bool operator==(const DrawList&) const = default;
};

/// A few rectangles of whole pixels, which may overlap, outside which the two lists of one size give the same picture:
/// round the facets that differ between them, once what both begin and end with is set aside. None when they draw
/// alike.
std::vector<Rectangle> changedAreas(const DrawList& before, const DrawList& after);

/// The whole pixels that each batch may touch, in the order of the batches; empty for one that touches none.
std::vector<Rectangle> pixelsOfBatches(const DrawList& list);

/// The same picture in fewer changes of sheet, smoothing or blending: a batch is drawn straight after the last one
/// that has its settings when no batch between them touches its pixels, and is joined to it when their clips are alike
/// too. A software driver keeps a block of memory for each change of settings until the frame is drawn.
void regroupBatches(const DrawList& list, DrawList& grouped);

}  // namespace platform
