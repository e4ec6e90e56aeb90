#pragma once

#include "game/view/member/ParameterFields.h"

namespace game {

/// The upper block of a creature's status and of a job's page in the picture book.
class StatusDetailWindowView : public Sprite, public ParameterFields {
public:
    static constexpr double WIDTH = 290;
    /// Where the sections under the parameters begin.
    static constexpr double SECTIONS_TOP = 208;

    StatusDetailWindowView();

    /// Marks the place of the figure; whoever puts that there removes it.
    Ref<Quad> quad_chara_image_area;
    Ref<TextField> tfJob;
    Ref<TextField> labelLevel;
    Ref<TextField> tfLevel;
    Ref<TextField> tfMaxLevel;
    Ref<TextField> labelBattlePower;
    Ref<TextField> tfBattlePower;
    Ref<TextField> labelNextExp;
    Ref<TextField> tfNextExp;
    Ref<Quad> quad_header_bg1;
    Ref<TextField> header_status;
};

}  // namespace game
