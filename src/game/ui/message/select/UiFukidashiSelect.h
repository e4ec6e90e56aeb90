#pragma once

#include "game/ui/message/UiComponent.h"

namespace game {

/// One choice between answers in speech balloons, beside a bust on a darkened screen.
class UiFukidashiSelect : public UiComponent {
public:
    /// Completes with the index of the answer, when its balloon has flashed.
    Future<int> select(std::vector<std::string> texts, int imageIndex);
};

}  // namespace game
