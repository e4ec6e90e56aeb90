#pragma once

#include "game/task/ModalTask.h"

namespace game {

/// What the two ends of a hand-over share: their windows come and go in one way, and the back key waits with them.
class HandOverTask : public ModalTask<> {
public:
    using ModalTask::ModalTask;

protected:
    static constexpr double WINDOW_X = 15;
    static constexpr double WINDOW_Y = 135;
    static constexpr double MOVE_SECONDS = 0.3;

    Future<> begin(DisplayObject* window);
    Future<> dropInWindow(DisplayObject* window);
    Future<> cancel(Ref<DisplayObject> window);
    /// Down and off the screen, for what comes next.
    Future<> sink(Ref<DisplayObject> window);
    /// The backdrop fades after the step has ended.
    void leaveBackdrop();
    /// True for the first button, false for the second. The window takes no touches afterwards.
    Future<bool> choose(Ref<DisplayObject> window, Future<> confirmed, Future<> cancelled);
};

/// On the old device: uploads the game, and shows the code for it.
class GenerateCodeTask : public HandOverTask {
public:
    using HandOverTask::HandOverTask;

private:
    Future<> run() override;
    Future<> showCode(std::string code);
};

/// On the new device: downloads the game of a code. After a success it never completes, since the app closes.
class InputCodeTask : public HandOverTask {
public:
    using HandOverTask::HandOverTask;

private:
    Future<> run() override;
    Future<> closeApp();
};

}  // namespace game
