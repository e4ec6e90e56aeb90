/*
 * Plays the show of a new creature, from the texts and figure gliding into place to the player's
 * way on. start() is the script: the moves run together, the battle power counts up with the
 * reveal near its end, then come the creature's line, a rare ability and at most one lesson. The
 * scene supplies the texts, ball and figure; the window, level, knowledge row and light are made
 * here and kept in fields for later steps. The ending depends on whether the scene is the home
 * room.
 */
#include "game/scenes/home/show/ShowResultTask.h"

#include <numbers>

#include "game/assets/CommonAssets.h"
#include "game/display/CharaImageHelper.h"
#include "game/hint/HintHolder.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/job/Job.h"
#include "game/model/job/ZukanHelper.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/input/RandomNameHelper.h"
#include "game/scenes/home/show/CountupActor.h"
#include "game/scenes/home/show/KnowledgeTutorialTask.h"
#include "game/scenes/home/show/ResultNavigationButtons.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchivementUtil.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/task/skill/ShowLearnSkillTask.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/ui/notice/Notices.h"
#include "game/ui/widget/Fukidashi.h"
#include "game/view/skill/SkillDetailInfo.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Future<> ShowResultTask::start() {
    // The count has to wait for these: it writes into _tfBattlePower, which
    // showWindowAndJobRankLabel() makes.
    co_await Futures::parallel({moveText(), showWindowAndJobRankLabel(), moveBallAndChara(), showLevel()});
    co_await countUpBattlePower();
    co_await _scene->juggler()->delay(0.6);
    showFukidashi();
    co_await _scene->juggler()->delay(0.5);
    co_await showRareAbilityIfNeed();
    co_await showTutorialIfNeed();

    // Both were added untouchable, so that taps during the show could not open a hint or a skill's
    // details.
    _knowledge->setTouchable(true);
    _window->setTouchable(true);
    // The cast gives null when the show runs in another scene, and that selects the ending for the
    // opening.
    auto* room = as<RuzavuRoomScene>(_scene);
    co_await (room ? finishInRoom(room) : finishInOpening());
}

OTween& ShowResultTask::glide(DisplayObject* object, double seconds) const {
    return _scene->juggler()->otween(object, seconds, Easing::EASE_OUT);
}

// ---- Everything takes its place

Future<> ShowResultTask::moveText() {
    constexpr double STEP = 10;
    constexpr double ICON_SIZE = 14;
    TextField* job = _scene->jobTextField;
    TextField* name = _scene->nameTextField;
    // Starts from wherever the texts are now, so it serves for leaving and for arriving. Both
    // tweens take 0.1 seconds, and the one returned stands for the pair.
    const auto stepUpLeft = [&](double alpha) {
        glide(job, 0.1).pos(job->x() - STEP, job->y() - STEP).alpha(alpha).play();
        return glide(name, 0.1).pos(name->x() - STEP, name->y() - STEP).alpha(alpha).play();
    };
    co_await stepUpLeft(0);

    job->setHAlign(HAlign::LEFT);
    job->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    // Placed one STEP too far right and down while invisible, for the last step to correct: the
    // job goes from (16, 16) to (6, 6). With a ball icon the name goes from x 32 to 22, just clear
    // of the icon, which spans 7 to 21.
    job->setPosition(6 + STEP, 6 + STEP);
    name->setHAlign(HAlign::LEFT);
    name->setPosition(8 + STEP, 26 + STEP);
    addKnowledgeImage();
    if (const TexturePtr ball = ItemIconCreator::getIconTextureByBallId(_member->ballId)) {
        name->setX(name->x() + ICON_SIZE);
        glide($icon(ball, ICON_SIZE).pos(7, 29).alpha(0).addTo(_scene), 0.1).alpha(1).play();
    }
    co_await stepUpLeft(1);
}

void ShowResultTask::addKnowledgeImage() {
    TextField* job = _scene->jobTextField;
    // Measured before the "×" is appended and before the job's last step to the left. With a job
    // text 60 wide the row sits at 16 + 60 + 2 = 78, while the text comes to end at 66, which
    // leaves 12 for the "×". The row itself does not move, so this must run after the job has been
    // repositioned.
    _knowledge =
        $(make<KnowledgeRow>(_member)).pos(job->x() + job->width() + 2, job->y() - 7).untouchable().addTo(_scene);
    if (!_member->knowledge.empty()) job->setText(job->text() + "×");
}

Future<> ShowResultTask::showWindowAndJobRankLabel() {
    // Starts at the bottom of the screen and slides up from there.
    _window = $(make<ResultWindow>()).y(ScreenResolutionUtil::bottomY()).untouchable().addTo(_scene);
    if (const TexturePtr badge = IconCreator::createJobRankTexture(_member->job->jobRank))
        $t(badge).pos(18, -6).addTo(_window);
    if (!_member->individualities.empty()) {
        // Only the first individuality is shown. The touch area over its text belongs to _window,
        // so it wakes together with it.
        const LearnedAbility& individuality = _member->individualities.front();
        _window->tfIndividuality->setText(individuality.name());
        const auto area = $(make<TransparentSkillDetailTouchQuad>(160, 28)).pos(80, 55).addTo(_window);
        area->skill = individuality;
        area->member = _member;
    }
    _tfBattlePower = $label(0, 190, 60, 32).fontName("damage_font").center().middle().pos(65, -5).addTo(_window);
    return glide(_window, 0.4).y(250).play();
}

Future<> ShowResultTask::moveBallAndChara() {
    constexpr double RISE = 50;
    DisplayObject* ball = _scene->shingBallImage()->parent();
    // Ball and figure rise by the same amount in the same time, which keeps them together.
    glide(ball, 0.4).y(ball->y() - RISE).play();
    return glide(_scene->lastCharaImage, 0.4).y(_scene->lastCharaImage->y() - RISE).play();
}

Future<> ShowResultTask::showLevel() {
    _level = $(make<ResultLevel>()).pos(330, 6).addTo(_scene);
    _level->showLevelOf(*_member);
    return glide(_level, 0.4).x(236).play();
}

// ---- The reveal

Future<> ShowResultTask::countUpBattlePower() {
    const int battlePower = _member->computeBattlePower();
    OSoundManager& sound = OSoundManager::instance();
    if (battlePower > 0) sound.playBgmLoop(make<OSound>(_scene->assets()->getSound("bgm_counter"), "bgm_counter"));

    const auto counter = make<CountupActor>();
    $o()->addActor(counter, this);
    // Set for just before the 1.5 seconds of the count are over, so the light comes up as the
    // number settles. With a battle power of 0 the counter merely pauses for 0.5 seconds, no
    // counting music plays, and the reveal comes after that pause.
    $o()->juggler()->delayCall(this, 1.45, [this] {
        shine();
        showNextText();
    });
    co_await counter->start(0, battlePower, 1.5, _tfBattlePower);

    // Takes the place of the looping counter track, under the same condition that started it.
    if (battlePower > 0) sound.playBgm(CommonAssets::instance()->noSoundBgm());
    SoundUtil::playSe("se_job_kettei", _scene->assets());
    $o()->removeActor(counter);
}

void ShowResultTask::shine() {
    constexpr Point HUB{126.9, 130.1};
    OJuggler* clock = _scene->juggler();
    Image* figure = _scene->lastCharaImage;
    _scene->normalBallImage()->removeFromParent();

    // The pivot makes the rays turn about their hub instead of a corner. Adding HUB.y to the
    // position cancels the pivot's shift, so the picture's top lies at y 25 before it turns. It is
    // inserted at the container's index, directly behind the figure.
    _shine = $t(Atlas_ruzavu_room::back_shine0000())
                 .pivot(HUB.x, HUB.y)
                 .pos(160, 25 + HUB.y)
                 .alpha(0)
                 .untouchable()
                 .addToAt(_scene, _scene->getChildIndex(_scene->charaContainer));
    clock->otween(_shine, 0.2, Easing::EASE_IN).alpha(1).play();
    // A full turn ends where it began, so the loop shows no jump.
    clock->otween(_shine, 8).rotation(2 * std::numbers::pi).loop().play();
    clock->otween(figure, 0.2).alpha(1).play();
    glide(_scene->shingBallImage(), 0.3).alpha(0).play();

    // A figure in the locked colour gets a padlock at its upper left.
    if (figure->color() == CharaImageHelper::LOCKED_COLOR) {
        const auto lock =
            $t(Atlas_component_new::icon_lock0000()).pos(figure->x() - 9, figure->y() - 13).alpha(0).addTo(_scene);
        glide(lock, 0.3).alpha(1).play();
    }
}

void ShowResultTask::showNextText() {
    // The new creature is already in the count, so 1 means the first of its job.
    if (ZukanHelper::getGotNum(_member->job) != 1) return;
    $label("NEW!!", 80, 28, 16).color(UiColors::SUPER_STRONG_TEXT_COLOR).center().middle().pos(120, 220).addTo(_scene);
}

void ShowResultTask::showFukidashi() {
    // Without a line _fukidashi stays null, which finishInRoom() checks for.
    if (_member->serifu.empty()) return;
    const auto balloon = $(make<Fukidashi>(290, 40)).pos(15, 51).untouchable().addTo(_scene);
    $text(_member->serifu, 270, 20)
        .fontName(FontNames::GOTHIC)
        .fontSize(14)
        .center()
        .middle()
        .autoScale()
        .pos(10, 9)
        .addTo(balloon);
    _fukidashi = balloon;
}

Future<> ShowResultTask::showRareAbilityIfNeed() {
    // The hero is not diagnosed, so an ability left over from an earlier game is not his.
    const SkillAbility* ability = DiagnoseService::current().lastRareSkill;
    if (!ability || !_member->createdByBall()) return {};
    return make<ShowRareSkillTask>(ability, nullptr, true, _member)->start();
}

Future<> ShowResultTask::showTutorialIfNeed() {
    // One lesson at most for each result, with the wind ball first. Its flag is saved before the
    // page opens, so it does not come again even if the game is left there. The knowledge lesson
    // needs the home room and saves its own flag.
    if (TutorialHelper::needWindBallTutorial()) {
        UserData::current().gflags.set(FlagId::DONE_TUTORIAL_BALL1);
        $userData().save();
        co_await _scene->juggler()->delay(0.4);
        co_await showHintPage(HintHolder::BALL_WIND.contentCreateFunction);
    } else if (auto* room = as<RuzavuRoomScene>(_scene); room && TutorialHelper::checkNeedKnowledgeTutorial(*_member)) {
        co_await make<KnowledgeTutorialTask>(room)->start();
    }
}

// ---- The ways on

Future<> ShowResultTask::finishInRoom(RuzavuRoomScene* room) {
    co_await NoticeManager::startNotice();
    if (!room->isFirstLesson()) {
        // The line of a new job's experience would lie over the buttons' labels.
        co_await AddExpNotice::settled();
        co_return co_await showNavigationButton();
    }

    // In the first lesson there are no buttons: a tap ends the show, and the script that waits for
    // the creature takes over.
    co_await room->waitTouch();
    if (_fukidashi) _fukidashi->removeFromParent();
    $o()->juggler()->otween(_shine, 0.3).alpha(0.6).play();
}

Future<> ShowResultTask::showNavigationButton() {
    // Long enough to see what has stopped under the finger: taps meant to go on through the show come this often.
    constexpr double SETTLE_SECONDS = 0.4;
    // Comes in from below. The tiles sit at 149 inside, so y 215 brings them to 364.
    const auto buttons = $(make<ResultNavigationButtons>(_member)).y(568).untouchable().addTo(_scene);
    co_await glide(buttons, 0.5).y(215).play();
    // Whatever the mode is by now: the lucky effect may have run out during the show.
    $o()->juggler()->speed = 1;
    co_await _scene->juggler()->delay(SETTLE_SECONDS);
    buttons->setTouchable(true);
    RandomNameHelper::dispose();
    AchivementUtil::reportCreateHitogata(UserData::current().totalCreate);
}

// Only the tap is awaited. The task completes while the texts and panels are still flying up, and
// each removes itself when its own tween is done. The figure rises by 46 and stays.
Future<> ShowResultTask::finishInOpening() {
    co_await _scene->waitTouch();
    const std::initializer_list<DisplayObject*> leaving{_scene->jobTextField, _scene->nameTextField, _window, _level};
    for (DisplayObject* object : leaving)
        glide(object, 1.4).y(object->y() - 560).play().then(object, [object] { object->removeFromParent(); });
    glide(_scene->lastCharaImage, 0.6).y(_scene->lastCharaImage->y() - 46).play();
    _scene->juggler()->otween(_shine, 0.4).alpha(0).play();
}

}  // namespace game
