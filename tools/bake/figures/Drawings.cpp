/*
 * Opens the *.px files of a folder and derives bitmaps from them by reference. The constructor
 * refuses a name that is drawn twice, so the search in get can stop at the first file that has it.
 */
#include "bake/figures/Drawings.h"

namespace bake {

Drawings::Drawings(Sources& sources, const std::string& folder) : _library(sources) {
    std::set<std::string> names;
    for (const std::string& path : sources.list(folder, ".px")) {
        _files.push_back(&_library.file(path));
        for (const PixelArt& art : _files.back()->pictures()) {
            if (!names.insert(art.name).second) {
                throw ContentError(art.place, "another file of {} already draws \"{}\"", folder, art.name);
            }
        }
    }
}

Bitmap Drawings::get(const std::string& reference, const SourceLine& line) const {
    const std::size_t slash = reference.find('/');
    // "slime/gG>rR" becomes the recipe slime, recolour, gG>rR, cut at the first slash. Without a
    // slash the name stands alone.
    std::vector<std::string> recipe = {reference.substr(0, slash)};
    if (slash != std::string::npos) {
        recipe.insert(recipe.end(), {"recolour", reference.substr(slash + 1)});
    }
    for (const PixelFile* file : _files) {
        if (file->find(recipe.front())) {
            return file->derive(recipe, line);
        }
    }
    throw ContentError(line.place, "there is no drawing \"{}\"", recipe.front());
}

}  // namespace bake
