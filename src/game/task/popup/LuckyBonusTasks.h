#pragma once

#include "game/task/ModalTask.h"

namespace game {

/// Offers a lucky bonus for a reward video. True when one was granted and its roulette has been closed.
class PromptLuckyBonusTask : public ModalTask<bool> {
public:
    explicit PromptLuckyBonusTask(DisplayObjectContainer* container) : ModalTask(container) {}

private:
    Future<bool> run() override;
};

/// The roulette that reveals an effect which has been granted already.
class StartLuckyBonusTask : public ModalTask<> {
public:
    StartLuckyBonusTask(DisplayObjectContainer* container, int luckyId) : ModalTask(container), _luckyId(luckyId) {}

private:
    Future<> run() override;

    int _luckyId;
};

}  // namespace game
