/*
 * Reads the table of a sheet and lays its figures out in one image. Each line becomes an entry,
 * which add refuses if its name or its frames are taken already. drawFigures makes one figure for
 * each entry, and draw pairs the two by index, so it must be given those figures in the same
 * order. An entry may take a whole cell or only a row, a column or a single frame of it.
 */
#include "bake/figures/FigureSheet.h"

#include "bake/picture/PixelOps.h"
#include "game/model/event/Direction.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr int CELLS_IN_A_ROW = 19;
constexpr int DIRECTIONS = game::Direction::ALL.size();
// Cell, name and motion come first, and at least one layer must follow.
constexpr std::size_t FIRST_LAYER_WORD = 3;

/// "84" takes the whole cell, "84:UP" a row of it, "84:2" a column and "84:UP2" one frame.
SheetEntry readEntry(const SourceLine& line) {
    const auto words = line.words();
    if (words.size() <= FIRST_LAYER_WORD) {
        throw ContentError(line.place, "expected \"cell name motion layers...\"");
    }
    const std::size_t colon = words[0].find(':');
    SheetEntry entry{.name = words[1], .cell = line.integer(words[0].substr(0, colon)), .line = line};
    if (entry.cell < 0) {
        throw ContentError(line.place, "{} is no cell", entry.cell);
    }
    std::string frames = colon == std::string::npos ? "" : words[0].substr(colon + 1);
    // The step is cut off first, so that only a direction is left: "UP2" gives step 1 and "UP",
    // while "2" gives step 1 and no direction.
    if (frames.ends_with('1') || frames.ends_with('2')) {
        entry.step = frames.back() - '1';
        frames.pop_back();
    }
    if (!frames.empty()) {
        entry.direction = game::Direction::fromString(frames);
        if (entry.direction == game::Direction::NONE) {
            throw ContentError(line.place, "\"{}\" is no direction", frames);
        }
    }
    return entry;
}

bool overlap(const SheetEntry& one, const SheetEntry& other) {
    // An unset side stands for all directions or both steps, so it meets anything. "84:UP" and
    // "84:2" clash, as both take the second frame of the UP row.
    const auto meet = [](std::optional<int> a, std::optional<int> b) { return !a || !b || a == b; };
    return one.cell == other.cell && meet(one.direction, other.direction) && meet(one.step, other.step);
}

}  // namespace

bool SheetEntry::takes(int frameDirection, int frameStep) const {
    // An unset part falls back on the value asked for and so always agrees.
    return direction.value_or(frameDirection) == frameDirection && step.value_or(frameStep) == frameStep;
}

std::string SheetEntry::facing() const {
    // Indexed by the number of the direction, so the order must follow that of game::Direction.
    constexpr std::array NAMES = {"LEFT", "BACK", "RIGHT", "FRONT"};
    return fmt::format("{}{}", NAMES[direction.value_or(game::Direction::DOWN)], step.value_or(0) + 1);
}

FigureSheet::FigureSheet(Sources& sources, std::string folder, int margin)
    : _sources(sources), _folder(std::move(folder)), _margin(margin) {
    for (const SourceLine& line : sources.lines(_folder + "/sheet.txt")) {
        if (!line.words().empty()) {
            add(readEntry(line));
        }
    }
}

void FigureSheet::add(SheetEntry entry) {
    for (const SheetEntry& earlier : _entries) {
        if (earlier.name == entry.name || overlap(earlier, entry)) {
            throw ContentError(entry.line.place, "\"{}\" at line {} already has this name or these frames",
                               earlier.name, earlier.line.place.line);
        }
    }
    _entries.push_back(std::move(entry));
}

const SheetEntry* FigureSheet::find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &SheetEntry::name);
    return found == _entries.end() ? nullptr : &*found;
}

std::vector<Figure> FigureSheet::drawFigures() const {
    // Needed only while the figures are built, as each layer holds its own bitmap.
    const Drawings drawings(_sources, _folder);
    std::vector<Figure> figures;
    for (const SheetEntry& entry : _entries) {
        // readEntry has made sure that there are more than three words, so the motion and a layer
        // are there.
        const auto words = entry.line.words();
        figures.emplace_back(drawings, words[FIRST_LAYER_WORD - 1], std::span(words).subspan(FIRST_LAYER_WORD),
                             entry.line);
    }
    return figures;
}

Bitmap FigureSheet::draw(const std::vector<Figure>& figures) const {
    int lastCell = 0;
    for (const SheetEntry& entry : _entries) {
        lastCell = std::max(lastCell, entry.cell);
    }
    // The margin lies on both sides of a frame, so neighbours are two margins apart.
    const int pitch = DRAWN_SIDE * PIXELS_PER_UNIT + 2 * _margin;
    // High enough for the highest cell in use: cell 40 needs 40 / 19 + 1 = 3 rows of cells. An
    // empty table still gives one.
    Bitmap sheet(CELLS_IN_A_ROW * Figure::STEPS * pitch, (lastCell / CELLS_IN_A_ROW + 1) * DIRECTIONS * pitch);

    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const SheetEntry& entry = _entries[index];
        for (const int direction : game::Direction::ALL) {
            for (int step = 0; step < Figure::STEPS; ++step) {
                if (!entry.takes(direction, step)) continue;
                // A figure confined to one row faces the front there, and one confined to a column stands still.
                const Bitmap frame =
                    figures[index].frame(entry.direction ? game::Direction::DOWN : direction, entry.step ? 0 : step);
                // Cell 40 is the third in the third row of cells. Its second step falls in column
                // 2 * 2 + 1 = 5, and its frames start at row 2 * 4 = 8, with the direction's
                // number added.
                const int column = entry.cell % CELLS_IN_A_ROW * Figure::STEPS + step;
                const int row = entry.cell / CELLS_IN_A_ROW * DIRECTIONS + direction;
                sheet.draw(zoomed(frame, PIXELS_PER_UNIT), column * pitch + _margin, row * pitch + _margin);
            }
        }
    }
    return sheet;
}

}  // namespace bake
