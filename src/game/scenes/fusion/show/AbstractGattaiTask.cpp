/*
 * Puts the helper's steps in order for the shows: the base enters, the materials fly into it, the
 * result window rises, and announcements and closing buttons follow. The pictures are prepared
 * first, because for items this also sets the scale, bundle and clip name that later steps read.
 * Shows with experience add the count-up and turn their result into a list of announcements. A
 * failed load ends the sequence before anything is drawn.
 */
#include "game/scenes/fusion/show/AbstractGattaiTask.h"

#include "game/assets/CommonAssets.h"
#include "game/model/member/Member.h"
#include "game/task/skill/ShowAddSkillExpTask.h"
#include "game/task/skill/ShowLearnSkillTask.h"
#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

AbstractGattaiTask::AbstractGattaiTask(Scene* host, MemberPtr base, OAssetManager* sounds)
    : scene(host), assets(sounds), helper(make<StrengthenDisplayHelper>(std::move(base), host, sounds)) {
    // Matches the scale at which figuresOf makes creatures, because the helper grows each picture
    // to this value. useItemIcons replaces it with 0.75.
    helper->materialScale = 4;
}

std::vector<Ref<Image>> AbstractGattaiTask::figuresOf(const MemberList& materials) {
    std::vector<Ref<Image>> figures;
    // The pivot is the figure's middle, the point about which the helper places and spins it.
    for (const MemberPtr& material : materials) figures.push_back($figure(material->job, 4).pivot(6, 6).get());
    return figures;
}

std::vector<Ref<Image>> AbstractGattaiTask::useItemIcons(const TexturePtr& icon, int count) {
    helper->materialScale = 0.75;
    helper->animFileName = "effect/strengthen_item.zip";
    helper->completeClipId = "strengthen_seiko";
    std::vector<Ref<Image>> icons;
    // One image per item used, as each gets its own place on the circle and its own flight.
    for (int i = 0; i < count; ++i) icons.push_back($t(icon).pivotCenter().get());
    return icons;
}

Future<> AbstractGattaiTask::startGattaiAnime(std::vector<Ref<Image>> materials) {
    co_await helper->showBaseMember();
    co_await helper->addMaterialImages(std::move(materials));
    co_await helper->moveMaterialMembers();
}

Future<bool> AbstractGattaiTask::playUpToResult(std::vector<Ref<Image>> materials) {
    // showCompleteText and the level-up clip draw on this bundle, so no step may start before it
    // is loaded.
    if (!co_await helper->load()) co_return false;
    co_await startGattaiAnime(std::move(materials));
    co_await helper->showCompleteText();
    co_await helper->moveUpCharaAndText();
    co_return true;
}

Future<> AbstractGattaiTask::announce(std::vector<Ref<ModalTask<>>> announcements) {
    // Otherwise the screen would dim and clear for 0.4 + 0.3 = 0.7 seconds with nothing to show.
    if (announcements.empty()) co_return;
    // One dark sheet stays up from the first announcement to the last. That is why the
    // announcements are made with their own darkening turned off; with it, the screen would dim
    // again for each.
    const auto dark = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo($o()->topLayer());
    co_await ModalFrame::fadeTo(dark, 0.7, 0.4);
    for (const auto& announcement : announcements) co_await announcement->start();
    co_await ModalFrame::fadeTo(dark, 0, 0.3);
    dark->removeFromParent();
}

Future<> AbstractGattaiTask::addButton() {
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
    // Not awaited, so the status button slides in alongside the other one and the returned future
    // depends on "完了" alone. Town members get no status button.
    if (!helper->baseMember->isTown()) showStatusButton();
    return helper->addCompleteButtons();
}

Future<> AbstractGattaiTask::showStatusButton() {
    const auto button = $btn(Atlas_component_new::detail_status_button0000())
                            .pos(235, -30)
                            .untouchable()
                            .onRButtonTouch(this, [this] { VelquinUi::showDetailStatus(helper->baseMember, scene); })
                            .addTo(scene);
    co_await $o()->juggler()->otween(button, 0.3, Easing::EASE_OUT).y(140).play();
    co_await settleForTaps(*button);
}

AbstractStrengthenGattaiTask::AbstractStrengthenGattaiTask(Scene* host, StrengthenResult result, OAssetManager* sounds)
    : AbstractGattaiTask(host, result.base, sounds) {
    // strengthenResult() dereferences this optional, so it is filled before any step can run. The
    // move comes after the base class has read result.base.
    helper->strengthenResult = std::move(result);
}

Future<bool> AbstractStrengthenGattaiTask::playGains(std::vector<Ref<Image>> materials) {
    if (!co_await playUpToResult(std::move(materials))) co_return false;
    // Counts inside the result window, which exists only once playUpToResult has raised it.
    co_await helper->countUpExp();
    co_await showNewSkillAndAddSkillExp();
    co_return true;
}

// Queues skills inherited from materials first, then skills that grew, then those taught by
// level-ups. Two inherited, one grown and one taught make four windows in that order; with none,
// announce returns at once.
Future<> AbstractStrengthenGattaiTask::showNewSkillAndAddSkillExp() {
    constexpr bool DARKENS = false;
    const StrengthenResult& result = strengthenResult();
    std::vector<Ref<ModalTask<>>> steps;
    for (const auto& inherited : result.getNewLearnSkillResult()) {
        steps.push_back(make<ShowLearnSkillTask>(inherited->afterLearnedSkill.skill, /*learnByLevelup=*/false, assets,
                                                 DARKENS, result.base, inherited->material));
    }
    for (const auto& grown : result.getAddExpSkillResult()) {
        // All of these share one clip object, which works because announce starts a window only
        // after the previous one has completed.
        steps.push_back(make<ShowAddSkillExpTask>(grown->beforeLearnedSkill, grown->afterLearnedSkill,
                                                  helper->getLevelupClip(), assets, DARKENS, result.base));
    }
    for (const Skill* taught : result.getNewSkillByLevelup())
        steps.push_back(make<ShowLearnSkillTask>(taught, /*learnByLevelup=*/true, assets, DARKENS, result.base));
    return announce(std::move(steps));
}

}  // namespace game
