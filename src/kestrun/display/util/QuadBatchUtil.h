/*
 * Appends a list of quads or of images to a batch one element at a time, in list order, so an
 * empty list leaves the batch as it was.
 */
#pragma once

#include <vector>

#include "kestrun/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"

namespace kestrun {

struct QuadBatchUtil {
    QuadBatchUtil() = delete;

    static void addQuads(QuadBatch* batch, const std::vector<Ref<Quad>>& quads) {
        for (const auto& quad : quads) batch->addQuad(quad);
    }
    static void addImages(QuadBatch* batch, const std::vector<Ref<Image>>& images) {
        for (const auto& image : images) batch->addImage(image);
    }
};

}  // namespace kestrun
