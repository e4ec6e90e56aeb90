/*
 * Plays the second visit: the god explains the life ball, has another creature made and sends the
 * hero back down. start() runs the whole script, with explainBall() as its middle part. The flag
 * is saved before pointToAdventure() brings back the header and the tab bar.
 */
#include "game/model/flag/FlagId.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/Job.h"
#include "game/model/record/UserData.h"
#include "game/scenes/home/phases/OpeningTasks.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/NameImageHolder.h"

namespace game {
namespace {

// The upper bound is included: with unlockCrystalBall at 2, balls 0, 1 and 2 are looked up. One
// ball of any of these kinds is enough.
bool holdsAnyBall() {
    const UserData& record = UserData::current();
    for (int ballId = 0; ballId <= record.unlockCrystalBall; ++ballId)
        if (record.getItemNum(CrystalBall::getItemId(ballId)) > 0) return true;
    return false;
}

// Touches neither the task nor its scene, as start() does not wait for it and may be over before
// it ends.
Future<> pointToAdventure() {
    co_await Futures::delayed(0.1);
    GlobalHeader::instance()->show();
    co_await GlobalTab::instance()->show();
    co_await Futures::delayed(0.1);
    // The pointer can be null, and then nothing is pointed at.
    if (const auto& pointer = GlobalTab::instance()->tutorialObserverAtStage) pointer->showForced();
}

}  // namespace

void OpeningTask2::initialize() {
    OpeningBaseTask::initialize();
    scene->view->ball->setVisible(false);
    _cover = addCover(0xFFFFFF, 1);
}

Future<> OpeningTask2::start() {
    co_await wait(0.5);
    NameImageHolder::createForParty();
    co_await fade(_cover, 0, 1.5, Easing::EASE_IN);
    _cover->removeFromParent();

    RuzavuUi::hideGlobalUiForShortDisplay();
    playMusic();
    co_await talk({"おかえり。\nどうだい、ヒトガタの乗り心地は？"});
    if (co_await choose("前の体よりいい", "落とすことはないだろ"))
        co_await talk({"だろう？　なにしろ神さま製だからね。", "前の体が聞いたら泣くだろうけど。\nフフフ…"});
    else
        co_await talk({"階段だと三年かかるんだよ。\n親切のつもりだったんだけどなあ。"});
    co_await explainBall();

    // This input cannot be cancelled, so it must not open without a ball.
    if (!holdsAnyBall()) giveLifeBall();
    const MemberPtr creature = co_await haveCreatureMade("さあ、とびきりの名前をたのむよ。");

    // The shade is not kept, so it stays in the scene after the visit.
    co_await returnOverResult();
    // Ranks 5 and 6 count as rare here; the other ranks get the ordinary praise.
    const bool isRare = creature->job->jobRank == 5 || creature->job->jobRank == 6;
    co_await talk({
        isRare ? "おや、これはめずらしい子だ。\nボクもひさしぶりに見たよ。"
               : "うん、いい子ができたね。\n名前に負けない顔をしてる。",
        "それじゃ、また地上におりて\n魔物をやっつけておいで。\nボクはここで応援してるから。寝ながら。",
    });
    ruzavuUi()->hideFukidashi();  // The header comes back over its text.
    setFlagAndSave(FlagId::DONE_SECOND_RUZAVU_TALK);
    // Not awaited: the visit completes while the bars are still coming in.
    pointToAdventure();
}

Future<> OpeningTask2::explainBall() {
    co_await talk({"でも、その子だけじゃ魔王にとどかない。\nもっと強いヒトガタが必要だね。"});
    // Scheduled rather than awaited, so the ball appears 0.2 seconds into the talk that starts
    // right away.
    scene->juggler()->delayCall(this, 0.2, [this] { fadeInBall(Easing::EASE_OUT); });
    co_await talk({
        "キミが拾ってきた、これ。\n「命の玉」っていって、\nヒトガタのもとになるんだ。",
        "地上のあちこちに落ちてるよ。\n昔ボクが、箱ごとひっくり返したから。",
        "どんどん拾って、どんどんつくろう。\nたくさんつくれば、そのうち\nすごいのが生まれるよ。",
    });
    co_await choose("数うちゃ当たる、と", "片づけなよ");
    co_await talk({
        "フフフ…　神さまはね、\nこまかいことは気にしないんだ。",
        "友だちの名前でも、好きな食べ物でも\nなんだっていい。\nさっそく、もうひとりつくってみよう。",
    });
}

}  // namespace game
