/*
 * Collects pictures from pixel and SVG files as entries that hold a place and a function to draw
 * with. Adding a file reads its list of pictures, while rendering waits for draw or drawAll and is
 * repeated on each call.
 */
#include "bake/picture/PictureFolder.h"

namespace bake {

void PictureFolder::addFile(const std::string& path) {
    if (path.ends_with(".px")) {
        for (const PixelArt& art : _pixels.file(path).pictures()) {
            add(art.name, {art.place, [&art] { return art.baked(); }});
        }
    } else {
        // The drawing functions keep references to this file, and a std::list does not move its
        // elements as more are added.
        const SvgFile& svg = _svgFiles.emplace_back(_sources, _pixels, path);
        for (const SvgFile::Frame& frame : svg.frames()) {
            add(frame.name, {frame.place, [&svg, &frame] { return svg.render(frame); }});
        }
    }
}

void PictureFolder::addFolder(const std::string& folder) {
    for (const std::string& path : _sources.list(folder)) {
        if (isPictureFile(path) && !stemOf(path).starts_with('_')) {
            addFile(path);
        }
    }
}

void PictureFolder::add(const std::string& name, Entry entry) {
    // Comes before the duplicate check, so several files may use the same name for their private
    // parts.
    if (name.starts_with('_')) {
        return;
    }
    if (contains(name)) {
        const Place& earlier = placeOf(name);
        throw ContentError(entry.place, "\"{}\" is already drawn at {}:{}", name, earlier.file, earlier.line);
    }
    _entries.emplace(name, std::move(entry));
    // The map sorts by name, so the order of adding is kept separately for names and drawAll.
    _names.push_back(name);
}

Picture PictureFolder::draw(const std::string& name, const Place& namedAt) const {
    if (!contains(name)) {
        throw ContentError(namedAt, "there is no picture \"{}\"", name);
    }
    return _entries.at(name).draw();
}

std::vector<Picture> PictureFolder::drawAll() const {
    std::vector<Picture> pictures;
    for (const std::string& name : _names) {
        pictures.push_back(_entries.at(name).draw());
    }
    return pictures;
}

}  // namespace bake
