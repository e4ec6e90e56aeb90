/*
 * Builds the panel for one spot and carries the player from it into a stage or town. The
 * constructor wires the view's buttons to handlers here; a null _stage marks a town. A push on
 * start runs passesStartChecks, where the first failing check informs the player and stops, and
 * then start, which prepares the shared user data in setOff before the transition. Restarting from
 * the first floor repeats only the party and stage checks. Handlers that give way to a lesson
 * close the panel, and sigRemoved then tells its listeners.
 */
#include "game/scenes/world/SpotInfoDisplay.h"

#include "game/command/scripts/ExplainSupporterTask.h"
#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/window/HintButtonWindow.h"
#include "game/model/DebugConfig.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/scenes/prepare/EditSupporterDisplay.h"
#include "game/scenes/prepare/ReplaceScenes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/scenes/world/StageSelectScene.h"
#include "game/service/UserDataService.h"
#include "game/task/ShowDisplayObjectTask.h"
#include "game/task/popup/LimitAlertTasks.h"
#include "game/task/stage/ShowShortOfStaminaWindowTask.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

namespace {

/// Null on the preparation screen of a sub-stage.
StageSelectScene* currentWorldMap() {
    return as<StageSelectScene>($o()->container()->currentScene());
}

// Always false, so a check can end in a call to this; it does not wait for the alert to be closed.
bool refuseWithAlert(const std::string& reason) {
    VelquinUi::showAlert(reason);
    return false;
}

/// Why the stage does not admit the party, if it does not.
std::optional<std::string> findPartyObjection(const Stage& stage) {
    const MemberList party = UserData::current().partyMembers();
    const auto fits = [&stage](const MemberPtr& member) { return SubStageUtil::checkEnableMemberJob(*member, stage); };
    // The first objection wins. A member limit of 0 or a negative job rank means no restriction:
    // with limitMemberNum 2 a party of 3 is refused, with 0 it passes this test.
    if (stage.limitMemberNum > 0 && stage.limitMemberNum < std::ssize(party))
        return fmt::format("このステージは、{}人しか入れません", stage.limitMemberNum);
    if (stage.needMemberNum > std::ssize(party))
        return fmt::format("このステージに入るには{}人、必要です", stage.needMemberNum);
    if (stage.limitJobRank >= 0 && !std::ranges::all_of(party, fits))
        return fmt::format("このステージは、{}しか入れません", JobRankHolder::getNameById(stage.limitJobRank));
    return {};
}

/// Why a slot that the story has not opened takes nobody: where a soul joins the party and opens it, by slot.
std::string closedSlotNotice(int slot) {
    constexpr std::array<const char*, UserData::MEMBER_PER_PARTY> OPENS_AT = {"", "ロランの城下町",
                                                                              "ナザン地方のお屋敷"};
    const UserData& player = UserData::current();
    const bool hasSpare = !player.getAllMembersAsVector(player.partyMembers(), true).empty();
    // A place is named only if there is someone to fill the slot: slot 1 gives the castle town,
    // slot 2 the mansion. Slot 0 or an index outside the table gets the general notice, which also
    // guards the array access.
    if (!hasSpare || slot <= 0 || slot >= std::ssize(OPENS_AT))
        return "この枠に入る仲間が、まだいません。\n旅を進めて仲間がふえると、\nここにもヒトガタを入れられます。";
    return fmt::format("この枠は、まだ閉じています。\n{}まで進むと開いて、\nヒトガタをもう1体つれていけます。",
                       OPENS_AT[slot]);
}

void transitStage(const Stage* stage) {
    constexpr int STAGE_WITH_PROLOGUE = 33;
    const auto suspended = $userData().getSuspendedStageData(stage->id);
    // The prologue plays until the stage is cleared, but not for a player who left off beyond the
    // first floor: a suspended floorIndex of 0 still gets it, 1 goes straight to the stage.
    if (stage->id == STAGE_WITH_PROLOGUE && !stage->isCleared() && (!suspended || suspended->floorIndex == 0))
        TransitionSceneUtil::transitMapEventScene2("stage4_12_demo1.event", 13, 40, Direction::DOWN, false);
    else
        TransitionSceneUtil::transitMapEventSceneWhenStartingStage(stage);
}

}  // namespace

SpotInfoDisplay::SpotInfoDisplay(SpotPtr shown, bool darken, bool returnButton)
    : spot(std::move(shown)), _stage(spot->stage()) {
    if (darken) $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0.5).addTo(this);
    view = addChild(make<ReadyAdventureSceneView>(spot));
    for (const auto& card : view->memberComponent) {
        card->sigPushDetailInfoButton.add(
            [](const MemberPtr& member) { VelquinUi::showDetailStatus(member, nullptr); });
        card->sigPushEditMemberButton.add(this, &SpotInfoDisplay::onPushEditButton);
        card->sigPushClosedEditMemberButton.add(this, [](int slot) { VelquinUi::showAlert(closedSlotNotice(slot)); });
        // A closed slot is one grey place: its face says why, as its button does. An open one waits for its button.
        card->sigPushEmptyCard.add(this, [card = card.get()](int slot) {
            if (!card->btnEditMember->isEnable()) VelquinUi::showAlert(closedSlotNotice(slot));
        });
    }
    view->ButtonStartAdventure_->sigPush.add(this, [this] {
        if (passesStartChecks()) start();
    });
    // Only a stage of several floors can be resumed. The null test comes first, since a town has
    // no stage to ask. floorIndex counts from 0, so a stored 4 is shown as 5F on the start button,
    // and the restart question names the same floor.
    if (const auto suspended =
            _stage && _stage->totalFloor() > 1 ? $userData().getSuspendedStageData(_stage->id) : std::nullopt) {
        const int floorNumber = suspended->floorIndex + 1;
        view->showRestartButton(floorNumber);
        view->ButtonReStart1f_->sigPush.add(this, [this, floorNumber] { onPushRestart1F(floorNumber); });
    }
    if (Progress::isOn(FlagId::UNLOCK_SUPPORTER)) {
        view->showSupporterButton(!_stage || !_stage->disableSupporter);
        view->EditSupporterButton_->sigPush.add(this, &SpotInfoDisplay::editSupporters);
    }

    addHintSignboard();
    if (returnButton) {
        $(make<ReturnButtonFix>())
            .pos(12, ScreenResolutionUtil::bottomY() - 80)
            .onPush(this, &SpotInfoDisplay::close)
            .addTo(this);
    }
    if (DebugConfig::current().development && _stage && !_stage->isCleared()) addDeveloperButton();
}

void SpotInfoDisplay::close() {
    removeFromParent();
    sigRemoved.dispatch();
}

void SpotInfoDisplay::refreshStatus() {
    // Redraws the members the cards already hold; a slot given to someone else needs refresh with
    // the new member, as onPushEditButton does.
    for (const auto& card : view->memberComponent) card->refresh(card->member);
}

void SpotInfoDisplay::refreshTreasureStatusDisplay() {
    view->StageInfoWinView_->treasureStatusDisplay->refresh(*spot);
}

void SpotInfoDisplay::addDeveloperButton() {
    const auto markCleared = [this] {
        UserData::current().addClearStageCount(_stage->id);
        StageSelectScene* world = currentWorldMap();
        if (!world) return;
        world->updatePassages();
        close();
    };
    $(make<TextButton>(ButtonFace::BLUE, "クリア状態にする", 76, 18, 8))
        .pos(4, ScreenResolutionUtil::bottomY() - 120)
        .onPush(this, markCleared)
        .addTo(this);
}

// ---- Hints

void SpotInfoDisplay::addHintSignboard() {
    const HintList hints = HintHolder::getSpotHints(*spot);
    if (hints.empty()) return;
    const double tabBarY = ScreenResolutionUtil::bottomY() - GlobalTab::HEIGHT;
    const auto signboard = $btn(Atlas_component_new::hint_kanban0000(), "hint")
                               .pos(4, tabBarY + 10)
                               .onRButtonTouch(this, [this, hints] { showHints(hints); })
                               .addTo(this);
    $o()->juggler()->otween(signboard, 0.4, Easing::EASE_OUT).delay(0.2).y(tabBarY - 44).play();
}

void SpotInfoDisplay::showHints(const HintList& hints) {
    if (hints.size() == 1 && hints.front()->isUnlocked()) {
        showHintPage(hints.front()->contentCreateFunction);
        return;
    }
    const auto window = make<HintButtonWindow>(hints);
    const auto step = make<ShowDisplayObjectTask>(Ref<DisplayObject>(window), this);
    window->sigShowHint.add(step.get(), [step = step.get()] { step->remove(); });
    step->start();
}

// ---- The party

Future<> SpotInfoDisplay::onPushEditButton(int slot) {
    constexpr int EMPTIED_SLOT = -1;
    UserData& record = UserData::current();
    // While this help is due, the slot cannot be edited. The flag is set before the signal, so
    // that listeners already see it, and the panel closes last.
    if (SituationUtil::needYurubeHelp()) {
        co_await VelquinUi::showAlert("ヒトガタに入ることができません。");
        record.gflags.set(FlagId::START_YURUBE_HELP);
        sigStartYurubeHelp.dispatch();
        co_return close();
    }

    const Future<MemberPtr> choice =
        make<ReplaceMemberScene>(MemberUtil::getChoiceMembers(record.partyMembers()), "メンバーの入れ替え", slot, true)
            ->choose();
    const MemberPtr member = co_await choice;
    // A null choice empties the slot, stored as -1. The record is written before the card and the
    // listeners are told, and saved after them.
    record.setPartyMemberId(member ? member->memberId : EMPTIED_SLOT, slot);
    view->memberComponent.at(slot)->refresh(member);
    sigChangePartyMembers.dispatch();
    $userData().save();
}

void SpotInfoDisplay::editSupporters() {
    // Added to the parent, since as a child of the panel it would vanish when the panel is hidden.
    const auto backdrop = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0.75).addTo(parent());
    // The panel's party and its 戻る would show through the backdrop, between and below the editor's slots.
    setVisible(false);
    // The listener belongs to the backdrop, not the panel, and holds the panel weakly: the editor
    // may outlive it, and the backdrop must go either way.
    parent()
        ->addChild(make<EditSupporterDisplay>())
        ->sigRemoved.add(backdrop.get(), [quad = backdrop.get(), panel = WeakRef<SpotInfoDisplay>(this)] {
            quad->removeFromParent();
            if (panel) panel->setVisible(true);
        });
}

// ---- Starting

bool SpotInfoDisplay::passesStartChecks() {
    if (SituationUtil::nowTutorialEvolution())
        return refuseWithAlert("進化転職のチュートリアルが終わるまで、\n冒険はできません。");
    if (!hasParty()) return false;
    // A town asks only for a party. admitsParty reads _stage without a test, so it must not be
    // reached with null.
    if (!_stage) return true;
    StageSelectScene* world = currentWorldMap();
    // The lesson on supporters comes before stamina, bag and party limits, and replaces the panel.
    // The world map is needed to run it, so the preparation screen goes on to admitsParty.
    if (world && !_stage->disableSupporter && _stage->isMainStage() && SituationUtil::needSupporterHelp()) {
        close();
        make<ExplainSupporterTask>(world, world->sui)->start();
        return false;
    }
    return admitsParty();
}

bool SpotInfoDisplay::hasParty() {
    return !UserData::current().partyMembers().empty() ||
           refuseWithAlert("冒険に出るには1人以上メンバーを選んでください");
}

bool SpotInfoDisplay::admitsParty() {
    const UserData& record = UserData::current();
    // Having exactly the cost is enough: 10 stamina enters a stage that costs 10, 9 does not.
    // Nothing is deducted here, and the sub-stage lesson waives the test.
    if (record.stamina() < _stage->comsumeStamina && !TutorialHelper::needSubStageTutorial()) {
        shortOfStamina();
        return false;
    }
    if (record.isOverItemLimit()) {
        make<ShowAlertOverItemLimitWindowTask>(
            this,
            "所持できるアイテムの上限をこえています。\nアイテムがいっぱいだと冒険に行けません。\n"
            "アイテムを捨てるか、上限を増やしてください。")
            ->start();
        return false;
    }
    const std::optional<std::string> objection = findPartyObjection(*_stage);
    return !objection || refuseWithAlert(*objection);
}

void SpotInfoDisplay::shortOfStamina() {
    // Until the stamina hint is done, the world map explains the shortage in place of the panel;
    // elsewhere or later a window is shown and the panel stays.
    if (StageSelectScene* world = currentWorldMap(); world && !Progress::isOn(FlagId::DONE_STAMINA_HINT)) {
        close();
        world->explainStamina(_stage->comsumeStamina);
    } else {
        make<ShowShortOfStaminaWindowTask>(this, _stage->comsumeStamina)->start();
    }
}

void SpotInfoDisplay::start() {
    setOff();
    // Towns leave here, so sigStartStage never carries null.
    if (!_stage) return TransitionSceneUtil::transitMapEventScene(*spot);
    transitStage(_stage);
    sigStartStage.dispatch(_stage);
}

void SpotInfoDisplay::setOff() {
    $userData().startStage(_stage);
    MapController::rememberPlayerVisible(true);
    // The scene can still draw menu images while it leaves, so their atlas goes only once it is
    // inactive.
    $o()->container()->currentScene()->sigInactive.addOnce([] { Atlas_menu::dispose(); });
    OSoundManager::instance().allFadeOut(0.3);
    UserData::current().isTown = !_stage;
}

/// Straight to the first floor: no prologue and no start signal. A party that the start button would refuse (empty,
/// short of stamina, too many or of the wrong kind, with a full bag) must not get in this way, for free; the lessons
/// that the start button waits for do not hold it up.
Future<> SpotInfoDisplay::onPushRestart1F(int floorNumber) {
    const bool isConfirmed = co_await VelquinUi::showQuestion(
        fmt::format("1階からやり直しますか？\nやり直すと、{}階から再開することはできなくなります。", floorNumber),
        "1階からやり直す", "キャンセル");
    // Checked after the answer and before the discard, so a refused party keeps its suspended
    // floor.
    if (!isConfirmed || !hasParty() || !admitsParty()) co_return;
    $userData().discardSuspendedStage(_stage->id);
    TransitionSceneUtil::transitMapEventSceneWhenStartingStage(_stage);
}

}  // namespace game
