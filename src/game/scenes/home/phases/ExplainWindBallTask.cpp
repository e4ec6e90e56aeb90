#include "game/model/flag/FlagId.h"
#include "game/scenes/home/phases/OpeningTasks.h"

namespace game {

Future<> ExplainWindBallTask::start() {
    playMusic();
    co_await wait(0.3);
    lockFrame();  // Bars that have slid in with the room take touches again.
    RuzavuUi::hideGlobalUiForShortDisplay();
    co_await talk({
        "おや、「風の玉」を見つけたんだね。\nどこに転がしたのかと思ってたよ。",
        "その玉からは、命の玉よりも\nずっと強いヒトガタが生まれるんだ。\nおなじ名前でも、ちがう子になるよ。",
    });
    ruzavuUi()->hideFukidashi();
    scene->startVelquinInput("さっそく風の玉をためしてみようか。");
    setFlagAndSave(FlagId::DONE_RUZAVU_TALK_BALL1);
}

}  // namespace game
