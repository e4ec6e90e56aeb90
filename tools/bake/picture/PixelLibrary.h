#pragma once

#include "bake/core/Sources.h"
#include "bake/picture/Palette.h"
#include "bake/picture/Picture.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// A picture of a *.px file, one pixel a letter.
struct PixelArt {
    std::string name;
    Bitmap bitmap;
    Place place;
    /// Set by the file's `zoom` line: baked pixels to a letter, and whether the game may smooth them.
    int zoom = PIXELS_PER_UNIT;
    bool isSmooth = false;

    Picture baked() const;
};

/// The pictures of one *.px file. docs/content.md describes the format.
class PixelFile {
public:
    /// Those that the file itself defines, in its order.
    const std::vector<PixelArt>& pictures() const { return _pictures; }

    /// Also finds the pictures of the files that this one uses.
    const PixelArt* find(const std::string& name) const;
    /// Throws a ContentError at `namedAt` when there is no such picture.
    const PixelArt& get(const std::string& name, const Place& namedAt) const;

    /// Evaluates words such as "hero recolour b>r mirror" with this file's pictures and colours.
    Bitmap derive(std::span<const std::string> recipe, const SourceLine& line) const;

    const Palette& palette() const { return _palette; }

private:
    friend class PixelFileReader;

    std::vector<PixelArt> _pictures;
    std::vector<const PixelFile*> _used;
    Palette _palette;
};

/// Reads *.px files for one job, each once.
class PixelLibrary {
public:
    explicit PixelLibrary(Sources& sources) : _sources(sources) {}

    const PixelFile& file(const std::string& path, const Place& namedAt = {});

    /// The picture that "icons.px#key" names, written at `namedAt`; see resolvePath.
    const PixelArt& resolve(const std::string& reference, const Place& namedAt);

private:
    Sources& _sources;
    std::map<std::string, PixelFile> _files;
    std::set<std::string> _beingRead;
};

}  // namespace bake
