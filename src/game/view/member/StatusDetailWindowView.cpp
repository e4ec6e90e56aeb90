/*
 * Lays out the fixed header and the parameter rows with mostly empty texts and keeps the fields
 * public, so that whoever uses the block fills, moves or hides them afterwards.
 */
#include "game/view/member/StatusDetailWindowView.h"

#include "game/view/ui/Cells.h"

namespace game {

StatusDetailWindowView::StatusDetailWindowView() {
    constexpr double LEFT = 13;
    constexpr double RIGHT = 152;
    quad_chara_image_area = $area(48, 48).pos(LEFT, 5).untouchable().addTo(this);
    tfJob = $label("", 134, 20, 13).middle().autoScale().pos(68, 3).addTo(this);
    labelLevel = $label("レベル", 44, 20, 13).color(0xFFFFCC).middle().pos(208, 3).addTo(this);
    tfLevel = $label("", 30, 20, 13).right().middle().autoScale().pos(248, 3).addTo(this);
    tfMaxLevel = $label("", 60, 14, 9).right().middle().pos(218, 22).addTo(this);
    labelBattlePower = $cellLabel("戦闘力", LEFT, 60, 38, 11).addTo(this);
    tfBattlePower = $cell("", 54, 60, 76, 11).addTo(this);
    labelNextExp = $cellLabel("次レベル", RIGHT, 60, 48, 11).addTo(this);
    tfNextExp = $cell("", 203, 60, 75, 11).addTo(this);
    quad_header_bg1 = $strip(WIDTH, 82, 16).addTo(this);
    header_status = $cellLabel("ステータス", LEFT, 81, 200, 10).addTo(this);

    // Rows are 20 apart from y 102, so row 4 stands at 182, above SECTIONS_TOP.
    const auto at = [](double x, int row) { return Point{x, 102.0 + 20 * row}; };
    addParameterRows(this,
                     {at(LEFT, 0), at(RIGHT, 0), at(LEFT, 1), at(LEFT, 2), at(RIGHT, 1), at(RIGHT, 2), at(LEFT, 3),
                      at(RIGHT, 3), at(LEFT, 4)},
                     120);
}

}  // namespace game
