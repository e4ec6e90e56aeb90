/*
 * Plays the hero's first visit, from waking under a white cover to falling to the land inside his
 * first creature. start() awaits the parts in order, and the creature that the name input yields
 * is passed to judge(). _cover serves twice: first as the white sheet that wakeUp() fades away,
 * then as the dark shade from returnOverResult(), which enterHitogata() takes down. The flag is
 * saved only after the last part, so a visit that is broken off leaves it unset.
 */
#include "game/model/flag/FlagId.h"
#include "game/model/job/Job.h"
#include "game/model/record/UserData.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/home/phases/OpeningTasks.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/message/UiMessageSet.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

constexpr const char* HERO_IS_SILENT = "[hero]\n……………。";

// Ranks 1 and 11 get the lukewarm line, 0 and 8 the embarrassed one. Any other rank, such as 5,
// falls to the praise.
const char* firstVerdictOn(int jobRank) {
    switch (jobRank) {
        case 1:
        case 11: return "この子は…うん、まあまあだね。\nさっきのキミよりは\n長持ちしそうだよ。";
        case 0:
        case 8: return "この子は…あー…。\nま、まあ、強さがすべてじゃないよ。\nボクのせいでもないしね。";
        default: return "へえ、なかなかの当たりだよ。\nキミ、勇者より\n名づけ親のほうが向いてるね。";
    }
}

}  // namespace

void OpeningTask1::initialize() {
    OpeningBaseTask::initialize();
    ruzavuUi()->ruzavu->setVisible(false);
    scene->view->ball->setVisible(false);
    // Added last, so it lies over the room until wakeUp() fades it.
    _cover = addCover(0xFFFFFF, 1);
}

Future<> OpeningTask1::start() {
    co_await wakeUp();
    co_await meetTheGod();
    co_await talk({"ものは試しだ。キミの言葉の力で\n「ヒトガタ」をひとつ、つくってごらん。"});
    fadeInBall(Easing::LINEAR);
    co_await judge(co_await haveCreatureMade("どんな名前でもいいよ。さあ、どうぞ。"));
    co_await enterHitogata();
    co_await afterInHitogata();

    setFlagAndSave(FlagId::DONE_FIRST_RUZAVU_TALK);
    NameImageHolder::dispose();
    $o()->container()->replaceScene(Scenes::fallingToLand());
}

Future<> OpeningTask1::wakeUp() {
    co_await wait(0.3);
    // Comes before the removal below, so it still meets the party as it was.
    NameImageHolder::createForParty();
    UserData& record = UserData::current();
    // A record that already has members loses the first one in the map, and party slot 0 is set to
    // 0 so that it does not keep the id of a removed member. An empty record skips both.
    if (!record.allMembers.empty()) {
        record.removeMember(record.allMembers.begin()->second);
        record.setPartyMemberId(0, 0);
    }
    // The name input must not open without a ball, and start() reaches it without a further check.
    giveLifeBall();

    co_await fade(_cover, 0, 2, Easing::EASE_IN);
    _cover->removeFromParent();
    co_await wait(0.8);
    co_await uiManager()->showMessage(HERO_IS_SILENT);
    co_await wait(0.7);
    co_await choose("ここはどこだ？", "あと5分だけ…");
    co_await uiManager()->showMessage("[？？？]\nフフフ…　フフフフフ…");
    co_await wait(0.3);
}

Future<> OpeningTask1::meetTheGod() {
    const auto god = $(ruzavuUi()->ruzavu).y(10).alpha(0).visible(true).get();
    RuzavuUi::hideGlobalUiForShortDisplay();
    co_await scene->juggler()->otween(god, 0.3, Easing::EASE_OUT).y(0).alpha(1).play();

    playMusic();
    co_await talk({
        "やあ、勇者くん。\n死んじゃったねえ。フフフ…",
        "村を出る前にやられた勇者は\nキミがはじめてだよ。\nいやあ、残念だ。じつに残念。",
    });
    co_await choose("クラゲがしゃべった", "笑ってるよね？");
    co_await talk({
        "ボクはルザヴ。\nこう見えて、神さまだよ。\nクラゲじゃないからね。",
        "魔王を放っておくと、世界じゅうの\n名前が食べられちゃう。\nでもボク、ここを動きたくないんだ。",
        "そこでキミに、もう一度だけ\nチャンスをあげよう。\n魔王を倒しにいってくれるよね？",
    });
    // Both branches end with the power being lent, so the rest of the script need not know the
    // answer.
    if (co_await choose("生き返れるの？", "帰っていい？")) {
        co_await talk({
            "ううん、それはムリ。\nキミの体、村といっしょに\nこんがり焼けちゃったから。",
            "かわりに、ボクのとっておきの力\n「ミョルネ」を貸してあげる。",
            "名前から、あたらしい体をつくる力さ。\n壊さないでね。お気に入りなんだ。",
        });
    } else {
        co_await talk({"いいけど、帰る体がないよ。\nだから体をつくる力「ミョルネ」を\n貸してあげる。やさしいでしょ。"});
    }
}

Future<> OpeningTask1::judge(MemberPtr creature) {
    _cover = co_await returnOverResult();
    playMusic();
    co_await talk({
        "命の玉に名前を吹きこむと、\nこうしてヒトガタが生まれるんだ。",
        "ジョブも強さも、ぜんぶ名前しだい。\n名前って、だいじだよね。\n…つけ忘れたりしちゃ、いけないよ。",
        firstVerdictOn(creature->job->jobRank),
    });
    co_await uiManager()->showMessage(HERO_IS_SILENT);
    co_await talk({
        "さて、キミにはこの子を使って\n魔王を倒してもらうよ。",
        "どうやって使うのかって？\nフフフ…　ちょっとチクッとするよ。",
    });
}

Future<> OpeningTask1::enterHitogata() {
    OJuggler* clock = scene->juggler();
    ruzavuUi()->hideFukidashi();
    OSoundManager::instance().allFadeOut(0.5);
    // The window has to stay open without waiting for a tap, because the bust is taken out of it
    // below. The pop() further down closes it.
    co_await uiManager()->showMessage("[hero]\n…………！？", /*autoHide=*/false, /*waitTouch=*/false);
    co_await fade(ruzavuUi()->ruzavu, 0, 0.3);
    co_await fade(_cover, 0, 0.4);
    _cover->removeFromParent();
    co_await wait(0.2);

    // The hero's bust is pulled out of the message window.
    BigChara* bust = uiManager()->uiMessageSet()->bigChara;
    // The Ref keeps the image alive while it has no parent.
    const Ref<Image> soul = bust->getAndRemoveImage();
    // The position is still in the bust's coordinates. It goes through global ones into the
    // scene's, or the image would jump as it changes parents.
    $(soul).point(scene->globalToLocal(bust->localToGlobal(soul->position()))).addTo(scene);
    co_await wait(0.3);
    co_await clock->otween(soul, 1.8, Easing::EASE_IN_ELASTIC).pos(100, 100).play();
    co_await fade(soul, 0, 0.3);
    uiManager()->pop();

    // The soul is at alpha 0 here, so its move into another coordinate system goes unseen. Index 0
    // puts it behind the container's other children.
    scene->charaContainer->addChildAt(soul, 0);
    // From y 100 it rises by 74 to 26. The tween after it sways between 26 and 30 and is not
    // awaited, so the soul keeps bobbing during the talk that follows.
    co_await clock->otween(soul, 0.8, Easing::EASE_OUT).y(soul->y() - 74).alpha(0.9).play();
    clock->otween(soul, 1.5).y(soul->y() + 4).alpha(0.7).pingPong().play();
}

Future<> OpeningTask1::afterInHitogata() {
    co_await wait(3.1);
    co_await fade(ruzavuUi()->ruzavu, 1, 0.4);
    co_await talk({
        "うん、入った入った。\nキミの魂は、いまその子の中だよ。\nちょっとはみ出てるけど。",
        "じゃあ、地上の魔物をやっつけてきて。\n出口？　キミの足もとだよ。",
    });
    co_await fade(addCover(0x000000, 0), 1, 0.6);
}

}  // namespace game
