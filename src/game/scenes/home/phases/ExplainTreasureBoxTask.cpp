/*
 * Plays the talk about a locked treasure box and gives the player thieves if too few are free to
 * open it. start() runs the steps in order as one coroutine, and each line or choice is awaited
 * before the next. The bars and the button stay out of the way until end() puts the room back into
 * use, and the treasureBox flag is set there too, so a run that stops earlier does not mark the
 * talk as done.
 */
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/scenes/home/phases/OpeningTasks.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/ImpressionHelper.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/VelquinUi.h"

namespace game {

Future<> ExplainTreasureBoxTask::start() {
    playMusic();
    co_await Futures::later();  // By now the frame has followed the scene, which would bring the tab bar back.
    GlobalTab::instance()->hide();
    co_await wait(0.3);
    lockFrame();
    // Takes over the holder that also serves the name balloons; RandomNameHelper sees that the
    // texts differ and draws its names again at the next prepare.
    NameImageHolder::createForParty();
    RuzavuUi::hideGlobalUiForShortDisplay();

    co_await talk({"おや、宝箱を持って帰ってきたね。\nしっかりカギがかかってる。"});
    co_await choose("神さまなら開けられる？", "たたき割ろう");
    co_await talk(
        {"ムリムリ。こういうのは本職の仕事だよ。\n盗賊のヒトガタにまかせれば、\n時間をかけて開けてくれるんだ。"});
    co_await giveHitogataIfNeed();
    co_await talk({"さっそく開けてもらおうよ。\n中身が気になって、昼寝もできない。"});
    end();
}

Future<> ExplainTreasureBoxTask::giveHitogataIfNeed() {
    // At least one box must be in the record, since at(0) throws on an empty list.
    const int needed = UserData::current().treasureBoxItems.at(0)->info()->needHitogataNum;
    // Party members and supporters do not count as free. If the box needs 3 and two of four
    // thieves are in the party, 2 are idle and 1 is added, provided neither is a supporter.
    const auto idle = std::ranges::count_if(MemberUtil::getUnlockTreasureBoxMembers(), [](const MemberPtr& member) {
        return !MemberUtil::isPartyMember(*member) && !member->isSupporter();
    });
    if (idle >= needed) co_return;

    co_await talk({
        "…と思ったら、手のあいてる盗賊が\nたりないみたいだね。",
        "しかたない、ボクからのプレゼントだ。\nおサイフには気をつけてね。フフフ…",
    });
    co_await addHitogatas(needed - static_cast<int>(idle));
}

Future<> ExplainTreasureBoxTask::addHitogatas(int count) {
    ruzavuUi()->hideFukidashi();
    const std::vector<std::string> names = ImpressionHelper::getRandomNames();
    JobHelper::checkNewJobAndAddExp(JobHolder::TOUZOKU);

    MemberList thieves;
    for (int index = 0; index < count; ++index) {
        // The random names are used up first: with 2 of them and a count of 3, the third thief
        // gets a name from createName().
        const std::string name = index < std::ssize(names) ? names[index] : JobHelper::createName(JobHolder::TOUZOKU);
        thieves.push_back(DiagnoseService::current().debugCreate(name, JobHolder::TOUZOKU, 1));
        // Keeps the newcomers out of the party, where they would not count as free for the box.
        UserData::current().addMember(thieves.back(), /*skipJobZukan=*/false, /*skipParty=*/true);
    }
    // A second loop, so that all the thieves are in the record before the first window makes the
    // player wait.
    for (const MemberPtr& thief : thieves) co_await VelquinUi::showGetMemberWindow(thief);
}

void ExplainTreasureBoxTask::end() {
    scene->showTreasureBoxFinger();
    scene->openingPhase = -1;
    ruzavuUi()->hideFukidashi();
    GlobalHeader::instance()->show();
    scene->view->btnPlease->setVisible(true);
    // The button is back in view but cannot be pressed yet, and the same goes for zukanButton
    // below, while the finger points at the treasure box.
    scene->view->btnPlease->setIsEnable(false);
    scene->sideButtons->show();
    scene->sideButtons->zukanButton->setIsEnable(false);
    TutorialStatus::current().treasureBox = true;
    NameImageHolder::dispose();
}

}  // namespace game
