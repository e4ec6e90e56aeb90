#pragma once

#include "game/model/item/ItemInfo.h"

namespace game {

struct Job;

/// An item that stands for a creature of a job. Its price is that of the soul rank at which it was looked up.
class ItemInfoHitogata : public ItemInfo {
public:
    static constexpr int JOB_ID_OFFSET = 100000;
    static constexpr int END_ID = 110000;

    explicit ItemInfoHitogata(const Job* job);

    const Job* job() const { return _job; }

private:
    const Job* _job;
};

}  // namespace game
