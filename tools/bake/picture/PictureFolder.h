#pragma once

#include "bake/picture/SvgFile.h"

#include <functional>
#include <list>

namespace bake {

/// The pictures of *.px and *.svg files under one set of names, each drawn only when it is asked for.
/// A name that starts with "_" is a part of other pictures and is left out.
class PictureFolder {
public:
    explicit PictureFolder(Sources& sources) : _sources(sources), _pixels(sources) {}

    /// A name that is already there is a ContentError.
    void addFile(const std::string& path);
    void addFolder(const std::string& folder);

    bool contains(const std::string& name) const { return _entries.contains(name); }
    /// In the order of the files.
    const std::vector<std::string>& names() const { return _names; }
    const Place& placeOf(const std::string& name) const { return _entries.at(name).place; }

    /// Throws a ContentError at `namedAt` when there is no such picture.
    Picture draw(const std::string& name, const Place& namedAt) const;
    std::vector<Picture> drawAll() const;

    static bool isPictureFile(const std::string& path) { return path.ends_with(".px") || path.ends_with(".svg"); }

private:
    struct Entry {
        Place place;
        std::function<Picture()> draw;
    };

    void add(const std::string& name, Entry entry);

    Sources& _sources;
    PixelLibrary _pixels;
    std::list<SvgFile> _svgFiles;
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _names;
};

}  // namespace bake
