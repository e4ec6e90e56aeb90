/*
 * Shows one box and carries out what the player decides about it: pick creatures to unlock it, pay
 * to open it at once, shorten the wait with an ad, or cancel. Whether `_treasureBox` or
 * `_treasureBoxItem` is set decides which panel `initialize` adds. `startUnlock` turns the closed
 * state into the working one within the same scene, swapping the pointers and the panel. The
 * service makes each change to a box, the handlers here save after it succeeds, and opened boxes
 * go through `showOpening`, where the show does the saving.
 */
#include "game/scenes/treasure/TreasureBoxScene.h"

#include "game/model/DebugConfig.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/member/MemberUtil.h"
#include "game/scenes/battle/field/BattleMemberSprite.h"
#include "game/scenes/treasure/CandidatesItemScene.h"
#include "game/scenes/treasure/ChoiceTreasureBoxHItogataScene.h"
#include "game/scenes/treasure/OpenTreasureBoxScene.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/scenes/treasure/TreasureBoxTutorial.h"
#include "game/service/UserDataService.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/util/FutureUtil.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {
namespace {

// Where one figure stands in the scene, and the angle it is turned to.
struct WorkerPlace {
    double x;
    double y;
    double angle;
};

// Handed out by index: the first worker takes the first place. There are eight, and workers beyond
// that are not drawn.
constexpr WorkerPlace WORKER_PLACES[] = {{118, 176, 0},  {160, 180, 0},   {76, 169, 0},   {192, 167, 290},
                                         {42, 157, 100}, {215, 146, 290}, {44, 133, 100}, {90, 198, 0}};
// Both panels use this position, as one takes the place of the other.
constexpr Point BOX_PANEL{20, 256};
constexpr double SLIDE_SECONDS = 0.3;
constexpr int BELOW_USUAL_TOAST = 80;
/// The service refuses one earlier; only a record from elsewhere can hold this many.
constexpr std::size_t TOO_MANY_BOXES = 4;

}  // namespace

// Sets one pointer and leaves the other null, which the rest of the scene relies on. The pointer
// handed in may itself be null; `load` turns that case away.
TreasureBoxScene::TreasureBoxScene(const AnyTreasureBox& treasure) {
    if (const auto* working = std::get_if<TreasureBoxPtr>(&treasure)) {
        _treasureBox = *working;
    } else {
        _treasureBoxItem = std::get<TreasureBoxItemPtr>(treasure);
    }
}

// Needs one of the two pointers to be set, so it must not be called before `load` has checked
// them.
const ItemInfoTreasureBox& TreasureBoxScene::itemInfo() const {
    return *(_treasureBox ? _treasureBox->itemInfo() : _treasureBoxItem->info());
}

int TreasureBoxScene::stageId() const {
    return _treasureBox ? _treasureBox->stageId : _treasureBoxItem->stageId();
}

Future<> TreasureBoxScene::load() {
    // A box that is neither (none at all) is refused as it loads, as the player is told of a load that fails.
    if (!_treasureBox && !_treasureBoxItem) {
        const Completer<> refused;
        refused.completeError(ArgumentError("data.treasureに予期しないデータが指定されています"));
        return refused.future();
    }
    // Only after the check above, since `itemInfo()` dereferences one of the pointers. The helper
    // is kept, as the opening show reuses it.
    _anim = make<AnimHelper>(TreasureBoxHelper::getAnimPath(itemInfo()));
    // Without its picture the box is opened all the same.
    return _anim->loadOrStandIn();
}

void TreasureBoxScene::initialize() {
    const auto window = $(make<FramedWindow>(300, 334, itemInfo().name, 13)).pos(10, 45).addTo(this);
    $label(fmt::format("重さ: {}", itemInfo().itemSlotNum), 90, 20, 10).right().middle().pos(198, 4).addTo(window);
    window->addRule(204);
    $(make<KohoItemButton>())
        .pos(208, 24)
        .onPush(this, [this] { CandidatesItemScene::open(itemInfo(), stageId()); })
        .addTo(window);
    // Held at its first frame: here the clip is a still picture of the box.
    $(_anim->createExAnimClip()).pos(105, 100).untouchable().addTo(this)->gotoAndStop(1);

    _treasureBox ? addUnlockingView() : addOpenButtons();
    // Has to follow the panel, whose cancel button would otherwise be the last one added.
    addBackButton();
}

// Also called again from `startUnlock`, because the new panel brings a cancel button that is
// younger than the old return button.
void TreasureBoxScene::addBackButton() {
    // The button that came last answers the back key, and that must not be the one that stops the unlocking.
    if (_returnButton) _returnButton->removeFromParent(true);
    _returnButton = addReturnButton(this, SlideTransition::leftToRight(SLIDE_SECONDS));
}

void TreasureBoxScene::addOpenButtons() {
    _openButtons = $(make<OpenTreasureButtons>(_treasureBoxItem)).point(BOX_PANEL).addTo(this);
    _openButtons->OpenByHitogataButton_->sigPush.add(this, &TreasureBoxScene::onPushHitogataButton);
    _openButtons->openByCrystalButton_->sigPush.add(
        this, [this] { showOpening($treasureBox().openByCrystal(_treasureBoxItem)); });
    _openButtons->openByKeyButton_->sigPush.add(this,
                                                [this] { showOpening($treasureBox().openByKey(_treasureBoxItem)); });
    // Outside the tutorial all three ways stay as the panel set them. During it the two paid ways
    // are shut, whatever the player could afford, and the finger points at the way by creatures.
    if (!TutorialStatus::current().treasureBox) return;

    _openButtons->openByCrystalButton_->setIsEnable(false);
    _openButtons->openByKeyButton_->setIsEnable(false);
    _openButtons->addChild(make<BobbingFinger>(124, 34, BobbingFinger::DOWN));
}

void TreasureBoxScene::addUnlockingView() {
    _unlockingView = $(make<nowLockingView>()).point(BOX_PANEL).addTo(this);
    _unlockingView->ShortenByAdMovieButton_->sigPush.add(this, &TreasureBoxScene::onPushAdMovieButton);
    _unlockingView->cancelLockingButton_->sigPush.add(this, &TreasureBoxScene::onCancelLockingButton);
    // The panel's texts are empty until this first call.
    _unlockingView->refresh(*_treasureBox);
    addWorkers();
}

void TreasureBoxScene::addWorkers() {
    const auto button =
        $(make<TransparentSpriteButton>(180, 120)).pos(70, 110).onPush(this, &TreasureBoxScene::onPushMember).get();
    const MemberList workers = MemberUtil::getMembers(_treasureBox->memberIds);
    // Runs backwards so that the first worker is added last and stands in front: three workers are
    // added as 2, 1, 0. Without workers the index starts at -1 and nothing is drawn.
    for (int index = std::min(std::ssize(workers), std::ssize(WORKER_PLACES)) - 1; index >= 0; --index) {
        // A member that was not found leaves its place empty; the others keep theirs.
        if (!workers[index]) continue;
        const WorkerPlace& place = WORKER_PLACES[index];
        BattleMemberSprite* sprite =
            $(make<BattleMemberSprite>(workers[index], 4, 0.3)).pos(place.x, place.y).addTo(this);
        sprite->setCurrentAngle(place.angle);
        sprite->startStep();
        // One button serves the whole group, so pressing it darkens all the figures and letting go
        // restores them.
        button->sigDown.add(sprite, [sprite] { sprite->mainImage->setColor(0x999999); });
        button->sigUp.add(sprite, [sprite] { sprite->mainImage->setColor(0xFFFFFF); });
    }
    // Made before the figures, which connect to its signals, but added after them so that it lies
    // on top and gets the touch.
    addChild(button);
}

void TreasureBoxScene::onPushHitogataButton() {
    // With 3 boxes at work a fourth may still be started; with 4 the picker does not even open.
    if (UserData::current().memberWorkingTreasureBoxes.size() >= TOO_MANY_BOXES) {
        VelquinUi::showAlert("宝箱は同時に4個までしか開けられません。");
        return;
    }
    const auto picker =
        make<ChoiceTreasureBoxHItogataScene>(MemberUtil::getUnlockTreasureBoxMembers(), _treasureBoxItem);
    // The picker is not closed here: `startUnlock` takes it down once the service has accepted the
    // choice.
    picker->sigChoiced.add(this, &TreasureBoxScene::startUnlock);
    $o()->container()->pushScene(SceneProvider::fromInstance(picker), SlideTransition::rightToLeft(SLIDE_SECONDS));
}

Future<> TreasureBoxScene::startUnlock(MemberList workers) {
    const TreasureBoxPtr box = $treasureBox().startUnlock(_treasureBoxItem, workers);
    // The picker stays open after a refusal, so the player can choose again. Nothing has been
    // saved or swapped by then.
    if (box->isError()) co_return VelquinUi::toast(box->errorMessage, 1.2, BELOW_USUAL_TOAST);

    // The tutorial needs a closed box, so it ends with the same save that takes this one.
    const bool wasTutorial = TutorialHelper::isNowTreasureBoxTutorial();
    if (wasTutorial) UserData::current().gflags.set(FlagId::DONE_TREASURE_BOX_TUTORIAL);
    TutorialStatus::current().treasureBox = false;
    $userData().save();
    // A box can be finished as soon as it is started. Three scenes go then: the show, the picker
    // and this one.
    if (box->isUnlocked()) co_return showOpening($treasureBox().open(box), 3);

    // The swap happens while the picker is still on top, so this scene already has its new panel
    // when the pop uncovers it. The pointer must be set first, because `addUnlockingView` reads
    // the box from it.
    _treasureBox = box;
    _treasureBoxItem = nullptr;
    _openButtons->removeFromParent(true);
    addUnlockingView();
    addBackButton();
    // Awaited, so the toast and the explanation come once the picker has gone.
    co_await $o()->container()->popScene(SlideTransition::leftToRight(SLIDE_SECONDS));
    VelquinUi::toast("解錠をスタートしました", 1, BELOW_USUAL_TOAST);
    if (wasTutorial) explainWaitingForBox(this);
}

Future<> TreasureBoxScene::onPushAdMovieButton() {
    // An ad that fails changes nothing here and skips the save.
    if (!co_await FutureUtil::succeeds(
            $treasureBox().playIncentiveAd(_treasureBox, DebugConfig::current().skipAdMovie)))
        co_return VelquinUi::toast("動画広告の視聴に失敗しました", 1.5, BELOW_USUAL_TOAST);
    $userData().save();
    // The shortened wait may have ended. Then the box is opened at once; otherwise the panel is
    // given the new time.
    _treasureBox->isUnlocked() ? showOpening($treasureBox().open(_treasureBox))
                               : _unlockingView->refresh(*_treasureBox);
}

Future<> TreasureBoxScene::onCancelLockingButton() {
    if (!co_await VelquinUi::showQuestion("宝箱の解錠を中止しますか？", "中止する", "キャンセル")) co_return;
    // A value here is the reason for a refusal: it is shown, and the scene stays as it was. Only
    // an accepted cancel is saved and leaves the scene.
    if (const auto refusal = $treasureBox().cancelUnlock(_treasureBox))
        co_return co_await VelquinUi::showAlert(*refusal);
    $userData().save();
    $o()->container()->popScene(SlideTransition::leftToRight(SLIDE_SECONDS));
    VelquinUi::toast("解錠を中止しました", 2.2);
}

void TreasureBoxScene::onPushMember() {
    MemberList workers = MemberUtil::getMembers(_treasureBox->memberIds);
    // The picker gets only members that were found. `addWorkers` keeps the gaps instead, as its
    // places go by index.
    std::erase(workers, nullptr);
    const auto picker = make<ChoiceMemberScene>(workers, "宝箱をあけているヒトガタ");
    // Everyone listed here is at work on a box, so the picker is told to allow such members.
    picker->allowTreasureBoxWoker = true;
    picker->sigChoiced.add([](const MemberPtr& member) { VelquinUi::showDetailStatus(member, nullptr); });
    $o()->container()->pushScene(SceneProvider::fromInstance(picker), SlideTransition::rightToLeft(SLIDE_SECONDS));
}

void TreasureBoxScene::showOpening(TreasureBoxResult result, int popSceneNum) {
    // Hands over the bundle loaded for this scene, so the show need not load it again. The default
    // of 2 removes the show and this scene together; with an error result `present` only shows an
    // alert and this scene stays.
    OpenTreasureBoxScene::present({std::move(result), _anim, popSceneNum});
}

}  // namespace game
