/*
 * Plays the shows for three kinds of strengthening item, in a scene that hands control back to its
 * caller. A show turns the used items into icons, runs the shared steps up to the result window,
 * announces the gains and ends with the closing buttons. If loading fails, the presentation is
 * skipped but the buttons still come, so the player can leave.
 */
#include "game/scenes/fusion/item/UseStrengthenItemScene.h"

#include "game/assets/HomeAssets.h"
#include "game/task/skill/ShowAddSkillExpTask.h"
#include "game/task/skill/ShowLearnSkillTask.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Future<> UseHappySeedTask::start() {
    // Making the icons also chooses the bundle that playGains loads, so it has to come first.
    const auto seeds = useItemIcons(Atlas_component_new::icon_item_happy_seed0000(), strengthenResult().consumeItemNum);
    const Future<> sounds = loadSounds(assets, {"se_base_chara_in", "se_material_chara_in", "se_material_chara_out",
                                                "se_success_strengthen", "se_countup_exp", "se_learn_skill"});
    if (co_await FutureUtil::succeeds(sounds)) co_await playGains(seeds);
    // Stands outside the condition because the level-ups are already recorded, whether or not they
    // could be shown.
    co_await helper->choiceSkillWhenOverLimit();
    co_await addButton();
}

Future<> UseSkillBookTask::start() {
    if (co_await playUpToResult(useItemIcons(Atlas_component_new::icon_item_book0000(), 1))) {
        co_await announce({make<ShowLearnSkillTask>(_result.addSkill, /*learnByLevelup=*/false, assets,
                                                    /*bgDarken=*/false, _result.member, nullptr, nullptr,
                                                    std::max(_result.level, 1))});
    }
    co_await addButton();
}

Future<> UseSkillSeedTask::start() {
    if (co_await playUpToResult(useItemIcons(Atlas_component_new::icon_item_seed0000(), _result.consumeNum))) {
        // The level-up clip comes from the loaded bundle, so it may be requested only in this
        // branch. Both skills are dereferenced and must be present in the result.
        co_await announce(
            {make<ShowAddSkillExpTask>(*_result.beforeLearnedSkill, *_result.afterLearnedSkill,
                                       helper->getLevelupClip(), assets, /*bgDarken=*/false, _result.member)});
    }
    co_await addButton();
}

Future<> UseStrengthenItemScene::enter() {
    $o()->container()->pushScene(SceneProvider::fromInstance(Ref(this)));
    return _completed.future();
}

// Takes the place of the base class's move to the fusion menu. The music was faded out before the
// show, so it is started again here before the caller resumes.
void UseStrengthenItemScene::onShowEnded() {
    OSoundManager::instance().playBgmLoop(HomeAssets::instance()->bgmFormation());
    _completed.complete();
}

}  // namespace game
