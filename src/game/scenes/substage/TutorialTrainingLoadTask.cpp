/*
 * Plays the guide's talk page by page while the frame around it is locked. An Error cuts the talk
 * short but is caught here, so the lock is lifted on that path too.
 */
#include "game/scenes/substage/TutorialTrainingLoadTask.h"

#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/guide/RuzavuUi.h"
#include "orvel/async/Futures.h"

namespace game {

namespace {

// Each entry is one page, shown in this order. The two literals in parentheses join into a single
// page; a comma between them would make two.
constexpr const char* TRAINING_ROAD_TALK[] = {
    ("この「修行の道」では、経験値とお金が\n通常の3倍も得ることができるんだ。\n\n"
     "そのかわりに「救いたさ」を\n大きく消耗してしまうんだけどね。"),
    "時間がないときに、\nサクッと経験値やお金をかせぎたい時に\n「修業の道」はピッタリだよ。",
    "さあ、今回は と・く・べ・つ に\n「救いたさ」を消耗しないで\n修業の道をプレイさせてあげるよ。",
    "このボクのイキな計らいに\n感謝してほしいものだね。\n\nフフフ…",
};

}  // namespace

Future<> TutorialTrainingLoadTask::run() {
    const auto guide = make<RuzavuUi>(container());
    setFrameLocked(true);
    co_await Futures::later();
    try {
        co_await guide->appear();
        for (const char* page : TRAINING_ROAD_TALK) co_await guide->showFukidashiText(page);
        co_await guide->disappear();
    } catch (const Error&) {
        // The loader has told the player, who goes on without the talk.
        guide->dark->removeFromParent();
        // The talk may have stopped before disappear() was done, so the backdrop and the guide are
        // removed by hand.
        guide->dispose();
    }
    setFrameLocked(false);
}

// The back key's handler is registered and removed under `this`, so both calls have to come from
// the same task.
void TutorialTrainingLoadTask::setFrameLocked(bool locked) {
    GlobalTab::instance()->setTouchable(!locked);
    GlobalHeader::instance()->setTouchable(!locked);
    if (locked)
        BackKeyHandler::swallowBackKey(this);
    else
        BackKeyHandler::removeBackKeyFunc(this);
}

}  // namespace game
