#pragma once

#include "game/view/ui/Pieces.h"

namespace game {

// The parts of windows that read like a table: names, values and the bands between them.

inline constexpr double CELL_HEIGHT = 18;

/// One line of white text in the middle of a row, which shrinks to fit.
TextFieldBuilder $cell(LabelText text, double x, double y, double width, double fontSize);
/// The name beside such a value.
TextFieldBuilder $cellLabel(LabelText text, double x, double y, double width, double fontSize);
/// A name that the player has typed: white, from the top left, in the device font.
TextFieldBuilder $typedName(const std::string& name, double width, double height, double fontSize);
/// A dark strip from trim to trim of a window that wide.
DisplayObjectInitializer<Quad> $strip(double windowWidth, double y, double height);

}  // namespace game
