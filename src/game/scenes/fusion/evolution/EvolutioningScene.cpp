/*
 * Plays the show of an evolution whose result is already known, from loading its effects to the
 * push on the return button. EvolutionGattaiTask::start runs the steps one after another: the
 * transformation, the creature's line, the notices, an unlock or tutorial step when one is due,
 * and last the buttons. The steps share helper->baseChara, which showInformation points at the
 * evolved figure. Sounds come from the scene's asset manager, while the picture and the closing
 * effect are loaded by the task itself.
 */
#include "game/scenes/fusion/evolution/EvolutioningScene.h"

#include "game/assets/CommonAssets.h"
#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/Job.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/fusion/FusionTutorials.h"
#include "game/scenes/home/show/ResultViews.h"
#include "game/task/member/UnlockHeroAndKenjaTask.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/ui/notice/Notices.h"
#include "game/ui/widget/Fukidashi.h"
#include "game/util/FutureUtil.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"
#include "orvel/sound/OSoundManager.h"
#include "orvel/util/OsUtil.h"

namespace game {
namespace {

// Shown once the show is over. btnReturn is public because showButtons ends the task on its push;
// the other two buttons act on the member by themselves and leave the show where it is.
class EvolutionResultButtons : public Sprite {
public:
    explicit EvolutionResultButtons(MemberPtr member) : _member(std::move(member)) {
        $btn(Atlas_component_new::detail_status_button0000())
            .pos(227, 120)
            .onRButtonTouch(this, &EvolutionResultButtons::showDetail)
            .addTo(this);
        btnReturn->addIcon(Atlas_component_new::icon_heaven0000(), 28);
        $(make<TextButton>(ButtonFace::GRAY, "シェアする", 140, 52, 14))
            .pos(166, 160)
            .onPush(this, &EvolutionResultButtons::share)
            .addTo(this)
            ->addIcon(OsUtil::isIos() ? Atlas_component_new::icon_share_ios0000()
                                      : Atlas_component_new::icon_share_android0000(),
                      24);
    }

    // Its initializer runs before the constructor's body, so the body can already put an icon on
    // it.
    const Ref<CancelTextButton> btnReturn = $(make<CancelTextButton>("戻る", 140, 52, 14)).pos(14, 160).addTo(this);

private:
    Future<> showDetail() {
        // Touches stay off until the detail window has closed, so a second push cannot open
        // another one.
        setTouchable(false);
        co_await VelquinUi::showDetailStatus(_member, $o()->topLayer());
        setTouchable(true);
    }

    void share() {
        $o()->container()->pushScene(Scenes::shareMember({.member = _member, .is_evolution = true}),
                                     make<DravoniFadeTransition>(0.2, 0, 0.2));
    }

    const MemberPtr _member;
};

}  // namespace

Future<> EvolutioningScene::load() {
    // The scene's constructor hands the same asset manager to the task, so a sound that the task
    // plays by name has to be listed here.
    return loadSounds(assets(), {"se_base_chara_in", "se_material_chara_in", "se_material_chara_out",
                                 "se_success_evolution", "se_evolution_beat", "se_strong_shine"});
}

Future<> EvolutionGattaiTask::start() {
    _pictures->enqueue("img/shining.png");
    // The outcome is already in _result, so a failed load costs only the animation: the evolved
    // creature's data and figure then appear straight away, and the remaining steps run as usual.
    if (co_await FutureUtil::succeeds(Futures::parallel(_pictures->loadQueueAsync(), _anim->load()))) {
        co_await playTransformation();
    } else {
        showInformation();
    }
    co_await Futures::delayed(0.6);
    showSerifu();

    co_await NoticeManager::startNotice();
    // A window of its own waits until the first evolution's experience has been told.
    if (_result.unlockHeroAndKenja || TutorialStatus::current().needAfterEvolutionExplain)
        co_await AddExpNotice::settled();
    if (_result.unlockHeroAndKenja) co_await make<UnlockHeroAndKenjaTask>(nullptr)->start();
    if (TutorialStatus::current().needAfterEvolutionExplain) co_await make<TutorialEvolutionTask2>(scene)->start();
    co_await showButtons();
}

Future<> EvolutionGattaiTask::playTransformation() {
    co_await startGattaiAnime(figuresOf(_result.materials));
    // Each beat swells further than the one before: to 14, then 14.7, then 15.4.
    for (int count = 0; count < 3; ++count) co_await beat(14 + 0.7 * count);
    co_await Futures::delayed(0.7);
    co_await shine();

    const auto white = $o()->topLayer()->addChild(ScreenResolutionUtil::createScreenSizeQuad(0xFFFFFF));
    // The white quad hides the swap. The old figure has to go first, because showInformation
    // overwrites helper->baseChara and the old one could no longer be reached through it.
    helper->baseChara->removeFromParent();
    showInformation();
    co_await Futures::delayed(1.2);
    co_await ModalFrame::fadeTo(white, 0, 1.8);
    white->removeFromParent();

    SoundUtil::playSe("se_success_evolution", assets);
    co_await $(_anim->createExAnimClip()).y(-95).untouchable().addTo(scene)->playOnce();
}

Future<> EvolutionGattaiTask::beat(double scale) {
    OJuggler* clock = $o()->juggler();
    Image* figure = helper->baseChara;
    co_await Futures::delayed(0.8);
    SoundUtil::playSe("se_evolution_beat", assets);
    // The tint runs beside the scaling and is not awaited. It takes 0.15 + 0.2 = 0.35 seconds
    // against 0.2 for the scaling, and still ends before the next beat, which opens with a wait of
    // 0.8.
    clock->otween(figure, 0.15).color(0x6666FF).play().then(figure, [clock, figure] {
        clock->otween(figure, 0.2).color(0xFFFFFF).play();
    });
    co_await clock->otween(figure, 0.1).scale(scale).play();
    co_await clock->otween(figure, 0.1).scale(StrengthenDisplayHelper::BASE_SCALE).play();
}

Future<> EvolutionGattaiTask::shine() {
    SoundUtil::playSe("se_strong_shine", assets);
    // The texture is asked for by its bare name, without the folder and extension it was queued
    // with. From scale 0 it grows around its own centre, which is placed on the figure's position.
    const auto shining = $t(_pictures->neededTexture("shining"))
                             .pivotCenter()
                             .point(helper->baseChara->position())
                             .scale(0)
                             .addTo(scene);
    co_await $o()->juggler()->otween(shining, 0.3).scale(14).rotation(MathUtil::degreeToRadian(15)).play();
    shining->removeFromParent();
}

// Called under the white quad after the animation, or directly when loading has failed. It fills
// the scene and also replaces helper->baseChara.
void EvolutionGattaiTask::showInformation() {
    const Member& evolved = *_result.evolutionMember;
    $label(evolved.job->displayName, 160, 28, 14).pos(6, 6).addTo(scene);
    $typedName(evolved.displayName, 160, 20, 14).pos(8, 26).addTo(scene);
    $(make<ResultLevel>()).pos(236, 6).addTo(scene)->showLevelOf(evolved);
    helper->baseChara = $figure(evolved.job, StrengthenDisplayHelper::BASE_SCALE)
                            .pivot(6, 6)
                            .point(StrengthenDisplayHelper::ORIGIN - Point{0, 52})
                            .addTo(scene);
}

void EvolutionGattaiTask::showSerifu() {
    $(make<Fukidashi>(290, 40)).pos(13, 47).addTo(scene);
    // Added after the bubble so that it lies on top. The text box spans x 25 to 295, inside the
    // bubble's 13 to 303.
    $typedName(_result.evolutionMember->serifu, 270, 20, 14)
        .color(0x000000)
        .center()
        .autoScale()
        .pos(25, 56)
        .addTo(scene);
}

Future<> EvolutionGattaiTask::showButtons() {
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
    const auto buttons = $(make<EvolutionResultButtons>(_result.evolutionMember)).y(568).untouchable().addTo(scene);
    // The slide is not awaited, so the wait for the return button begins at once. The buttons take
    // no touches until they have arrived, and none can be pushed while moving.
    $o()->juggler()->otween(buttons, 0.5, Easing::EASE_OUT).y(204).play().then(this, [buttons] {
        buttons->setTouchable(true);
    });
    co_await Futures::next(buttons->btnReturn->sigPush);
}

}  // namespace game
