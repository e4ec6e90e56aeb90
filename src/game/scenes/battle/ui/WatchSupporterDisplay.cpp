/*
 * Shows the supporters with their swapping disabled and labels the one who comes next, and also
 * governs the menu button that leads here. show lays a dark backdrop and the display into a
 * container, and its future tells whether the tactics were changed. refusal gives the reason for
 * staying shut, on which shutMenuButton relies.
 */
#include "game/scenes/battle/ui/WatchSupporterDisplay.h"

#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/ui/Ui.h"

namespace game {

WatchSupporterDisplay::WatchSupporterDisplay() {
    for (const Slot& slot : slots) {
        slot.card->setButtonsEnable(false);
        slot.card->sigPushClosedEditMemberButton.add(this, [] {
            VelquinUi::showAlert("ここでは入れ替えられません。\n助っ人は、冒険に出る前に\n入れ替えてください。");
        });
        slot.labelEditParty->setColor(0x999999);
    }
    ReturnButton2_->pushSound = SoundHolder::buttonCancel();

    // A battle has drawn this turn's supporter already, and moved the index on.
    constexpr int COUNT = UserData::SUPPORTER_PER_PARTY;
    const auto* scene = as<RpgVelquinBaseScene>($o()->container()->currentScene());
    // Adding COUNT - 1 steps back by one without going negative: with a COUNT of 3, index 0
    // becomes 2.
    const int next = (UserData::current().nextSupporterIndex + (scene && scene->isBattle() ? COUNT - 1 : 0)) % COUNT;
    const Point frame = slots.at(next).win->position();
    $label("次の助っ人", 80, 24, 9)
        .color(UiColors::STRONG_TEXT_COLOR)
        .center()
        .pos(frame.x + 33, frame.y + 9)
        .addTo(this);
}

Future<bool> WatchSupporterDisplay::show(DisplayObjectContainer* container) {
    Quad* backdrop = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0.75).addTo(container);
    WatchSupporterDisplay* display = container->addChild(make<WatchSupporterDisplay>());
    return Futures::next(display->sigRemoved).chain(display, [backdrop, display] {
        // The backdrop is the display's sibling and does not go with it.
        backdrop->removeFromParent();
        return display->isTacticsChanged;
    });
}

// An empty text means that nothing stands in the way, which is also the case without a stage
// state.
std::string WatchSupporterDisplay::refusal() {
    if (!UserData::current().enableSupporter()) return "助っ人はまだいません";
    const StageState* state = Progress::stageState();
    return state && state->disableSupporter() ? "このステージでは助っ人は無効です" : "";
}

void WatchSupporterDisplay::shutMenuButton(SpriteButton& button) {
    button.setIsEnable(refusal().empty());
    // Dropping the earlier listeners keeps repeated calls from stacking up notices.
    button.sigRefused.removeAll();
    // The reason is asked for anew at the tap, not kept from now.
    button.sigRefused.add([] { VelquinUi::toast(refusal(), 1.5); });
}

}  // namespace game
