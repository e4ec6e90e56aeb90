/*
 * Composes a figure from its layers and gives its picture for a direction and a step. The
 * constructor reads the motion and ties each drawing to a family by the prefix of its name, which
 * settles its rows and its habit. For a frame, the direction picks the view, the layers are placed
 * and stacked in their order, the second step shifts or mirrors rows of the result, and LEFT
 * mirrors the whole.
 */
#include "bake/figures/Figure.h"

#include "bake/picture/PixelOps.h"
#include "game/model/event/Direction.h"

#include <algorithm>
#include <array>

namespace bake {

/// Where the drawings whose names begin with the prefix go in the cell.
struct Figure::Family {
    enum Habit {
        PLAIN,
        /// Takes the place of the rows that it covers.
        REPLACES,
        /// In the right edge rather than the left.
        HELD,
        /// Hidden by the body unless seen from the back.
        ON_THE_BACK,
    };

    std::string_view prefix;
    /// The drawing's first row, or with `endsThere` its last one.
    int row;
    bool endsThere = false;
    Habit habit = PLAIN;
};

// The first matching prefix wins. The empty one matches every name, so it must stay last, and the
// search always finds a family. The table is static because layers keep pointers into it.
const Figure::Family& Figure::familyOf(const std::string& drawingName) {
    static constexpr std::array<Family, 9> FAMILIES = {{
        {"hair.", 0},
        {"trim.", 0},
        {"hat.", 0, false, Family::REPLACES},
        {"face.", 3},
        {"wings.", 5, false, Family::ON_THE_BACK},
        {"body.", 7},
        {"hold.", 10, true, Family::HELD},
        {"shield.", 10, true},
        {"", DRAWN_SIDE - 1, true},
    }};
    return *std::ranges::find_if(FAMILIES,
                                 [&](const Family& family) { return drawingName.starts_with(family.prefix); });
}

Figure::Figure(const Drawings& drawings, const std::string& motion, std::span<const std::string> layers,
               const SourceLine& line) {
    readMotion(motion, line);
    for (const std::string& name : layers) {
        Bitmap drawing = drawings.get(name, line);
        const int width = drawing.width();
        // Up to 12 pixels is a single view of any width; beyond that only 24, 36 and 72 pass.
        if (width > DRAWN_SIDE && width != 2 * DRAWN_SIDE && width != 3 * DRAWN_SIDE && width != 6 * DRAWN_SIDE) {
            throw ContentError(line.place, "\"{}\" should hold 1, 2, 3 or 6 views of {} pixels", name, DRAWN_SIDE);
        }
        _layers.push_back({&familyOf(name), std::move(drawing)});
    }
}

void Figure::readMotion(const std::string& motion, const SourceLine& line) {
    constexpr int WAIST_ROW = 9;
    constexpr int FEET_ROW = 10;
    if (motion.starts_with("dip")) {
        // "dip" sinks down to row 9, "dip7" to row 7.
        _dipRow = motion == "dip" ? WAIST_ROW : line.integer(motion.substr(3));
    } else if (motion == "swim") {
        _dipRow = WAIST_ROW;
        _mirrorRow = FEET_ROW;
    } else if (motion == "flicker") {
        // Mirroring from row 0 on turns the whole picture round in the second step.
        _mirrorRow = 0;
    } else if (motion == "float") {
        _floats = true;
    } else if (motion != "still") {
        throw ContentError(line.place, "there is no motion \"{}\"", motion);
    }
}

Bitmap Figure::frame(int direction, int step) const {
    const View view = direction == game::Direction::DOWN ? View::FRONT
                      : direction == game::Direction::UP ? View::BACK
                                                         : View::SIDE;
    const Bitmap picture = step == 0 ? stacked(view, step) : moved(stacked(view, step));
    // Side views face right as drawn.
    return direction == game::Direction::LEFT ? mirrored(picture) : picture;
}

Bitmap Figure::placed(const Layer& layer, View view, int step) {
    const Family& family = *layer.family;
    const Bitmap& drawing = layer.drawing;
    // A shield 4 rows high that ends on row 10 starts at 10 + 1 - 4 = 7.
    const int top = family.endsThere ? family.row + 1 - drawing.height() : family.row;

    if (drawing.width() > DRAWN_SIDE) {
        // A drawing of two views has nothing to show from the back: the window then lies beyond it.
        constexpr int VIEWS = 3;
        const bool hasOwnStep = drawing.width() > VIEWS * DRAWN_SIDE;
        // Views lie side by side as front, side, back, and six of them repeat that order for the
        // second step. The side view in step 1 is slot 1 + 3 = 4, from column 48 on.
        const int slot = static_cast<int>(view) + (hasOwnStep ? step * VIEWS : 0);
        return windowed(drawing, slot * DRAWN_SIDE, -top, DRAWN_SIDE, DRAWN_SIDE);
    }
    const int left = family.habit == Family::HELD ? DRAWN_SIDE - drawing.width() : 0;
    const Bitmap picture = windowed(drawing, -left, -top, DRAWN_SIDE, DRAWN_SIDE);
    // A single view is drawn from the front, so from the back it changes sides: what is held in
    // the right edge moves to the left one.
    return view == View::BACK ? mirrored(picture) : picture;
}

Bitmap Figure::stacked(View view, int step) const {
    Bitmap body(DRAWN_SIDE, DRAWN_SIDE);
    Bitmap wings(DRAWN_SIDE, DRAWN_SIDE);
    for (const Layer& layer : _layers) {
        if (layer.family->habit == Family::REPLACES) {
            // Clears only what lies below it so far: a hat of 4 rows wipes rows 0 to 3 of the hair
            // listed before it, while hair listed after it would still show.
            body.fillRect({0, 0, DRAWN_SIDE, static_cast<double>(layer.drawing.height())}, 0);
        }
        (layer.family->habit == Family::ON_THE_BACK ? wings : body).draw(placed(layer, view, step), 0, 0);
    }
    return view == View::BACK ? laidOver(body, wings) : laidOver(wings, body);
}

Bitmap Figure::moved(const Bitmap& rest) const {
    Bitmap result(DRAWN_SIDE, DRAWN_SIDE);
    for (int y = 0; y < DRAWN_SIDE; ++y) {
        const bool sinks = _dipRow > 0 && y <= _dipRow;
        // Rows are fetched from where they stood. Floating lifts the picture by one row and loses
        // the top one. A dip to row 9 lowers rows 0 to 8 by one, and the old row 9 disappears
        // under row 8. A dip row of 0 means no dip.
        const int sourceY = _floats ? y + 1 : sinks ? y - 1 : y;
        for (int x = 0; x < DRAWN_SIDE; ++x) {
            result.setPixel(x, y, rest.pixel(y >= _mirrorRow ? DRAWN_SIDE - 1 - x : x, sourceY));
        }
    }
    return result;
}

}  // namespace bake
