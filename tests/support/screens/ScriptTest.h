/*
 * Lets a test start a stage by its id on the map, or play a list of commands as one event script,
 * either to its end or with the Future left to the caller.
 */
#pragma once

#include "FieldMapTest.h"
#include "game/command/scripts/ScriptUtil.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"

namespace game {

/// Runs commands on a sketched map.
class ScriptTest : public FieldMapTest {
protected:
    using FieldMapTest::FieldMapTest;

    void playInStage(int stageId) {
        $userData().startStage($master().getStageById(stageId));
        play();
    }

    static Future<> start(auto... commands) {
        return events().runScript(ScriptUtil::createEvent(makeScript(commands...)));
    }
    static void run(auto... commands) { finish(start(commands...)); }
};

}  // namespace game
