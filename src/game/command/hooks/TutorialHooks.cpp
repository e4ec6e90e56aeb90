/*
 * Introduces features to the player from a script, with alerts, hint pages, a finger over a world
 * map button and a panel for the town's level. Steps that need the world map find out by a cast
 * whether the scene is one, and leave that part out elsewhere. A step that returns its future
 * holds the script up; the town level panel runs beside the script instead.
 */
#include "game/command/hooks/Hook.h"
#include "game/command/shows/SlidingPanel.h"
#include "game/command/shows/TownExpComponentView.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/town/TownHelper.h"
#include "game/scenes/world/WorldMapScripting.h"
#include "game/ui/VelquinUi.h"
#include "game/ui/tutorial/TutorialDisplayObjectObserver.h"
#include "game/ui/widget/BobbingFinger.h"
#include "orvel/time/DateSource.h"

namespace game {
namespace {

/// Points down at one of the world map's buttons.
class ButtonFinger : public BobbingFinger {
public:
    // The offset is added to the button's position: a button at (100, 200) puts the finger at
    // (146, 206).
    explicit ButtonFinger(Point button) : BobbingFinger(button.x + 46, button.y + 6) { $(this).rotation(180); }

    /// It goes at the first change of a flag or of the scene after that time.
    void stayFor(Millis time) {
        // The end is worked out once, when the lambda is made; each later call only compares the
        // clock with it.
        const auto isFresh = [until = DateSource::currentDate() + time] { return DateSource::currentDate() < until; };
        _observer = TutorialDisplayObjectObserverBuilder::build(this).conditionFunc(isFresh).startObserve();
    }

private:
    // Held here so that the observer stays alive after stayFor has returned.
    Ref<TutorialDisplayObjectObserver> _observer;
};

Future<> explainHints(MapEventScene& scene) {
    co_await VelquinUi::showAlert(
        "「ヒント」が見れるようになりました。\n\n冒険の謎解きのヒント、強敵の攻略方法などヒントを見ることができます。");
    // The finger appears once the alert's future has completed, and stays for 1000 ms at most. The
    // script does not wait for it to go.
    if (const auto* world = as<WorldMapScripting>(&scene))
        scene.addChild(make<ButtonFinger>(world->hintButtonPosition()))->stayFor(1000);
}

Future<> pointAtSubStageDoor(MapEventScene& scene) {
    const auto* world = as<WorldMapScripting>(&scene);
    if (!world) co_return;
    const auto finger = scene.addChild(make<ButtonFinger>(world->subStageButtonPosition()));
    // Here the step itself takes the finger away, so the script is held up for 1.2 seconds.
    co_await scene.juggler()->delay(1.2);
    finger->removeFromParent(true);
}

void startSubStageTutorial(MapEventScene& scene) {
    if (auto* world = as<WorldMapScripting>(&scene)) world->setUpSubStageTutorial();
}

Future<> explainTownLevels() {
    const MemberPtr& town = UserData::current().townRude;
    // A town that does not exist yet is explained as level 1.
    return showHintPage(HintContentSystem::rudeLevelup, town ? town->level : 1);
}

// The table's lambda drops this future, so the script goes on while the panel is still moving. The
// bar is held here until slideOut has removed it.
Future<> showTownLevel(MapEventScene& scene) {
    const auto bar = make<TownExpComponentView>(*TownHelper::townMember());
    co_await SlidingPanel::slideIn(scene, bar);
    co_await scene.juggler()->delay(1.5);
    co_await SlidingPanel::slideOut(scene, bar);
}

}  // namespace

Hooks tutorialHooks() {
    static const Hook HOOKS[] = {
        {"explain_hint", explainHints},
        {"show_finger_at_substage_button", pointAtSubStageDoor},
        {"setup_substage_tutorial", startSubStageTutorial},
        {"show_rude_explain", [] {}},
        {"show_rude_need_level", explainTownLevels},
        {"show_rude_town_level", [](MapEventScene& scene) { showTownLevel(scene); }},
        {"show_shop_explain", [] { return showHintPage(HintContentSystem::dailyShop); }},
        {"dialog_*", [](MapEventScene&, HookArguments message) { return VelquinUi::showAlert(message.text); }},
    };
    return HOOKS;
}

}  // namespace game
