#pragma once

#include "kestrun/Prelude.h"
#include "platform/display/QuadBatch.h"

namespace kestrun {

/// The bordered yellow face of the buttons in the kit's own dialogs; at least 8 units a side.
class WobbixButtonBackground : public QuadBatch {
public:
    static constexpr int BOADER_SIZE = 2;
    static constexpr std::uint32_t OUT_BOADER_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t IN_BOADER_COLOR = 0x666666;

    WobbixButtonBackground(int width, int height);
};

}  // namespace kestrun
