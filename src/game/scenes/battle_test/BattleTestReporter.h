#pragma once

#include "game/scenes/battle_test/BattleTestLog.h"
#include "platform/io/Files.h"

namespace game {

/// Writes a run's log as a page, under its time and as `report.html`.
struct BattleTestReporter {
    static platform::FilePath folder();

    /// Throws an IoError that names the file.
    void outputToFile() const;

    BattleTestLog log;
};

}  // namespace game
