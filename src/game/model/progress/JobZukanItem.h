#pragma once

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

/// The picture book's entry for one job.
struct JobZukanItem {
    int jobId = 0;
    int gotNum = 0;
    bool isView = false;     ///< the book has shown it
    bool foundName = false;  ///< its name shows even before one was got
    bool doneEvolution = false;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
