#pragma once

#include "game/task/ModalTask.h"

namespace game {

struct Job;

/// Shows a job's page. For a job that has been got, that marks the page as read and saves.
class ShowJobDetailWindowTask : public ModalTask<> {
public:
    ShowJobDetailWindowTask(DisplayObjectContainer* container, const Job* job) : ModalTask(container), _job(job) {}

private:
    Future<> run() override;

    const Job* _job;
};

}  // namespace game
