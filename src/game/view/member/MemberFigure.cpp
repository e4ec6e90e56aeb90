/*
 * Makes a job's figure and leaves placing and attaching it to the caller; job must not be null.
 */
#include "game/view/member/MemberFigure.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"

namespace game {

DisplayObjectInitializer<Image> $figure(const Job* job, double scale) {
    return $(CharaImageHelper::createCharacterImage(job->imageIndex)).scale(scale).untouchable();
}

}  // namespace game
