/*
 * Runs the fusion menu: it builds the scrolling list of entries, opens or locks each by the
 * player's progress, and leads on to the pickers and fusion scenes. Initialisation creates the
 * view first, because connecting the entries and the tutorial pointer both need it. Tutorials that
 * are due start once the scene becomes active. While the evolution lesson runs, the entries that
 * could use up its creature or materials answer with an alert.
 */
#include "game/scenes/fusion/SelectGattaiTypeScene.h"

#include "game/assets/HomeAssets.h"
#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/record/UserData.h"
#include "game/model/town/TownHelper.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/fusion/FusionTutorials.h"
#include "game/scenes/fusion/MemberListScene.h"
#include "game/scenes/fusion/disassemble/DisassembleScene.h"
#include "game/scenes/fusion/evolution/EvolutionListScene.h"
#include "game/scenes/fusion/evolution/HighClassJobListScene.h"
#include "game/scenes/fusion/item/ChoiceItemScene.h"
#include "game/scenes/fusion/item/ItemStrengthenScene.h"
#include "game/scenes/fusion/strengthen/StrengthenMaterialChoiceScene.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/view/ui/ScrollList.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

constexpr double ENTRY_X = 20.4;
constexpr auto NO_FUSION_YET = "進化転職のチュートリアルが終わるまで、\n強化合体はできません。";

/// Until the lesson's evolution is done, nothing may use up the creature or its materials.
bool refusedByEvolutionLesson(const std::string& reason) {
    // True means that the alert has been shown and the caller must stop there.
    if (!SituationUtil::nowTutorialEvolution()) return false;
    VelquinUi::showAlert(reason);
    return true;
}

/// Makes a scene, and slides it in over the current one.
template <class NextScene, class... Args>
Ref<NextScene> slideTo(Args... args) {
    // The arguments were taken by value, so they can be moved into the scene. The scene is
    // returned so that callers can attach listeners to it.
    const auto scene = make<NextScene>(std::move(args)...);
    $o()->container()->pushScene(SceneProvider::fromInstance(scene), SlideTransition::rightToLeft(0.3));
    return scene;
}

/// Of a creature that stays, and may therefore be busy or a favourite.
Ref<ChoiceMemberScene> slideToBasePicker(const std::string& title) {
    // Not made through slideTo, because these options are set before the picker is pushed.
    const auto picker = make<ChoiceMemberScene>(UserData::current().getAllMembersAsVector(), title);
    picker->allowPartyMember = true;
    picker->allowSupporter = true;
    picker->allowFavo = true;
    picker->allowTreasureBoxWoker = true;
    picker->allowMaterialJob = false;
    picker->fromSelectGattaiTypeScene = true;
    $o()->container()->pushScene(SceneProvider::fromInstance(picker), SlideTransition::rightToLeft(0.3));
    return picker;
}

std::string nextTownGoal() {
    // Below level 3 the goal is level 3. At levels 3 and 4 the goal is level 5, but only once the
    // event flag is on. In all other cases the text is empty, which also makes the town button
    // lower.
    const int level = TownHelper::townMember()->level;
    if (level < 3) return "次の目標：レベル3で船造りが開始します";
    if (level < 5 && Progress::isOn(FlagId::COMPLETE_TAIBOKU_EVENT)) return "次の目標：レベル5で船が完成します";
    return {};
}

}  // namespace

Scenes::Provider Scenes::fusionMenu() {
    return SceneProvider::fromClass<SelectGattaiTypeScene>();
}

void SelectGattaiTypeScene::initialize() {
    createMainSprite(addChild(make<ScrollList>(ScreenResolutionUtil::drawableArea())));
    connectEntries();
    OSoundManager::instance().playBgmLoop(HomeAssets::instance()->bgmFormation());
    // The tutorials use _tutorialObserver, which observeTutorials sets on the next line, so they
    // wait for the scene to become active.
    sigActive.addOnce(this, [this] { runDueTutorials(); });
    observeTutorials();
}

void SelectGattaiTypeScene::createMainSprite(ScrollList* list) {
    // The header stays visible over this scene, so the rows start below it.
    list->nextY = 12 + GlobalHeader::HEIGHT;
    if (SituationUtil::aimForHero()) {
        // Counted once, so the button and the list it opens work from the same number.
        const int done = JobHelper::getDoneNumHighClassEvolution();
        list->addRow(make<HighClassJobButton>(done), 72, ENTRY_X)->sigPush.add([done] {
            slideTo<HighClassJobListScene>(done);
        });
    }
    // The town button stands above the main entries before the ship and below them after it. Rows
    // are placed in the order they are added, which is why the same call appears on both sides.
    if (SituationUtil::isBuildingTownBeforeShip()) addTownButton(list);
    _view = list->addRow(make<SelectGattaiTypeSceneView>(), SelectGattaiTypeSceneView::HEIGHT, ENTRY_X);
    if (SituationUtil::isBuildingTownAfterShip()) addTownButton(list);
    // Leaves empty room below the last row.
    list->nextY += 100;
}

void SelectGattaiTypeScene::addTownButton(ScrollList* list) {
    const std::string goal = nextTownGoal();
    // The taller row makes room for the line with the next goal.
    list->addRow(make<SendToTownButton>(goal), goal.empty() ? 64 : 75, ENTRY_X)
        ->sigPush.add(this, &SelectGattaiTypeScene::onPushTownButton);
}

void SelectGattaiTypeScene::connectEntries() {
    // onPush is generic because some entries pass a lambda and others a method of this scene. A
    // locked entry gets no push listener at all, just the one that explains the refusal.
    const auto connect = [this](FusionMenuButton* entry, bool isUnlocked, auto onPush) {
        if (isUnlocked) {
            entry->sigPush.add(this, onPush);
            return;
        }
        entry->lock();
        // Every entry but the list opens with the first strengthen fusion, which the story opens first.
        entry->sigRefused.add(this, [] {
            VelquinUi::showAlert(SituationUtil::unlockStrengthen() ? "強化合体を一度すると、\n使えるようになります。"
                                                                   : "冒険を進めると、\n使えるようになります。");
        });
    };
    // The list is open from the start, as it merely shows the roster.
    connect(_view->MemberListButton_, true,
            [] { slideTo<MemberListScene>(UserData::current().getAllMembersAsVector()); });
    connect(_view->StrengthenButton_, SituationUtil::unlockStrengthen(),
            &SelectGattaiTypeScene::onPushStrengthenButton);
    // Has no refusal for the evolution lesson, because this is the entry that the lesson sends the
    // player to.
    connect(_view->EvolutionButton_, SituationUtil::unlockEvolution(),
            [] { $o()->container()->pushScene<EvolutionListScene>(make<DravoniFadeTransition>(0.5, 0, 0.3)); });
    connect(_view->SellMemberButton_, SituationUtil::unlockSell(), [] {
        if (!refusedByEvolutionLesson("進化転職のチュートリアルが終わるまで、売却はできません。"))
            TransitionSceneUtil::transitSellMemberScene();
    });
    connect(_view->ItemStrengthenButton_, SituationUtil::unlockUseStrengthenItem(),
            &SelectGattaiTypeScene::onPushItemStrengthenButton);
    connect(_view->DisassembleMemberButton_, SituationUtil::unlockDisassemble(),
            &SelectGattaiTypeScene::onPushDisassembleButton);
    // Opens under the same condition as strengthening with items.
    connect(_view->BookToSeedButton_, SituationUtil::unlockUseStrengthenItem(),
            [] { slideTo<ChoiceSkillBookToSeedScene>(); });
}

void SelectGattaiTypeScene::observeTutorials() {
    Image* finger = _view->finger;
    const auto pointer = TutorialDisplayObjectObserverBuilder::build(finger);
    if (SituationUtil::doneExplainStrengthen()) {
        // Moves the finger down to the next entry, evolution. This has to come before the tween
        // below, which takes its end point from the finger's current position.
        finger->setY(finger->y() + 75);
        pointer.onFlag(FlagId::START_TUTORIAL_EVOLUTION).offFlag(FlagId::COMPLETE_TUTORIAL_EVOLUTION);
    } else {
        // Until strengthening has been explained, the pointer follows the value that the first
        // strengthen task sets and the second one clears.
        pointer.conditionFunc([] { return TutorialStatus::current().strengthen; });
    }
    // The finger swings between its place and 8 below it.
    _tutorialObserver =
        pointer.tween(&juggler()->otween(finger, 0.35, Easing::EASE_IN_OUT).y(finger->y() + 8).pingPong())
            .startObserve();
}

Future<> SelectGattaiTypeScene::runDueTutorials() {
    if (SituationUtil::unlockStrengthen() && !SituationUtil::doneExplainStrengthen()) {
        // If the talk and its gifts are already done but the fusion is not, the talk is skipped
        // and the pointer is still shown.
        if (!Progress::isOn(FlagId::DONE_FIRST_TALK_STRENGTHEN)) co_await make<TutorialStrengthenTask1>(this)->start();
        _tutorialObserver->showForced();
    }
    // The lesson forbids the strengthen fusion that unlocks its entry, so it has to wait for that.
    if (SituationUtil::unlockEvolution() && !Progress::isOn(FlagId::START_TUTORIAL_EVOLUTION)) {
        co_await make<TutorialEvolutionTask1>(this)->start();
        // The task may just have set START_TUTORIAL_EVOLUTION, which the pointer's condition
        // depends on.
        _tutorialObserver->check();
    }
}

void SelectGattaiTypeScene::onPushStrengthenButton() {
    if (refusedByEvolutionLesson(NO_FUSION_YET)) return;
    // The base is chosen first, and the material scene then opens over the picker with it.
    slideToBasePicker("強化するヒトガタを選択")->sigChoiced.add(this, [](MemberPtr base) {
        slideTo<StrengthenMaterialChoiceScene>(StrengthenMaterialChoiceScene::Data{.base = std::move(base)});
    });
}

void SelectGattaiTypeScene::onPushItemStrengthenButton() {
    const auto picker = slideToBasePicker("アイテムで強化するヒトガタを選択");
    // The listener keeps a plain pointer to the picker. A counted reference would sit in the
    // picker's own signal and keep the picker alive.
    picker->sigChoiced.add(this, [picker = picker.get()](MemberPtr member) {
        // The picker lies underneath meanwhile, so the button pushed last is refreshed to show the
        // creature's new level.
        slideTo<ItemStrengthenScene>(std::move(member))
            ->sigLevelup.add(picker, &ChoiceMemberScene::refreshLastPushButton);
    });
}

void SelectGattaiTypeScene::onPushDisassembleButton() {
    if (refusedByEvolutionLesson("進化転職のチュートリアルが終わるまで、分解はできません。")) return;
    // Uses a plain picker without the extra permissions of slideToBasePicker, since the chosen
    // creature is to be taken apart rather than kept.
    slideTo<ChoiceMemberScene>(UserData::current().getAllMembersAsVector(), "分解するヒトガタを選択")
        ->sigChoiced.add(this, [](MemberPtr member) { slideTo<DisassembleScene>(std::move(member)); });
}

void SelectGattaiTypeScene::onPushTownButton() {
    if (refusedByEvolutionLesson(NO_FUSION_YET)) return;
    // The base is fixed as the town's creature, so the step of choosing one is left out.
    slideTo<StrengthenMaterialChoiceScene>(
        StrengthenMaterialChoiceScene::Data{.base = TownHelper::townMember(), .allowMaterialJob = false});
}

}  // namespace game
