#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "platform/display/SlicedImage.h"

namespace game {

// Starts of layout chains, for the pieces that every screen has.

/// Blue goes back, yellow confirms, grey is neutral. The small grey one is for buttons lower than 22.
enum class ButtonFace { BLUE, YELLOW, GRAY, SMALL_GRAY, DARK };

TexturePtr textureOf(ButtonFace face);

/// A nine-slice of an atlas, at a size.
DisplayObjectInitializer<Scale9Image> $slice(TexturePtr texture, double width, double height);
DisplayObjectInitializer<Scale9Image> $window(double width, double height);
DisplayObjectInitializer<Scale9Image> $face(ButtonFace face, double width, double height);
DisplayObjectInitializer<Quad> $quad(double width, double height, std::uint32_t color);
/// From the top colour down to the bottom one.
DisplayObjectInitializer<Quad> $gradation(double width, double height, std::uint32_t top, std::uint32_t bottom);
/// Clear at the top and dark at the bottom, for texts over a bright picture. It takes no touches.
DisplayObjectInitializer<Quad> $shade(double width, double height, double alpha);
/// An invisible quad: it widens a button's touch area or, made untouchable, only its bounds.
DisplayObjectInitializer<Quad> $area(double width, double height);
/// A square, untouchable picture.
DisplayObjectInitializer<Image> $icon(TexturePtr texture, double size);
/// `$label` in the font of gauges and counters.
TextFieldBuilder $number(LabelText text, double width, double height, double fontSize);

/// Centres objects side by side within a width, with their tops at `y`.
void layOutRow(const std::vector<DisplayObject*>& objects, double width, double y, double gap);

}  // namespace game
