/*
 * Lets a defeated player take one find home in return for watching a video.
 * PickItemWhenGameOverTask leads through three steps, each a modal task that answers with a bool:
 * the offer, the list of finds, and a question about the chosen one. Refusing the offer ends
 * everything with false, while refusing the question leads back to the list. The finds are read
 * from the current stage state in the user data, and the kept one is written back there, so that
 * state must still be present when the list opens.
 */
#include "game/task/stage/GameOverSteps.h"

#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/phone/AdMovieUtil.h"
#include "game/task/ModalTask.h"
#include "game/ui/Ui.h"
#include "game/view/item/PickItemWindows.h"

namespace game {

namespace {

// The offer's window. It has no logic of its own: OfferToKeepTask listens to the two public
// buttons.
class GameOverWindowView : public FramedWindow {
public:
    GameOverWindowView() : FramedWindow(270, 170, "全滅しました", 10) {
        addMessage("モンスターに負けました…\n\nアイテムを1個だけ、\n持ち帰ることができます。", 36, 12, HAlign::CENTER);
        PickItemButton_->addIcon(Atlas_component_new::icon_movie0000());
        addButtonRow({MotikaeranaiButton_, PickItemButton_});
    }

    const Ref<TextButton> MotikaeranaiButton_ = make<TextButton>(ButtonFace::GRAY, "持ち帰らない", 110, 35, 11);
    const Ref<TextButton> PickItemButton_ = make<TextButton>(ButtonFace::YELLOW, "持ち帰る", 110, 35, 12);
};

/// True when the video has been watched.
class OfferToKeepTask : public ModalTask<bool> {
public:
    using ModalTask::ModalTask;

private:
    Future<bool> run() override {
        const auto window = make<GameOverWindowView>();
        // After a defeat the player has been tapping on through its lines, and 持ち帰らない gives up every find.
        dropIn(window, {.to = 150, .settles = true});
        closeOn(window->MotikaeranaiButton_->sigPush, false);
        window->PickItemButton_->sigPush.add(this, &OfferToKeepTask::watchVideo);
        const bool isWatched = co_await answer();
        // The window leaves downwards when the video was watched and the list comes next, and
        // upwards when the offer was refused.
        const double goal = isWatched ? ScreenResolutionUtil::bottomY() : aboveScreenFor(window->height());
        co_await dropOut(window, {.to = goal, .seconds = 0.3, .easing = Easing::EASE_OUT});
        co_return isWatched;
    }

    // A video that was not watched to its reward leaves the offer open, so the player can try
    // again or decline.
    Future<> watchVideo() {
        if (co_await AdMovieUtil::playIncentiveAd()) close(true);
    }
};

// Asks about one chosen find over a backdrop of its own. True means keep it; false lets the
// caller's list, which is still open beneath, take another choice.
class ConfirmKeptThingTask : public ModalTask<bool> {
public:
    ConfirmKeptThingTask(DisplayObjectContainer* container, FoundThing thing)
        : ModalTask(container), _thing(std::move(thing)) {}

private:
    Future<bool> run() override {
        fadeInBackdrop(0.8);
        const auto window = make<ConfirmItemWindow>(_thing, "このアイテムを持ち帰りますか？");
        dropIn(window);
        closeOn(window->sigOk, true);
        closeOn(window->sigCancel, false);
        const bool isConfirmed = co_await answer();
        const double goal = isConfirmed ? ScreenResolutionUtil::bottomY() + 10 : aboveScreenFor(window->height());
        // Window and backdrop leave together, and the answer is given after both are gone.
        co_await Futures::parallel(dropOut(window, {.to = goal, .seconds = 0.3, .easing = Easing::EASE_OUT}),
                                   fadeOutBackdrop(0.3));
        co_return isConfirmed;
    }

    const FoundThing _thing;
};

class PickItemWhenGameOverTask : public ModalTask<bool> {
public:
    using ModalTask::ModalTask;

private:
    Future<bool> run() override {
        fadeInBackdrop();
        leaveBehind(backdrop());  // The caller leaves the scene.
        if (!co_await make<OfferToKeepTask>(container())->start()) co_return false;

        const auto list = make<PickItemWindow>(listFinds(), "発見したアイテム");
        dropIn(list, {.x = 5, .from = -400, .to = 10});
        FoundThing choice;
        // Runs until a choice is confirmed. Choosing A, cancelling, then choosing B and confirming
        // leaves B in choice; A is simply overwritten.
        do {
            choice = co_await Futures::next(list->sigChoiced);
        } while (!co_await make<ConfirmKeptThingTask>(container(), choice)->start());

        // The list is still sliding out while the choice is being kept, so it must take no second
        // one.
        list->setTouchable(false);
        keep(choice);
        co_await dropOut(list, {.to = ScreenResolutionUtil::bottomY() + 10, .seconds = 0.3});
        co_return true;
    }

    // Treasures first, then items, in one list of variants. The current stage state is
    // dereferenced without a test, so a run must be in progress.
    static std::vector<FoundThing> listFinds() {
        const StageState& run = *UserData::current().currentStageState;
        std::vector<FoundThing> finds;
        std::ranges::copy(run.treasures.getAllTreasures(), std::back_inserter(finds));
        std::ranges::copy(run.items, std::back_inserter(finds));
        return finds;
    }

    /// Of a stack, one.
    static void keep(const FoundThing& thing) {
        // A treasure is recorded as an opened treasure, and anything else in the variant is an
        // item, added by its raw id with a count of 1: from a stack of 5, one is kept.
        if (const auto* treasure = std::get_if<Treasure>(&thing))
            UserData::current().addOpenedTreasure(*treasure, "ゲームオーバー");
        else
            UserData::current().addItem(std::get<ItemPtr>(thing)->getRawItemInfoId(), 1);
    }
};

}  // namespace

// The bool tells the caller whether something was kept; the backdrop is still up when it arrives.
Future<bool> pickItemWhenGameOver(DisplayObjectContainer* container) {
    return make<PickItemWhenGameOverTask>(container)->start();
}

}  // namespace game
