/*
 * Shows the state of a run: its finds, the player's gold and, if wanted, a button for giving the
 * stage up. One task serves both entry points; showStageState offers the button and reports
 * whether the player gave up, while showFoundItems leaves it out. The task itself does not end the
 * stage: the caller acts on the answer.
 */
#include "game/task/stage/StageStateStep.h"

#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/task/ModalTask.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/ui/Ui.h"
#include "game/view/stage/StageClearWindow.h"

namespace game {

namespace {

class ShowStageStateTask : public ModalTask<bool> {
public:
    ShowStageStateTask(StageStatePtr stageState, DisplayObjectContainer* container, bool hideCancelButton)
        : ModalTask(container), _stageState(std::move(stageState)), _hideCancelButton(hideCancelButton) {}

private:
    Future<bool> run() override {
        fadeInBackdrop();
        const auto window = make<StageClearWindow>(*_stageState, false, true);
        dropIn(window, {.x = 15, .from = StageClearWindow::HIDDEN_Y, .to = 14});
        const auto okButton = make<ReturnButtonFix>("OK");
        riseIn(okButton, {.x = 10, .to = 360});
        // OK answers false; true comes from askToGiveUp() alone, after the question was confirmed.
        closeOn(okButton->sigPush, false);
        // Null when the button is hidden, which is why it is tested again on the way out.
        const Ref<SmallTextButton> giveUpButton = _hideCancelButton ? nullptr : addGiveUpButton();
        const auto gold = show(createGoldDisplay());
        // The display is created with alpha 0 and would stay unseen without this.
        fadeTo(gold, 1, 0.3);

        const bool isGivenUp = co_await answer();
        dismiss(okButton);
        if (giveUpButton) dismiss(giveUpButton);
        co_await Futures::parallel(fadeOutBackdrop(), fadeTo(gold, 0, 0.2),
                                   liftOut(window, {.to = StageClearWindow::HIDDEN_Y}));
        co_return isGivenUp;
    }

    // Stage 1 has the button disabled until it was cleared once; other stages have it enabled from
    // the start. The toast explains a refused push.
    Ref<SmallTextButton> addGiveUpButton() {
        constexpr int FIRST_STAGE_ID = 1;  // Until it is cleared there is no world map to return to.
        const auto button = $(make<SmallTextButton>("あきらめる")).onPush(this, &ShowStageStateTask::askToGiveUp).get();
        button->setIsEnable(_stageState->stage->id != FIRST_STAGE_ID || _stageState->stage->isCleared());
        button->sigRefused.add(this, [] { VelquinUi::toast("このステージは、まだあきらめられません", 1.5); });
        riseIn(button, {.x = 10, .to = ScreenResolutionUtil::bottomY() - 32});
        return button;
    }

    // A no leaves the window open as it was.
    Future<> askToGiveUp() {
        if (co_await VelquinUi::showQuestion("このステージをあきらめますか？\n(発見したアイテムやお金は持ち帰れません)",
                                             "はい", "いいえ"))
            close(true);
    }

    static Ref<Sprite> createGoldDisplay() {
        const auto display = make<Sprite>();
        const auto amount =
            $label(UserData::current().money(), 0, 20, 12).autoSize(TextFieldAutoSize::HORIZONTAL).addTo(display);
        $icon(Atlas_component_new::icon_gold0000(), 16).pos(-20, 2).addTo(display);
        // The amount's right edge is held at 312, whatever its length: at a width of 40 the
        // display stands at 272, with the icon 20 to its left.
        return $(display).pos(312 - amount->width(), ScreenResolutionUtil::bottomY() - 24).alpha(0).get();
    }

    const StageStatePtr _stageState;
    const bool _hideCancelButton;
};

}  // namespace

// True when the player gave the stage up.
Future<bool> showStageState(StageStatePtr state, DisplayObjectContainer* container) {
    return make<ShowStageStateTask>(std::move(state), container, false)->start();
}

// Without the button OK is the one way to close, so the answer is false in every case and is
// dropped.
Future<> showFoundItems(DisplayObjectContainer* container) {
    const StageStatePtr state = UserData::current().currentStageState;
    if (!state || !state->stage) return {};  // A battle in a town.
    return make<ShowStageStateTask>(state, container, true)->start();
}

}  // namespace game
