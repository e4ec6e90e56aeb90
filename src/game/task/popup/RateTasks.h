#pragma once

#include "game/task/ModalTask.h"

namespace game {

class RateThanksWindowView;

// None of these has a backdrop: the review prompt keeps one under them all.

/// Gives 1 to 5 stars, or NO_SCORE when the player cancels.
class ShowFirstRateWindowTask : public ModalTask<int> {
public:
    static constexpr int NO_SCORE = -1;

    explicit ShowFirstRateWindowTask(DisplayObjectContainer* container) : ModalTask(container) {}

private:
    Future<int> run() override;
};

/// Thanks the player, and offers a page in the browser.
class RateThanksTask : public ModalTask<> {
protected:
    explicit RateThanksTask(DisplayObjectContainer* container) : ModalTask(container) {}

    Future<> thank(Ref<RateThanksWindowView> window, std::string url);

private:
    bool _isPageChosen = false;
};

class ShowFiveScoreWindowTask : public RateThanksTask {
public:
    explicit ShowFiveScoreWindowTask(DisplayObjectContainer* container) : RateThanksTask(container) {}

private:
    Future<> run() override;
};

class ShowLowScoreRateWindowTask : public RateThanksTask {
public:
    explicit ShowLowScoreRateWindowTask(DisplayObjectContainer* container) : RateThanksTask(container) {}

private:
    Future<> run() override;
};

}  // namespace game
