#pragma once

#include "kestrun/Prelude.h"
#include "platform/display/QuadBatch.h"

namespace kestrun {

/// The frame of the kit's dialogs: an orange header over a pale yellow body.
class WindowView : public QuadBatch {
public:
    WindowView(double width, double height);
};

}  // namespace kestrun
