#pragma once

#include <string>
#include <vector>

#include "game/scenes/home/show/VelquinScene.h"
#include "orvel/async/FutureTask.h"

namespace game {

/// The slot: figures burst out of the ball until it stops on the new creature's job. The result follows.
class StartVelquinTask : public FutureTask<> {
public:
    /// Before the one that lands.
    static constexpr int SLOT_ROLL_COUNT = 24;

    /// The slot lands on the first candidate. The scene has its `result`, and has loaded the music.
    StartVelquinTask(VelquinScene* scene, std::vector<const Job*> candidateJobs, std::string bgmDrumRollName)
        : _scene(scene), _candidateJobs(std::move(candidateJobs)), _bgmDrumRollName(std::move(bgmDrumRollName)) {}

    /// That job, and nine others of the ball.
    static std::vector<const Job*> drawCandidates(int ballId, const Job* goal);
    /// Where the rolls begin, so that the last one shows the first candidate.
    static int calcStartIndex(int candidateCount);

    Future<> start() override;

private:
    Future<> flickerShiningBall();
    Future<> rollSlot();
    void roll(Image* figure, const Job* job);
    Future<> lastRoll();

    WeakRef<VelquinScene> _scene;
    std::vector<const Job*> _candidateJobs;
    std::vector<Ref<Image>> _charaImages;
    std::string _bgmDrumRollName;
};

}  // namespace game
