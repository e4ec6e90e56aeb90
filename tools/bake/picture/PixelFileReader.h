/*
 * Holds the state of one pass over a pixel file: the lines, a cursor, the current zoom and the
 * file being built.
 */
#pragma once

#include "bake/picture/PixelLibrary.h"

namespace bake {

/// Parses the lines of one *.px file.
class PixelFileReader {
public:
    PixelFileReader(PixelLibrary& library, Palette palette, std::vector<SourceLine> lines);

    PixelFile read() &&;

private:
    void readStatement(const SourceLine& line);
    void readPalette();
    Bitmap readGrid(const SourceLine& header, std::string_view size);
    void add(const SourceLine& line, const std::string& name, Bitmap bitmap);

    PixelLibrary& _library;
    std::vector<SourceLine> _lines;
    // The first line that no statement has consumed yet.
    std::size_t _next = 0;
    int _zoom = PIXELS_PER_UNIT;
    bool _isSmooth = false;
    // Filled as the lines are read, and given away by read().
    PixelFile _file;
};

}  // namespace bake
