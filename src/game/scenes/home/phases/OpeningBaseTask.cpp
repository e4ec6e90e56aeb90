/*
 * Holds the steps that the scripted visits share: locking the room's controls, fading, asking a
 * question and having a creature made. A visit awaits them one after another from its own start().
 * haveCreatureMade() gives control to the scene's name input, and returnOverResult() then takes
 * the stage back from the result.
 */
#include "game/scenes/home/phases/OpeningBaseTask.h"

#include "game/assets/HomeAssets.h"
#include "game/model/item/CrystalBall.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/message/face/BigChara.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

void OpeningBaseTask::initialize() {
    scene->view->btnPlease->setVisible(false);
    scene->sideButtons->setVisible(false);
    lockFrame();
}

Future<> OpeningBaseTask::fade(DisplayObject* object, double alpha, double seconds, Easing easing) const {
    return scene->juggler()->otween(object, seconds, easing).alpha(alpha).play();
}

void OpeningBaseTask::lockFrame() {
    GlobalTab::instance()->setTouchable(false);
    GlobalHeader::instance()->setTouchable(false);
}

void OpeningBaseTask::playMusic() {
    OSoundManager::instance().playBgmLoop(HomeAssets::instance()->bgmVelquin());
}

void OpeningBaseTask::setFlagAndSave(int flag) {
    UserData::current().gflags.set(flag);
    $userData().save();
}

// Calls no save itself, unlike setFlagAndSave().
void OpeningBaseTask::giveLifeBall() {
    UserData::current().addItem(CrystalBall::getItemId(0), 1);
}

Future<bool> OpeningBaseTask::choose(std::string first, std::string second) const {
    co_return co_await uiManager()->fukidashiSelect({first, second}, BigChara::GHOST_HERO_IMAGE) == 0;
}

Ref<Quad> OpeningBaseTask::addCover(std::uint32_t color, double alpha) const {
    return $(ScreenResolutionUtil::createScreenSizeQuad(color)).alpha(alpha).addTo(scene);
}

// Alpha goes to 0 before the ball turns visible, so it cannot flash up at full strength. The
// fade's future is dropped, and the caller's script runs on meanwhile.
void OpeningBaseTask::fadeInBall(Easing easing) const {
    fade($(scene->view->ball).alpha(0).visible(true).get(), 1, 0.6, easing);
}

Future<MemberPtr> OpeningBaseTask::haveCreatureMade(std::string prompt) const {
    ruzavuUi()->hideFukidashi();
    scene->startVelquinInput(std::move(prompt));
    return Futures::next(scene->sigCompleteVelquin);
}

Future<Ref<Quad>> OpeningBaseTask::returnOverResult() const {
    // Added before ruzavu, so that he stands in front of the shade and only the result is dimmed.
    // Removing the shade is up to the caller.
    const Ref<Quad> shade = addCover(0x000000, 0);
    $o()->juggler()->speed = 1;
    $(ruzavuUi()->ruzavu).x(-88).addTo(scene)->stand();  // Beside the creature.
    co_await fade(shade, 0.65, 1.2, Easing::EASE_OUT);
    co_return shade;
}

}  // namespace game
