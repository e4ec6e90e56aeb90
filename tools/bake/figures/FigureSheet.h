#pragma once

#include "bake/figures/Figure.h"

#include <optional>

namespace bake {

/// A line of a sheet's table: a figure, and the frames of a cell that it takes.
struct SheetEntry {
    std::string name;
    /// The image index by which jobs and events ask for it.
    int cell = 0;
    /// Set when it takes only that row, or that column, of its cell. An event that shows it must then keep to it.
    std::optional<int> direction;
    std::optional<int> step;
    SourceLine line;

    bool takes(int frameDirection, int frameStep) const;
    /// How an event file asks for its first frame, such as "FRONT1" or "LEFT2".
    std::string facing() const;
};

/// The creature sheet or the object sheet: cells of two steps across and four directions down.
class FigureSheet {
public:
    static FigureSheet creatures(Sources& sources) { return {sources, "art/creatures", 1}; }
    static FigureSheet objects(Sources& sources) { return {sources, "art/objects", 0}; }

    const std::vector<SheetEntry>& entries() const { return _entries; }
    /// Null when the sheet has no figure of that name.
    const SheetEntry* find(std::string_view name) const;

    /// In the order of the entries.
    std::vector<Figure> drawFigures() const;
    /// The image as the game loads it.
    Bitmap draw(const std::vector<Figure>& figures) const;

private:
    /// `margin` is the pixels left free around each frame.
    FigureSheet(Sources& sources, std::string folder, int margin);
    void add(SheetEntry entry);

    Sources& _sources;
    std::string _folder;
    int _margin;
    std::vector<SheetEntry> _entries;
};

}  // namespace bake
