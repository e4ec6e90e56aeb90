#pragma once

#include "bake/picture/Picture.h"

#include <cstdint>
#include <vector>

namespace bake {

/// A PNG of the pictures in their order, each enlarged `zoom` times above its name.
std::vector<std::uint8_t> contactSheet(const std::vector<Picture>& pictures, int zoom = 1);

}  // namespace bake
