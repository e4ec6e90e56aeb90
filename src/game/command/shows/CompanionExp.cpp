/*
 * Adds to the companion's experience and shows the gain in a sliding panel. giveCompanionExp
 * changes the user data first, compares the level before and after, and starts the show; after a
 * level-up the show also waits for a modal task with a fanfare and a result window. One asset
 * manager loads the sounds and is handed on to that task.
 */
#include "game/command/shows/CompanionExp.h"

#include <fmt/format.h>

#include "game/command/shows/SlidingPanel.h"
#include "game/display/anim/AnimHelper.h"
#include "game/model/companion/PirukeSkillHolder.h"
#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/MapHud.h"
#include "game/task/ModalTask.h"
#include "game/ui/Ui.h"
#include "game/view/companion/PirukeExpComponent.h"

namespace game {
namespace {

/// The new level, and what the cheer does now. The explanation's window stands under the fanfare's picture.
class PirukeLevelupResultView : public Sprite {
public:
    explicit PirukeLevelupResultView(int level) {
        tfRankup->setText(fmt::format("レベルが{}になりました。\n応援の効力がアップしました！", level));
        tfExplain->setText(PirukeSkillHolder::getPirukeSkillExplain(level));
        // The text starts 27 below the window's top (301 - 274), so 35 leaves 8 beneath it. A text
        // 40 high gives a window of 75.
        winBgStage->setHeight(tfExplain->height() + 35);
    }

    /// The headline's own plate, as the map would read through beside it on the dimmed screen.
    const Ref<Scale9Image> winBgHeadline = $window(280, 48).pos(20, 223).addTo(this);
    const Ref<TextField> tfRankup = $label("", 320, 44, 13).center().color(UiColors::LIGHT_YELLOW).y(226).addTo(this);
    const Ref<Scale9Image> winBgStage = $window(280, 85).pos(20, 274).addTo(this);
    const Ref<Image> icon_piruke = $icon(Atlas_component_new::icon_piruke0000(), 16).pos(32, 282).addTo(this);
    const Ref<TextField> tfName = $label("応援", 80, 20, 12).middle().pos(52, 280).addTo(this);
    const Ref<TextField> tfExplain =
        $label("", 256, 100, 9).autoSize(TextFieldAutoSize::VERTICAL).pos(32, 301).addTo(this);
    // Its place is fixed: the window above reaches it once the explanation is 73 high (274 + 73 +
    // 35 = 382).
    const Ref<ShortOkButton> ShortOkButton_ = $(make<ShortOkButton>()).pos(88, 382).addTo(this);
};

// Shows the fanfare for 1.8 seconds and then the result, until OK is pushed. The manager passed in
// must already have loaded se_piruke_levelup, which showCompanionGain does only for a level-up.
class ShowPirukeLevelupTask : public ModalTask<> {
public:
    explicit ShowPirukeLevelupTask(OAssetManager* sounds) : ModalTask($o()->topLayer()), _sounds(sounds) {}

private:
    Future<> run() override {
        // The gain has been entered by now, so this is the new level.
        const int level = UserData::current().pirukeLevel();
        fadeInBackdrop(0.7);
        const auto anim = make<AnimHelper>("effect/pirukelevelup.zip");
        co_await anim->load();
        const auto fanfare = show($(anim->createExAnimClip()).y(-60).untouchable().get());
        fanfare->play();
        SoundUtil::playSe("se_piruke_levelup", _sounds);

        co_await Futures::delayed(1.8);
        const auto view = show($(make<PirukeLevelupResultView>(level)).y(8).get());
        // Stopped but not removed, so that the picture stays with the window.
        fanfare->stop();
        // Connected before the wait below, which OK brings to its end.
        closeOn(view->ShortOkButton_->sigPush);
        co_await answer();
    }

    Ref<OAssetManager> _sounds;
};

Future<> showCompanionGain(Scene& scene, Ref<PirukeExpComponent> bar, int exp, bool levelRose) {
    co_await SlidingPanel::slideIn(scene, bar);
    const auto sounds = make<OAssetManager>();
    sounds->enqueue("sound/se_piruke_expup.mp3");
    // Loaded together with the first sound, so that the fanfare need not wait for it later.
    if (levelRose) sounds->enqueue("sound/se_piruke_levelup.mp3");
    co_await sounds->loadQueueAsync();

    SoundUtil::playSe("se_piruke_expup", sounds);
    co_await bar->addExp(exp);
    co_await Futures::delayed(0.5);
    if (levelRose) {
        // On a field its OK would lie over the footer, which shows through the backdrop.
        const auto* map = as<MapEventScene>(&scene);
        // Null when the scene is no map. The reference is weak and tested again after the modal,
        // as the hud may have gone in the meantime.
        const WeakRef<MapHud> hud = map ? map->ui.get() : nullptr;
        if (hud) hud->setFooterAside(true);
        co_await make<ShowPirukeLevelupTask>(sounds)->start();
        if (hud) hud->setFooterAside(false);
    }
    // Not awaited, so a caller who waits for the level-up goes on while the panel slides out.
    SlidingPanel::slideOut(scene, bar);
}

}  // namespace

Future<> giveCompanionExp(Scene& scene, int exp) {
    UserData& player = UserData::current();
    const auto bar = make<PirukeExpComponent>();
    const int levelBefore = player.pirukeLevel();
    player.setPirukeExp(player.pirukeExp() + exp);
    // A jump over several levels, say from 3 to 5, is one rise and brings one fanfare, with level
    // 5.
    const bool levelRose = player.pirukeLevel() > levelBefore;

    const Future<> shown = showCompanionGain(scene, bar, exp, levelRose);
    // Without a level-up the caller gets an empty future, and the show runs on by itself.
    return levelRose ? shown : Future<>();
}

}  // namespace game
