#pragma once

#include "game/scenes/home/phases/OpeningBaseTask.h"

namespace game {

/// The dead hero meets the god, makes a first creature and is put inside it.
class OpeningTask1 : public OpeningBaseTask {
public:
    using OpeningBaseTask::OpeningBaseTask;

    void initialize() override;
    Future<> start() override;

private:
    Future<> wakeUp();
    Future<> meetTheGod();
    Future<> judge(MemberPtr creature);
    Future<> enterHitogata();
    Future<> afterInHitogata();

    Ref<Quad> _cover;
};

/// After the first stage: what the life ball is.
class OpeningTask2 : public OpeningBaseTask {
public:
    using OpeningBaseTask::OpeningBaseTask;

    void initialize() override;
    Future<> start() override;

private:
    Future<> explainBall();

    Ref<Quad> _cover;
};

class ExplainWindBallTask : public OpeningBaseTask {
public:
    using OpeningBaseTask::OpeningBaseTask;

    Future<> start() override;
};

/// The first locked box. The god makes a present of the thieves that it takes.
class ExplainTreasureBoxTask : public OpeningBaseTask {
public:
    static constexpr int PHASE = 4;

    using OpeningBaseTask::OpeningBaseTask;

    Future<> start() override;

private:
    Future<> giveHitogataIfNeed();
    Future<> addHitogatas(int count);
    void end();
};

}  // namespace game
