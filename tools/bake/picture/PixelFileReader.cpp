/*
 * Reads a pixel file statement by statement, with one cursor shared by all the methods. Palette
 * blocks and grids take the lines after their header, so the main loop goes on behind them.
 * Pictures gather in the PixelFile, which is also what later recipes look names up in: a recipe
 * can only refer to pictures above it or in files already used.
 */
#include "bake/picture/PixelFileReader.h"

#include "bake/picture/PixelRecipe.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace bake {
namespace {

int readSide(const SourceLine& line, std::string_view word) {
    const int side = line.integer(word);
    if (side < 1 || side > Bitmap::MAX_SIDE) {
        throw ContentError(line.place, "{} is no size", side);
    }
    return side;
}

}  // namespace

PixelFileReader::PixelFileReader(PixelLibrary& library, Palette palette, std::vector<SourceLine> lines)
    : _library(library), _lines(std::move(lines)) {
    _file._palette = std::move(palette);
}

// Callable on an expiring reader only, as it moves the finished file out.
PixelFile PixelFileReader::read() && {
    while (_next < _lines.size()) {
        readStatement(_lines[_next++]);
    }
    return std::move(_file);
}

void PixelFileReader::readStatement(const SourceLine& line) {
    const auto words = line.words();
    if (words.empty()) {
        return;
    }
    const std::string& first = words.front();
    // The order of the tests matters. A derived picture is recognised first, and "use" and "zoom"
    // come before the size test, which only looks for an "x" in the second word and would also
    // match "use hat.px".
    if (words.size() > 2 && words[1] == "=") {
        add(line, first, _file.derive(std::span(words).subspan(2), line));
    } else if (first == "palette" && words.size() == 1) {
        readPalette();
    } else if (first == "use" && words.size() == 2) {
        _file._used.push_back(&_library.file(resolvePath(line.place.file, words[1]), line.place));
    } else if (first == "zoom" && (words.size() == 2 || (words.size() == 3 && words[2] == "smooth"))) {
        // Holds for the pictures that follow, until the next zoom. Without "smooth" the statement
        // also turns smoothing off again.
        _zoom = readSide(line, words[1]);
        _isSmooth = words.size() == 3;
    } else if (words.size() >= 2 && words[1].find('x') != std::string::npos) {
        // Words after the size form a recipe that is applied to the finished grid.
        add(line, first, PixelRecipe(_file, std::span(words).subspan(2), line).applyTo(readGrid(line, words[1])));
    } else {
        throw ContentError(line.place, "expected \"name WxH\" or \"name = ...\"; has the grid above a row too many?");
    }
}

void PixelFileReader::readPalette() {
    // Stops at a blank line without consuming it; readStatement then skips it.
    while (_next < _lines.size() && !_lines[_next].words().empty()) {
        _file._palette.define(_lines[_next++]);
    }
}

// Takes exactly as many lines as the size has rows, so "16x8" reads 8. Too few are reported at the
// header, a wrong width at the row itself.
Bitmap PixelFileReader::readGrid(const SourceLine& header, std::string_view size) {
    const std::size_t times = size.find('x');
    Bitmap bitmap(readSide(header, size.substr(0, times)), readSide(header, size.substr(times + 1)));
    for (int y = 0; y < bitmap.height(); ++y) {
        if (_next == _lines.size() || _lines[_next].words().empty()) {
            throw ContentError(header.place, "the grid has {} rows instead of {}", y, bitmap.height());
        }
        const SourceLine& line = _lines[_next++];
        // Words are joined, so spaces may group the pixels of a row: "ab cd" is four pixels wide.
        const std::string row = fmt::format("{}", fmt::join(line.words(), ""));
        if (std::ssize(row) != bitmap.width()) {
            throw ContentError(line.place, "the row has {} pixels instead of {}", row.size(), bitmap.width());
        }
        for (int x = 0; x < bitmap.width(); ++x) {
            bitmap.setPixel(x, y, _file._palette.colour(row[x], line.place));
        }
    }
    return bitmap;
}

void PixelFileReader::add(const SourceLine& line, const std::string& name, Bitmap bitmap) {
    // Only this file's own pictures count; a name from a used file may be drawn again and then
    // hides it.
    if (const auto earlier = std::ranges::find(_file._pictures, name, &PixelArt::name);
        earlier != _file._pictures.end()) {
        throw ContentError(line.place, "\"{}\" is already drawn at line {}", name, earlier->place.line);
    }
    _file._pictures.push_back({name, std::move(bitmap), line.place, _zoom, _isSmooth});
}

}  // namespace bake
