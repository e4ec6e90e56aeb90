#pragma once

#include "bake/picture/PixelLibrary.h"

namespace bake {

/// The right side of "name = base operation ...": a picture and what is done to it, from left to right.
class PixelRecipe {
public:
    PixelRecipe(const PixelFile& file, std::span<const std::string> words, const SourceLine& line)
        : _file(file), _words(words), _line(line) {}

    Bitmap evaluate() { return applyTo(nextPicture()); }
    /// For words that are all operations.
    Bitmap applyTo(Bitmap picture);

private:
    Bitmap apply(const std::string& operation, const Bitmap& picture);
    Bitmap layer(const Bitmap& picture, bool onTop);
    Bitmap rim(const Bitmap& picture);
    Bitmap crop(const Bitmap& picture);
    Bitmap shift(const Bitmap& picture);

    const std::string& nextWord();
    int nextInteger() { return _line.integer(nextWord()); }
    const Bitmap& nextPicture() { return _file.get(nextWord(), _line.place).bitmap; }
    std::uint32_t colour(char letter) const { return _file.palette().colour(letter, _line.place); }

    const PixelFile& _file;
    std::span<const std::string> _words;
    const SourceLine& _line;
};

}  // namespace bake
