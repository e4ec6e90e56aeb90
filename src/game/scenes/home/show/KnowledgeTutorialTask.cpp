/*
 * Plays a lesson on knowledge over the result of a new creature. The god talks in a darkened room,
 * makes way for a finger at the job's name, comes back to list the creature's own knowledge, and
 * opens the help page. _dark and _finger are made on the way and shared by the steps, so the order
 * in start() matters: crossFade() needs both, and showFinger() makes the finger just before its
 * first use.
 */
#include "game/scenes/home/show/KnowledgeTutorialTask.h"

#include <fmt/ranges.h>

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/service/UserDataService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/message/face/BigChara.h"
#include "game/ui/widget/BobbingFinger.h"

namespace game {
namespace {

constexpr double LESSON_SHADE = 0.5;

}  // namespace

Future<> KnowledgeTutorialTask::start() {
    OJuggler* clock = _scene->juggler();
    // The show may have been running at another speed; the lesson plays at the normal one.
    $o()->juggler()->speed = 1;
    co_await clock->delay(0.6);
    co_await showRuzavu();
    co_await talk1();
    co_await showFinger();
    co_await crossFade(/*toFinger=*/false, 0.5);
    co_await talk2();
    co_await showHelp();

    _scene->ruzavuUi->hideFukidashi();
    clock->otween(_scene->ruzavuUi->ruzavu, 0.3).alpha(0).play();
    co_await clock->otween(_dark, 0.3).alpha(0).play();
    // Even unseen they would take the taps that are meant for the result.
    _dark->removeFromParent();
    _scene->ruzavuUi->ruzavu->removeFromParent();
}

Future<> KnowledgeTutorialTask::showRuzavu() {
    NameImageHolder::createForParty();
    _dark = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo(_scene);
    RuzavuUi::hideGlobalUiForShortDisplay();
    // Added after _dark, so that the god stands in front of it and is not dimmed.
    _scene->addChild(_scene->ruzavuUi->ruzavu)->stand();
    return _scene->juggler()->otween(_dark, 0.5).alpha(LESSON_SHADE).play();
}

Future<> KnowledgeTutorialTask::talk1() {
    RuzavuUi* god = _scene->ruzavuUi;
    co_await god->showFukidashiText("おや。この子、「心得」を\n持って生まれてきたね。");
    // The answer is not used; the talk goes on the same way after either.
    co_await _scene->uiManager->fukidashiSelect({"心得って？", "もちろん知ってた"}, BigChara::GHOST_HERO_IMAGE);
    co_await god->talk({
        "心得っていうのはね、そのジョブを\nとことん究めたってしるしだよ。\n生まれたばかりなのにね。フフフ…",
        "素材のジョブの心得があれば、\n強化合体のときに、その素材の\n魔法や技や特殊能力をおぼえられるんだ。",
        "たとえば、僧侶の心得がある戦士に\n僧侶を合体させると…",
        "回復魔法が使える戦士のできあがり。\n自分で転んで、自分で治せるよ。",
    });
}

Future<> KnowledgeTutorialTask::showFinger() {
    // The finger is set from the text field's edges, 3 left of the right one and 15 below the top.
    // With the right edge at 80 and the top at 6 that gives (77, 21).
    const Rectangle job = _scene->jobTextField->bounds();
    _finger = $(make<BobbingFinger>(job.right() - 3, job.y + 15, BobbingFinger::DOWN)).alpha(0).addTo(_scene);
    _scene->ruzavuUi->hideFukidashi();
    co_await crossFade(/*toFinger=*/true, 1);
    co_await _scene->juggler()->delay(2);
}

// The three tweens start together and last equally long, so the future of the last one stands for
// them all. The darkness goes with the god: 0 while the finger shows, LESSON_SHADE when he is
// back.
Future<> KnowledgeTutorialTask::crossFade(bool toFinger, double seconds) {
    OJuggler* clock = _scene->juggler();
    clock->otween(_scene->ruzavuUi->ruzavu, seconds).alpha(toFinger ? 0 : 1).play();
    clock->otween(_finger, seconds).alpha(toFinger ? 1 : 0).play();
    return clock->otween(_dark, seconds).alpha(toFinger ? 0 : LESSON_SHADE).play();
}

Future<> KnowledgeTutorialTask::talk2() {
    std::vector<std::string> jobNames;
    // An id without a job is left out of the sentence. Two names are joined as in "戦士、僧侶".
    for (const int jobId : _scene->result->knowledge)
        if (const Job* job = JobHolder::get(jobId)) jobNames.push_back(job->displayName);
    return _scene->ruzavuUi->talk({
        "どんな心得があるかは、\nジョブ名のとなりを見ればわかるよ。",
        fmt::format("この子なら、{}だね。\n素材に選べば、その魔法や技や\n特殊能力をおぼえられるよ。",
                    fmt::join(jobNames, "、")),
    });
}

Future<> KnowledgeTutorialTask::showHelp() {
    const auto step = make<ShowHintWindowTask>(nullptr, HintContentSystem::knowledge, _scene->result);
    // The flag is saved when the page reports that it is shown, not when it is closed. Leaving
    // during the talk before it therefore leaves the lesson undone.
    step->sigShowHint.add([] {
        UserData::current().gflags.set(FlagId::DONE_SHOW_KNOWLEDGE_TUTORIAL);
        $userData().save();
    });
    return step->start();
}

}  // namespace game
