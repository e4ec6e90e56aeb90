/*
 * Builds the buttons at the top of the home room and keeps them in step with the player's record.
 * Two of them can wobble, each through its own AlarmRoller, which is stopped and dropped when its
 * button is used or the room closes. The lucky corner holds a button or the running effect's text,
 * and the text removes the button when it comes.
 */
#include "game/scenes/home/RoomSideButtons.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/progress/LuckyBonusUtil.h"
#include "game/phone/AdMovieUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/zukan/ZukanScene.h"
#include "game/service/UserDataService.h"
#include "game/task/popup/LuckyBonusTasks.h"
#include "game/ui/Ui.h"
#include "game/view/popup/LuckyBonusText.h"

namespace game {
namespace {

// Turns a distance from the screen's top edge into a stage coordinate. With an offset of 20, a
// distance of 42 becomes 22.
double belowScreenTop(double distance) {
    return distance - ScreenResolutionUtil::offsetY();
}

// Boxes that members are still working on count too, so the button can be visible while the badge,
// which counts only treasureBoxItems, is absent.
bool hasAnyBox() {
    const UserData& record = UserData::current();
    return !record.memberWorkingTreasureBoxes.empty() || !record.treasureBoxItems.empty();
}

Future<> pushFromRoom(Scenes::Provider scene) {
    return $o()->container()->pushScene(std::move(scene), make<DravoniFadeTransition>(0.3, 0.1, 0.2));
}

}  // namespace

RoomSideButtons::RoomSideButtons() {
    zukanButton = $(make<ZukanButton>()).pos(8, belowScreenTop(42)).addTo(this);
    zukanButton->addDownBehaviorSmall(0.05, 1);
    zukanButton->sigPush.add([] { pushFromRoom(SceneProvider::fromClass<ZukanScene>()); });
    refreshZukanButton();
    addTreasureBoxButton();

    // A running effect rules out the button. Without one, the button appears only if the bonus is
    // available and the treasure-box tutorial is not under way.
    if (LuckyBonusUtil::isInEffect())
        showLuckyBonusText();
    else if ($userData().luckyAvailable() && !TutorialHelper::isNowTreasureBoxTutorial())
        addLuckyBonusButton();
}

void RoomSideButtons::show() {
    setVisible(true);
    treasureBoxButton->setVisible(hasAnyBox());
}

void RoomSideButtons::stopRollers() {
    // The exchange clears the field before stop is called, so a second call finds null and does
    // nothing.
    if (_treasureBoxButtonRoller) std::exchange(_treasureBoxButtonRoller, nullptr)->stop();
    if (_luckyButtonRoller) std::exchange(_luckyButtonRoller, nullptr)->stop();
}

Ref<ImageButton> RoomSideButtons::addRoundButton(TexturePtr icon, double x, double y) {
    // Taken before the icon is moved into the button. Adding the centre to both pivot and position
    // leaves x and y as the top left corner: a 40 by 40 icon at (8, 50) gets the pivot (20, 20)
    // and the position (28, 70).
    const Point centre{icon->width() / 2, icon->height() / 2};
    return $btn(std::move(icon)).pivot(centre.x, centre.y).pos(x + centre.x, y + centre.y).addTo(this);
}

Ref<AlarmRoller> RoomSideButtons::startRolling(DisplayObject* button) {
    const auto roller = make<AlarmRoller>(button);
    // The cycle count is practically endless, so the wobble lasts until stop.
    $o()->juggler()->delayCall(roller.get(), 0.5, [roller = roller.get()] { roller->start(INT32_LARGEST); });
    return roller;
}

// ---- The picture book

void RoomSideButtons::refreshZukanButton() {
    const int unlockedBall = UserData::current().unlockCrystalBall;
    const std::vector<const Job*> gotJobs = ZukanHelper::gotJobs();
    // Jobs that the player has from outside the unlocked ranks are added to the maximum, as they
    // are in the current number as well. With 10 jobs within the ranks and 5 owned, 2 of them from
    // outside, the button reads 5 and 12.
    const auto beyondTheBalls = std::ranges::count_if(
        gotJobs, [&](const Job* job) { return job->ballRank > unlockedBall || job->ballRank == Job::BALL_RANK_NONE; });
    zukanButton->tfCur->setText(std::to_string(gotJobs.size()));
    zukanButton->tfMax->setText(std::to_string(JobHelper::getJobsWithinBallRank(unlockedBall).size() + beyondTheBalls));
}

// ---- Treasure boxes

void RoomSideButtons::addTreasureBoxButton() {
    treasureBoxButton = addRoundButton(Atlas_component_new::icon_treasure50000(), 8, belowScreenTop(88));
    $(treasureBoxButton).visible(hasAnyBox()).onRButtonTouch(this, &RoomSideButtons::onPushTreasureBox);
    // Only an unlocked box makes the button wobble; otherwise the roller stays null.
    if (!UserData::current().unlockedTreasureBoxes().empty())
        _treasureBoxButtonRoller = startRolling(treasureBoxButton);
}

void RoomSideButtons::refreshTreasureBoxBadge() {
    // The old badge goes first, so repeated calls do not pile badges up, and a count of zero
    // leaves none.
    if (treasureBoxBadge) std::exchange(treasureBoxBadge, nullptr)->removeFromParent();
    const int unopened = static_cast<int>(UserData::current().treasureBoxItems.size());
    if (unopened == 0) return;
    treasureBoxBadge =
        $(make<Badge>(unopened)).pos(treasureBoxButton->x() + 6, treasureBoxButton->y() - 19).untouchable().addTo(this);
}

Future<> RoomSideButtons::onPushTreasureBox() {
    co_await pushFromRoom(Scenes::treasureBoxList());
    if (_treasureBoxButtonRoller) std::exchange(_treasureBoxButtonRoller, nullptr)->stop();
    // Stopping keeps the angle of the moment, so the button has to be set upright by hand.
    treasureBoxButton->setRotation(0);
}

// ---- The lucky bonus

void RoomSideButtons::addLuckyBonusButton() {
    luckyBonusButton = addRoundButton(Atlas_component_new::icon_movie0000(), 280, belowScreenTop(42));
    luckyBonusButton->sigTouch.add(this, &RoomSideButtons::onPushLuckyBonus);
    _luckyButtonRoller = startRolling(luckyBonusButton);
}

void RoomSideButtons::removeLuckyBonusButton() {
    if (_luckyButtonRoller) std::exchange(_luckyButtonRoller, nullptr)->stop();
    if (luckyBonusButton) std::exchange(luckyBonusButton, nullptr)->removeFromParent();
}

void RoomSideButtons::showLuckyBonusText() {
    removeLuckyBonusButton();
    if (luckyBonusText) luckyBonusText->removeFromParent();
    luckyBonusText = $(make<LuckyBonusText>()).pos(100, belowScreenTop(42)).addTo(this);
}

Future<> RoomSideButtons::onPushLuckyBonus() {
    if (_luckyButtonRoller) std::exchange(_luckyButtonRoller, nullptr)->stop();
    // If the video does not pay out, the button stays, now without wobbling, and can be pushed
    // again.
    if (!co_await AdMovieUtil::playIncentiveAd()) co_return;

    const int effect = $userData().lucky();
    if (effect == LuckyEffects::NO_LUCKY) {
        // The draw has been used and won nothing, so the button goes without a text in its place.
        removeLuckyBonusButton();
        co_return;
    }
    co_await make<StartLuckyBonusTask>($o()->topLayer(), effect)->start();
    showLuckyBonusText();
}

}  // namespace game
