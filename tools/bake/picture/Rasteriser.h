#pragma once

#include "bake/core/ContentError.h"
#include "platform/display/texture/Bitmap.h"

#include <string_view>

namespace bake {

/// Draws a self-contained SVG document stretched over that many pixels. Errors are reported at `place`.
Bitmap rasteriseSvg(std::string_view document, int width, int height, const Place& place);

}  // namespace bake
