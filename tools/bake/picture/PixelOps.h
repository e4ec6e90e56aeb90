#pragma once

#include "bake/Prelude.h"
#include "platform/display/texture/Bitmap.h"

#include <cstdint>
#include <map>

namespace bake {

/// Left and right exchanged.
Bitmap mirrored(const Bitmap& source);
/// Top and bottom exchanged.
Bitmap flipped(const Bitmap& source);
/// A quarter turn clockwise.
Bitmap turned(const Bitmap& source);
/// Each pixel repeated `factor` times in both directions.
Bitmap zoomed(const Bitmap& source, int factor);
/// All replacements happen at once, so two colours can be exchanged.
Bitmap recoloured(Bitmap source, const std::map<std::uint32_t, std::uint32_t>& replacements);
/// The transparent pixels beside, above and below the drawn ones get the colour. The size stays.
Bitmap outlined(const Bitmap& source, std::uint32_t argb);
/// One picture in front of another, corner on corner. The size is that of the lower one.
Bitmap laidOver(Bitmap below, const Bitmap& above);
/// A window on the source, which may reach beyond it; it is transparent there.
Bitmap windowed(const Bitmap& source, int x, int y, int width, int height);

}  // namespace bake
