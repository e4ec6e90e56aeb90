/*
 * Runs the slot show as one chain of awaited steps on the scene's juggler: the name and the drum
 * roll, the flickering ball beside the rolls, the landing, and then ShowResultTask. The candidate
 * jobs and their images are parallel lists that share one index, with the goal at index 0. Each
 * roll leaves its figure in the scene's lastCharaImage, where the landing picks it up, so the
 * landing needs at least one roll before it.
 */
#include "game/scenes/home/show/StartVelquinTask.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/record/UserData.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/show/ResultViews.h"
#include "game/scenes/home/show/ShowResultTask.h"
#include "game/ui/Ui.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

std::vector<const Job*> StartVelquinTask::drawCandidates(int ballId, const Job* goal) {
    constexpr int CANDIDATE_COUNT = 10;
    std::vector<const Job*> jobs = JobHelper::choiceRandom(ballId, CANDIDATE_COUNT, goal);
    // The goal takes index 0 whatever was drawn there, because the rolls are counted to end on
    // that index. The drawn list must not be empty.
    jobs.front() = goal;
    return jobs;
}

int StartVelquinTask::calcStartIndex(int candidateCount) {
    // With 10 candidates, 24 % 10 is 4, so the rolls start at 6 and the 25th shows (6 + 24) % 10 =
    // 0. The outer modulo is for counts that divide 24: 12 would otherwise give 12, one past the
    // end. The count must not be zero.
    return (candidateCount - SLOT_ROLL_COUNT % candidateCount) % candidateCount;
}

Future<> StartVelquinTask::start() {
    const bool hasPictureBook = as<RuzavuRoomScene>(_scene) != nullptr;
    _charaImages = CharaImageHelper::createCharacterImages(_candidateJobs, hasPictureBook);
    // Makes the name and job fields, so it has to come before showNameText and the first roll,
    // which use them.
    _scene->addNameText(_scene->result->displayName);
    OJuggler* clock = _scene->juggler();
    co_await clock->later();

    _scene->showNameText();
    OSoundManager::instance().playBgmLoop(make<OSound>(_scene->assets()->getSound(_bgmDrumRollName), _bgmDrumRollName));
    const Future<> flicker = flickerShiningBall();
    co_await Futures::parallel(flicker, rollSlot());
    co_await clock->delay(0.08);
    co_await lastRoll();
    co_await clock->delay(UserData::current().isWorkingFastVelquin() ? 0.2 : 1.5);
    co_await make<ShowResultTask>(_scene)->start();
}

Future<> StartVelquinTask::flickerShiningBall() {
    constexpr int FLICKERS = 3;
    OJuggler* clock = _scene->juggler();
    for (int flicker = 0; flicker < FLICKERS; ++flicker) {
        if (flicker > 0) co_await clock->delay(0.4);
        co_await clock->otween(_scene->shingBallImage(), 0.6).alpha(0.2).pingPong(1).play();
    }
}

Future<> StartVelquinTask::rollSlot() {
    const int count = static_cast<int>(_candidateJobs.size());
    int nextCharaIndex = calcStartIndex(count);
    for (int restSlotRollCount = SLOT_ROLL_COUNT + 1; restSlotRollCount > 0; --restSlotRollCount) {
        roll(_charaImages[nextCharaIndex], _candidateJobs[nextCharaIndex]);
        nextCharaIndex = (nextCharaIndex + 1) % count;
        co_await _scene->juggler()->delay(0.2);
    }
}

void StartVelquinTask::roll(Image* figure, const Job* job) {
    OJuggler* clock = _scene->juggler();
    clock->removeTweens(figure);
    centreFigure(figure, job, VelquinScene::FIGURE_CENTRE);
    _scene->lastCharaImage = $(figure).alpha(0.9).scale(2).addToAt(_scene->charaContainer, 0);
    clock->otween(figure, 0.4).scale(20).play();
    clock->otween(figure, 0.4, Easing::EASE_IN).alpha(0).play();
    // The job's name changes 0.16 seconds into the burst, ahead of the next roll at 0.2, so it
    // belongs to the figure in flight.
    clock->delayCall(this, 0.16, [this, job] { _scene->jobTextField->setText(job->displayName); });
}

Future<> StartVelquinTask::lastRoll() {
    OJuggler* clock = _scene->juggler();
    // The burst takes 0.4 seconds, and the landing can begin about 0.28 after the last roll (0.2
    // in rollSlot, 0.08 in start). Tweens still running towards scale 20 and alpha 0 would work
    // against the landing.
    clock->removeTweens(_scene->lastCharaImage);
    OSoundManager::instance().stopBgm();
    SoundUtil::playSe("se_job_anime_near", _scene->assets());
    co_await clock->otween(_scene->lastCharaImage, 0.4, Easing::EASE_OUT_BOUNCE)
        .scale(VelquinScene::LANDED_SCALE)
        .alpha(0.8)
        .play();
    SoundUtil::playSe("se_job_anime_stop", _scene->assets());
}

}  // namespace game
