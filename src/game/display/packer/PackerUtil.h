#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/texture/Bitmap.h"

namespace game {

/// Tools for preparing what goes into a packed sheet, and for looking at it.
struct PackerUtil {
    PackerUtil() = delete;

    /// The source, scaled, in the corner of a transparent picture. It is shrunk by at most `step` at a time, so that
    /// no pixel of it is skipped.
    static Bitmap renderToBitmapData(Bitmap source, int width, int height, double scale = 1, double step = 0.5);
    /// Repeats the outermost rows and columns into a border; its corners stay transparent.
    static Bitmap padBitmapBorder(const Bitmap& source, int border);

    /// A small cross that marks its origin.
    static Ref<Sprite> createOriginIcon();
    /// With its pivot at its centre.
    static Ref<Quad> fillRect(double width, double height, std::uint32_t color);
};

}  // namespace game
