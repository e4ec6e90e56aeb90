/*
 * Builds the item record that stands for a job, which must not be null: job 12 becomes item
 * 100012.
 */
#include "game/model/item/ItemInfoHitogata.h"

#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"

namespace game {

ItemInfoHitogata::ItemInfoHitogata(const Job* job) : _job(job) {
    setId(job->id + JOB_ID_OFFSET);
    name = job->displayName;
    explain = job->displayName + "のヒトガタを手に入れることができる";
    price = JobHelper::getPrice(job);
}

}  // namespace game
