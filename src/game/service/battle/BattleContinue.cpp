/*
 * Lets the battle in progress go on, paid for with crystals or with a watched video. Both ways
 * begin with the check that a stage is in play, and a result whose status is still unset means
 * that nothing stands in the way. The crystal way spends the price and records it in the history;
 * the video way gives back only a share of hp and sp.
 */
#include "game/service/BattleService.h"

#include "game/model/flag/Progress.h"
#include "game/model/history/HistoryUseCrystal.h"
#include "game/model/member/Member.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/model/result/BattleResult.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/history/HistoryService.h"
#include "orvel/async/Futures.h"

namespace game {
namespace {

ContinueResult checkStageInPlay() {
    ContinueResult result;
    if (!Progress::stageState()) result.status = ContinueResultStatus::NO_STAGE_STATUS;
    return result;
}

}  // namespace

// The shortage is checked last, so it replaces a missing-stage status.
ContinueResult BattleService::testContinueBattleByCrystal() const {
    ContinueResult result = checkStageInPlay();
    if (UserData::current().crystal() < CONTINUE_PRICE) {
        result.status = ContinueResultStatus::SHORT_OF_CRYSTAL;
        result.consumeCrystal = CONTINUE_PRICE;
    }
    return result;
}

// A status set by the test returns here before a crystal is spent or a member is changed.
ContinueResult BattleService::continueBattleByCrystal() {
    ContinueResult result = testContinueBattleByCrystal();
    if (result.status) return result;
    result.status = ContinueResultStatus::SUCCESS;
    UserData::current().useCrystal(CONTINUE_PRICE);
    ++UserData::current().currentStageState->continueCount;
    for (const MemberPtr& member : memberParty->members()) {
        member->clearTriggeredCount();
        member->healAll();
    }
    const Stage* stage = Progress::stageInPlay();
    $history().putAndSync(HistoryUseCrystal::create(HistoryUseCrystal::TYPE_CONTINUE_BATTLE, CONTINUE_PRICE,
                                                    {{"name", stage ? stage->name : ""}}));
    return result;
}

Future<ContinueResult> BattleService::testContinueBattleByAdMovie() const {
    return Futures::success(checkStageInPlay());
}

Future<ContinueResult> BattleService::continueBattleByAdMovie(std::function<Future<bool>()> playVideo) {
    ContinueResult result = checkStageInPlay();
    if (result.status) co_return co_await Futures::success(result);
    // Both are taken before the wait: endBattle() sets memberParty to null, and the video may
    // outlast the battle.
    const StageStatePtr run = UserData::current().currentStageState;
    const MemberList members = memberParty->members();
    if (!co_await playVideo()) {
        result.status = ContinueResultStatus::FAIL_WATCH_MOVIE;
        co_return result;
    }
    result.status = ContinueResultStatus::SUCCESS;
    ++run->continueCount;
    for (const MemberPtr& member : members) {
        // With maxHp 200 and maxSp 50, a member is given 100 hp and 10 sp.
        member->heal(member->parameter().maxHp / 2);
        member->addSp(member->parameter().maxSp / 5);
        // Left set, this flag would keep the member's next fall out of checkMemberDead().
        member->isCertainlyDead = false;
    }
    co_return result;
}

}  // namespace game
