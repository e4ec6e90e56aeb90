#pragma once

#include <string>
#include <vector>

#include "platform/display/geometry/Rectangle.h"

namespace platform {

class Stage;
class TextField;

struct VisibleText {
    std::string text;
    /// The part of its lines that lies on the stage and is not clipped away, in logical units.
    Rectangle rect;
    /// Valid until the end of the frame.
    TextField* field = nullptr;
};

/// The texts that would be drawn, from the lowest up; one may lie under another object. Like drawing them, this reports
/// their defects.
std::vector<VisibleText> findVisibleTexts(const Stage& stage);

}  // namespace platform
