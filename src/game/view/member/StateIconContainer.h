#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/battler/State.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A row of the icons of a battler's states; a tap explains them. It follows removals by itself, and draws nothing
/// before the first `refresh`.
class StateIconContainer : public Sprite {
public:
    static constexpr int TOUCH_MARGIN_WIDTH = 5;
    static constexpr int TOUCH_MARGIN_HEIGHT = 10;

    /// Of more states than `limit`, the last slot shows a "more" mark.
    StateIconContainer(BattlerPtr owner, HAlign align, int iconSize = 16, int padding = 2, int limit = INT32_LARGEST,
                       bool drawBg = false);

    void refresh(std::vector<State> shown);
    void dispose() override;

    const BattlerPtr battler;
    const HAlign align;
    const int iconSize;
    const int padding;
    const int limit;
    const bool drawBg;
    std::vector<State> states;
    /// The explanation has been opened.
    Signal<> sigPush;

private:
    void showDetails();
};

class StateDetailWindow : public FramedWindow {
public:
    static constexpr double WIDTH = 280;

    StateDetailWindow(const Battler& battler, const std::vector<State>& states);
};

}  // namespace game
