#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// One page of the credits: a role, and who had it.
class StaffCredit : public Sprite {
public:
    static constexpr int LAST_PAGE = 6;
    static constexpr int CLOSING_LOGO = 7;

    /// From 1 to LAST_PAGE.
    explicit StaffCredit(int page);

    /// Shows a page or the logo on top of the scene, and completes when it has had its time. Any other number shows
    /// nothing.
    static Future<> show(Scene& scene, int number);
};

}  // namespace game
