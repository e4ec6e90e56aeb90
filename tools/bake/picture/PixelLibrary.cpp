/*
 * Loads pixel files on demand, keeps each one by its path, and finds pictures in them by name.
 * Reading a file can come back here through its "use" lines, so the library and the reader call
 * each other recursively.
 */
#include "bake/picture/PixelLibrary.h"

#include "bake/picture/PixelFileReader.h"
#include "bake/picture/PixelOps.h"
#include "bake/picture/PixelRecipe.h"

#include <algorithm>

namespace bake {

Picture PixelArt::baked() const {
    return {name, zoomed(bitmap, zoom), place, !isSmooth};
}

// Own pictures come first, then the used files in the order of their "use" lines, each searched
// with everything it uses in turn.
const PixelArt* PixelFile::find(const std::string& name) const {
    if (const auto own = std::ranges::find(_pictures, name, &PixelArt::name); own != _pictures.end()) {
        return &*own;
    }
    for (const PixelFile* used : _used) {
        if (const PixelArt* art = used->find(name)) {
            return art;
        }
    }
    return nullptr;
}

const PixelArt& PixelFile::get(const std::string& name, const Place& namedAt) const {
    const PixelArt* art = find(name);
    if (!art) {
        throw ContentError(namedAt, "there is no picture \"{}\"", name);
    }
    return *art;
}

Bitmap PixelFile::derive(std::span<const std::string> recipe, const SourceLine& line) const {
    return PixelRecipe(*this, recipe, line).evaluate();
}

const PixelFile& PixelLibrary::file(const std::string& path, const Place& namedAt) {
    if (!_files.contains(path)) {
        // A path stays in this set while its file is read. If a uses b and b uses a, the second
        // request for a finds it here and throws instead of recursing forever.
        if (!_beingRead.insert(path).second) {
            throw ContentError(namedAt, "{} ends up using itself", path);
        }
        // Each file starts from a fresh shared palette, so its own colour definitions do not reach
        // the files that use it.
        _files[path] = PixelFileReader(*this, Palette::shared(_sources), _sources.lines(path, namedAt)).read();
        _beingRead.erase(path);
    }
    return _files.at(path);
}

const PixelArt& PixelLibrary::resolve(const std::string& reference, const Place& namedAt) {
    const std::size_t hash = reference.find('#');
    if (hash == std::string::npos) {
        throw ContentError(namedAt, "\"{}\" should read file.px#picture", reference);
    }
    // Splits at the first "#": "hat.px#red" asks the file hat.px for red, with the path resolved
    // from the file that names it.
    return file(resolvePath(namedAt.file, reference.substr(0, hash)), namedAt).get(reference.substr(hash + 1), namedAt);
}

}  // namespace bake
