#pragma once

#include "game/view/ui/Pieces.h"
#include "kestrun/display/button/SpriteButtonES.h"

namespace game {

class ItemInfo;

/// A box, or something that a box holds, in a list of two columns: an icon, a name, and a note under that.
class TreasureTile : public SpriteButtonES {
public:
    static constexpr double WIDTH = 145;
    static constexpr double TEXT_X = 36;
    static constexpr double NOTE_Y = 23;
    /// Where the time stands, after its icon.
    static constexpr double TIME_X = TEXT_X + 13;

    static Point positionOf(int place, double top) {
        const int row = place / 2;
        return {10.0 + 155 * (place % 2), top + 50 * row};
    }

    explicit TreasureTile(const ItemInfo* item, ButtonFace face = ButtonFace::GRAY);

    /// As wide as its text.
    /// As wide as its text unless given a width.
    Ref<TextField> addNote(const std::string& text, double x = TEXT_X, double width = 0);

    Ref<TextField> tfName;
    /// In the list of boxes: the clock of the lower row, the time or state, and the creatures needed or the work
    /// under way. Null where the box's state has none.
    Ref<Image> icon_time;
    Ref<TextField> tfTime;
    Ref<TextField> tfHitogataNum;
};

}  // namespace game
