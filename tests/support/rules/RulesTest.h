#pragma once

#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "support/RunTest.h"
#include "support/rules/TestMaster.h"

namespace game {

/// A run with the real jobs, the test master data and a new game in an empty storage directory.
class RulesTest : public RunTest {
protected:
    /// See testMasterJson for the form of the rows.
    explicit RulesTest(std::string_view moreRows = "{}") { useTestMaster(moreRows); }

    static UserData& record() { return UserData::current(); }

    static void clearStages(std::initializer_list<int> stageIds) {
        for (const int stageId : stageIds) record().addClearStageCount(stageId);
    }
};

}  // namespace game
