/*
 * Answers each catalogue question from the one JobTable that single<JobTable>() hands out, so the
 * list, the id map and the weighted draws share the same Job records, and a job found one way has
 * the same address when found another way.
 */
#include "game/model/job/JobHolder.h"

#include "game/model/Prelude.h"
#include "game/model/job/JobTable.h"
#include "platform/core/Runtime.h"

namespace game {

JobConstant::operator const Job*() const {
    const Job* job = JobHolder::get(id);
    if (!job) throw FormatError(fmt::format("the job table lacks job {}", id));
    return job;
}

const Job* JobHolder::get(int id) {
    const auto found = ID_TO_JOB().find(id);
    return found == ID_TO_JOB().end() ? nullptr : found->second;
}

const Job* JobHolder::choice(int number) {
    // With weights that sum to 5, the numbers 2, 7 and 12 give the same job.
    const auto& chooser = single<JobTable>().chooser;
    return chooser.get(number % chooser.sumWeight());
}

const Job* JobHolder::choiceRandom() {
    return single<JobTable>().chooser.choice();
}

const std::vector<const Job*>& JobHolder::DATAS() {
    return single<JobTable>().jobs;
}

const std::map<int, const Job*>& JobHolder::ID_TO_JOB() {
    return single<JobTable>().byId;
}

}  // namespace game
