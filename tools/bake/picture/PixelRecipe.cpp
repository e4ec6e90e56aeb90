/*
 * Runs a recipe by eating its words from the front. The loop takes one word as the operation, and
 * that operation takes its own operands from the same list, so each must consume exactly what it
 * needs or the next operand would be read as an operation. Pictures and colours are looked up in
 * the file, and errors are reported at the recipe's line.
 */
#include "bake/picture/PixelRecipe.h"

#include "bake/picture/PixelOps.h"

namespace bake {

Bitmap PixelRecipe::applyTo(Bitmap picture) {
    while (!_words.empty()) {
        picture = apply(nextWord(), picture);
    }
    return picture;
}

Bitmap PixelRecipe::apply(const std::string& operation, const Bitmap& picture) {
    if (operation == "mirror") return mirrored(picture);
    if (operation == "flip") return flipped(picture);
    if (operation == "turn") return turned(picture);
    if (operation == "scale") return zoomed(picture, nextInteger());
    if (operation == "outline") return outlined(picture, colour(nextWord().front()));
    if (operation == "rim") return rim(picture);
    if (operation == "recolour") return recoloured(picture, _file.palette().replacements(nextWord(), _line.place));
    if (operation == "overlay") return layer(picture, true);
    if (operation == "underlay") return layer(picture, false);
    if (operation == "crop") return crop(picture);
    if (operation == "shift") return shift(picture);
    throw ContentError(_line.place, "there is no operation \"{}\"", operation);
}

Bitmap PixelRecipe::layer(const Bitmap& picture, bool onTop) {
    const Bitmap& other = nextPicture();
    // The position is optional: a next word of only digits and minus signs starts one, and then
    // both numbers must follow. Any other word is left for the main loop.
    const bool hasPosition = !_words.empty() && _words.front().find_first_not_of("-0123456789") == std::string::npos;
    const int x = hasPosition ? nextInteger() : 0;
    const int y = hasPosition ? nextInteger() : 0;
    // A window's origin is a point of the source, hence the minus: at x = 3 the window starts at
    // column -3, so the other picture's column 0 lands in column 3.
    const Bitmap placed = windowed(other, -x, -y, picture.width(), picture.height());

    Bitmap result = onTop ? picture : placed;
    result.draw(onTop ? placed : picture, 0, 0);
    return result;
}

Bitmap PixelRecipe::rim(const Bitmap& picture) {
    // The window adds a transparent pixel on each side, so 8 x 8 becomes 10 x 10 and the outline
    // has room even where the drawing touches the edge.
    return outlined(windowed(picture, -1, -1, picture.width() + 2, picture.height() + 2), colour(nextWord().front()));
}

Bitmap PixelRecipe::crop(const Bitmap& picture) {
    // Named one by one, because C++ leaves the order in which arguments are evaluated open.
    const int x = nextInteger();
    const int y = nextInteger();
    const int width = nextInteger();
    return windowed(picture, x, y, width, nextInteger());
}

Bitmap PixelRecipe::shift(const Bitmap& picture) {
    const int right = nextInteger();
    const int down = nextInteger();
    return windowed(picture, -right, -down, picture.width(), picture.height());
}

const std::string& PixelRecipe::nextWord() {
    if (_words.empty()) {
        throw ContentError(_line.place, "the line ends too early");
    }
    const std::string& word = _words.front();
    _words = _words.subspan(1);
    return word;
}

}  // namespace bake
