/*
 * Plays the show after a strengthen fusion or after creatures were sent to the town. The task's
 * start runs the steps strictly one after another: the gains, a new individuality, the choice of
 * skills over the limit, the town's news, the tutorial and last the button. The show of an
 * individuality is built from beat and enlarge, which animate the white silhouette and the base
 * figure that the shared helper holds.
 */
#include "game/scenes/fusion/strengthen/StrengtheningScene.h"

#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/record/UserData.h"
#include "game/scenes/fusion/FusionTutorials.h"
#include "game/ui/Ui.h"
#include "game/view/skill/AbilityInfoWindow.h"

namespace game {
namespace {

/// Null for a level that brings no news.
const char* townNewsOf(int level) {
    switch (level) {
        case 2: return "ガレキが撤去されて、町がきれいになったようです。";
        case 3: return "船造りが開始したようです。\nそして、お店がオープンしたみたいです。";
        case 4: return "町の防衛力が上がったようです。";
        case 5:
            // Level 5 has two texts, chosen by whether the event flag is on at the time of the
            // show.
            return Progress::isOn(FlagId::COMPLETE_TAIBOKU_EVENT) ? "船が完成したようです。"
                                                                  : "教会が建築されたようです。";
        case 6: return "町が完全に復興しました。お疲れ様でした！";
        default: return nullptr;
    }
}

}  // namespace

// Includes the two sounds that beat and enlarge play.
Future<> StrengtheningScene::load() {
    return loadSounds(assets(),
                      {"se_base_chara_in", "se_material_chara_in", "se_material_chara_out", "se_success_strengthen",
                       "se_countup_exp", "se_learn_skill", "se_skill_levelup", "se_evolution_beat", "se_strong_shine"});
}

StrengthenGattaiTask::StrengthenGattaiTask(Scene* host, StrengthenResult result, OAssetManager* sounds)
    : AbstractStrengthenGattaiTask(host, std::move(result), sounds) {
    // The result has been moved into the base class by now, so the base member is read from the
    // helper and not from the parameter.
    const bool isTown = helper->baseMember->isTown();
    helper->animFileName = isTown ? "effect/gattai_town.zip" : "effect/gattai.zip";
    helper->completeClipId = isTown ? "send_hitogata" : "gattai_seiko";
}

Future<> StrengthenGattaiTask::start() {
    const StrengthenResult& result = strengthenResult();
    const bool wasShown = co_await playGains(figuresOf(result.materials));
    // Left out when playGains answers false, while the steps after it still run.
    if (wasShown && result.learnedIndividuality) co_await showNewIndividuality(*result.learnedIndividuality);
    co_await helper->choiceSkillWhenOverLimit();
    if (result.base->isTown()) co_await showTownMessages();
    if (TutorialStatus::current().strengthen) co_await make<TutorialStrengthenTask2>(scene)->start();
    // Speaks up only if this fusion brought the base to the highest level; one that was there
    // before has equal levels and gets no toast.
    if (result.beforeLevel != result.level() && result.isMaxLevel())
        VelquinUi::toast("レベルが最大になりました", 1.8, 80);
    co_await addButton();
}

Future<> StrengthenGattaiTask::showNewIndividuality(LearnedAbility individuality) {
    // Has to come before the beats, which animate the silhouette.
    helper->addWhitedBaseMember();
    for (int i = 0; i < 3; ++i) co_await beat();
    co_await Futures::delayed(0.6);
    co_await enlarge();
    co_await Futures::delayed(1.3);

    // Beneath the silhouette, which still covers it.
    const Ref<Sprite> white = helper->whiteCharaContainer;
    const auto news = $(make<Sprite>()).addToAt(scene, scene->getChildIndex(white));
    $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0.75).addTo(news);
    $label("あたらしい個性にめざめた！", 320, 24, 14).color(0xFFFF00).center().y(155).addTo(news);
    $(make<IndividualityWindow>(individuality)).pos(12, 200).untouchable().addTo(news);
    co_await ModalFrame::fadeTo(white, 0, 0.7, Easing::EASE_OUT);
    white->removeFromParent();

    // Added only after the fade has ended, so a tap during the fade does not close the news
    // unseen.
    const auto area = $o()->topLayer()->addChild(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad());
    co_await Futures::next(area->sigPush);
    area->removeFromParent();
    news->removeFromParent();
}

// A pulse from scale 12 to 14 and back, with both figures in step so that their outlines match.
// The white takes 0.2 seconds to fade but only the 0.1 of the shrinking is awaited; the pause that
// follows each beat covers the rest.
Future<> StrengthenGattaiTask::beat() {
    OJuggler* clock = $o()->juggler();
    co_await Futures::delayed(0.8);
    SoundUtil::playSe("se_evolution_beat", assets);
    clock->otween(helper->whiteCharaContainer, 0.1).alpha(1).play();
    clock->otween(helper->whiteChara, 0.1).scale(14).play();
    co_await clock->otween(helper->baseChara, 0.1).scale(14).play();
    clock->otween(helper->whiteCharaContainer, 0.2).alpha(0).play();
    clock->otween(helper->whiteChara, 0.1).scale(12).play();
    co_await clock->otween(helper->baseChara, 0.1).scale(12).play();
}

Future<> StrengthenGattaiTask::enlarge() {
    OJuggler* clock = $o()->juggler();
    SoundUtil::playSe("se_strong_shine", assets);
    clock->otween(helper->whiteCharaContainer, 0.1).alpha(1).play();
    clock->otween(helper->whiteChara, 0.1).scale(14).play();
    co_await clock->otween(helper->baseChara, 0.1).scale(14).play();
    // The base shrinks back unseen while the silhouette grows to 110 above it. The silhouette
    // stays opaque at the end, and showNewIndividuality fades it once the news lies beneath.
    clock->otween(helper->baseChara, 0.1, Easing::EASE_OUT).scale(12).play();
    co_await clock->otween(helper->whiteChara, 0.5, Easing::EASE_OUT).scale(110).play();
}

// Goes through each level gained, so a town that rises by two levels can show two alerts. Each is
// awaited before the next opens.
Future<> StrengthenGattaiTask::showTownMessages() {
    for (const LevelupResult& levelup : strengthenResult().levelupResults)
        if (const char* news = townNewsOf(levelup.level)) co_await VelquinUi::showAlert(news, true, "OK", "町の状況");
}

}  // namespace game
