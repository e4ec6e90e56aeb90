/*
 * Lists the delayed actions as rows with the caller's picture, an icon and the turns left; each
 * refresh rebuilds all rows and then fits the frame around them.
 */
#include "game/scenes/battle/ui/PronounceWindow.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

const Job* jobShownFor(Battler& caller) {
    if (caller.isMember()) return caller.asMember()->job;
    return caller.isEnemy() ? JobHolder::MONSTER : JobHolder::ELEMENTAL_SPARK;
}

}  // namespace

PronounceWindow::PronounceWindow() : FramedWindow(125, 43) {
    setTouchable(false);
}

void PronounceWindow::refresh(std::vector<std::shared_ptr<DelayAction>>& actions) {
    constexpr double ROW_PITCH = 20;
    _imageLayer->removeChildren();
    _textLayer->removeChildren();
    // The sort is stable, so actions with equal counts keep the order in which they came.
    std::ranges::stable_sort(actions, {}, &DelayAction::count);

    double y = 10;
    double widestText = 0;
    for (const auto& action : actions) {
        const int imageIndex = jobShownFor(*action->callBattler)->imageIndex;
        // A count of 3 reads "2ターン後"; 1 or less reads as imminent.
        const std::string turns = action->count <= 1 ? "まもなく" : std::to_string(action->count - 1) + "ターン後";
        $(CharaImageHelper::createCharacterImage(imageIndex)).rect(8, y, 14, 14).addTo(_imageLayer);
        $icon(Atlas_component_new::icon_thunder0000(), 14).pos(25, y).addTo(_imageLayer);
        const auto text =
            $label(turns, 0, 0, 12).autoSize(TextFieldAutoSize::BOTH_DIRECTIONS).pos(42, y - 3).addTo(_textLayer);
        widestText = std::max(widestText, text->width());
        y += ROW_PITCH;
    }
    // y already stands one pitch below the last row: two rows leave it at 50, for a height of 54.
    window_bg->setSize(58 + widestText, y + 4);
}

}  // namespace game
