/*
 * Runs the opening as a chain of coroutines, from the typed prologue through the name form to the
 * creation of the hero. Activation starts tellPrologue(), which ends by showing the form; an
 * accepted name then leads to startSlot(), which makes the hero, runs the start task and tells the
 * last text. One text field and its helper serve all the texts. At the end fadeOut() saves the
 * record and replaces the scene with a field map.
 */
#include "game/scenes/opening/OpeningNameInputScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/display/anim/AnimLocator.h"
#include "game/model/ability/FixedSkills.h"
#include "game/model/event/Direction.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/util/TextConverter.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/home/input/NameCheck.h"
#include "game/scenes/home/show/StartVelquinTask.h"
#include "game/service/UserDataService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Blinking.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

constexpr const char* OPENING_FONT = "opening_font";
/// Of that font at the prologue's size. A page scrolls by the lines that it has, blank ones included.
constexpr double PROLOGUE_LINE = 26;
// The form and the text leave by this distance while the ball arrives by it, so all three move as
// one page.
constexpr double SCROLL_TO_BALL = 280;

}  // namespace

Scenes::Provider Scenes::openingNameInput() {
    return SceneProvider::fromClass<OpeningNameInputScene>();
}

MemberPtr OpeningNameInputScene::createHero(const std::string& name) {
    constexpr int LEVEL = 13;
    constexpr int NOBLE_BIRTH = 13039;
    const MemberPtr hero = Member::create(name, JobHolder::HERO, LEVEL);
    hero->personality = "勇敢";
    appendFixedSkills(hero->individualities, {{NOBLE_BIRTH}});
    hero->refreshParameters();
    return hero;
}

Future<> OpeningNameInputScene::load() {
    assets()->enqueue(
        {"font/opening_font.fnt", "font/opening_font.png", "sound/bgm_drumroll_harp.mp3", "sound/bgm_opening.mp3"});
    enqueueShowAssets();
    return Futures::parallel(assets()->loadQueueAsync(), Atlas_fog_nature_dark::load(), Atlas_ruzavu_room::load());
}

void OpeningNameInputScene::initialize() {
    // The order of adding is the order of depth: the text lies over the thin fog and under the
    // dense one.
    _behindFog = addChild(OpeningFog::behindText());
    _textField = $label("", 300, 1090, 14).fontName(OPENING_FONT).pos(18, 130).addTo(this);
    _frontFog = addChild(OpeningFog::alongEdges());
    $quad(320, ScreenResolutionUtil::BANNER_HEIGHT, 0x666666).y(ScreenResolutionUtil::bottomY()).addTo(this);
    _textHelper = make<SequentialShowTextHelper>(_textField, 0.01);
    // Once only, or a later activation would start the prologue again.
    sigActive.addOnce(this, &OpeningNameInputScene::tellPrologue);
}

void OpeningNameInputScene::active() {
    OSoundManager::instance().playBgmLoop(make<OSound>(assets()->getSound("bgm_opening"), "bgm_opening"));
}

void OpeningNameInputScene::finalize() {
    Atlas_fog_nature_dark::dispose();
    Atlas_ruzavu_room::dispose();
}

Future<> OpeningNameInputScene::waitTouch() {
    const auto textWaitTap =
        $(make<BlinkColorText>("タップして次へ", 100, 30, OPENING_FONT, 12, 1, 0.4)).pos(110, 356).addTo(this);
    // Qualified, for the plain name would call this method again without end.
    co_await VelquinScene::waitTouch();
    textWaitTap->removeFromParent();
}

// The text is taken by value, so that it lives in the coroutine while the typing goes on, even
// when the caller does not wait.
Future<> OpeningNameInputScene::type(std::string text, double pause) {
    co_await _textHelper->startShowing(text);
    if (pause > 0) co_await wait(pause);
}

// The goal is reckoned from where the object is at the call. The tween comes back unplayed, so
// that callers can add to it before play().
OTween& OpeningNameInputScene::slideUp(DisplayObject* object, double distance) const {
    return $o()->juggler()->otween(object, 0.8, Easing::EASE_OUT).y(object->y() - distance);
}

// ---- The prologue

Future<> OpeningNameInputScene::tellPrologue() {
    co_await type("Names and natures do often agree.\n\n", 1.2);
    co_await type("――名は体をあらわす。\n\n", 0.8);
    co_await type("名前とは、そのものの正体である。\n昔のひとは、そう言いました。\n\n\n\n");
    co_await waitTouch();

    // The first page has 2 + 2 + 5 = 9 line breaks, so the text goes up by 9 * 26 = 234 and the
    // next page begins where this one did.
    slideUp(_textField, 9 * PROLOGUE_LINE).play();
    co_await type("この世界では、これから入力する名前が\nあなたの能力のすべてを決めます。\n\n", 1);
    co_await type("名前がくれたものは、どんなに\n努力しても変えられません。\n\n", 1.2);
    co_await type("これは、そういうゲームです。\n\n\n\n\n");
    co_await waitTouch();

    showAndSlideInputView();
    // The second page has 3 + 3 + 5 = 11 line breaks; the form starts 286 low and rises by as
    // much, in step with the text.
    slideUp(_textField, 11 * PROLOGUE_LINE).play();
    // Not awaited: the question is typed while the form comes in.
    type("さて、あなたの名前は？");
    co_await wait(1.2);  // Till the form has faded in whole.
    _stName->refreshStageText();
    // A player who taps the middle of the screen to go on through the prologue taps where the button comes to rest.
    settleForTaps(*_buttonOk);
}

void OpeningNameInputScene::showAndSlideInputView() {
    _inputView = $(make<Sprite>()).y(11 * PROLOGUE_LINE).alpha(0).addTo(this);
    _stName = $(make<NameField>(220)).pos(50, 180).addTo(_inputView);
    _stName->please_input->setAlpha(0);
    _buttonOk = $(make<ButtonOk>()).centerX().y(238).untouchable().addTo(_inputView);
    _buttonOk->sigPush.add(this, &OpeningNameInputScene::checkAndStartVelquin);

    slideUp(_inputView, _inputView->y()).play();
    // Delay and fade make 0.5 + 0.7 = 1.2 s, which the wait in tellPrologue() has to match.
    $o()->juggler()->otween(_inputView, 0.7).delay(0.5).alpha(1).play();
    $o()->juggler()->otween(_stName->please_input, 0.7).delay(0.8).alpha(1).play();
}

// ---- The hero

void OpeningNameInputScene::checkAndStartVelquin() {
    // The converted name is both the one checked and the one given to the hero.
    const std::string inputedName = TextConverter::toHankakuCase(_stName->text());
    if (const auto refusal = NameCheck::refuseHero(inputedName)) return NameCheck::tell(*refusal);

    _stName->disposeStageText();
    // Past the check, a second push must not start the slot again; after a refusal the button
    // stays usable.
    _buttonOk->setTouchable(false);
    slideUp(_inputView, SCROLL_TO_BALL).onComplete(this, [this] { _inputView->removeFromParent(); }).play();
    // Ends at 0.4 + 0.4 = 0.8 s, together with the slide, so the form is invisible when it is
    // removed.
    $o()->juggler()->otween(_inputView, 0.4, Easing::EASE_OUT).delay(0.4).alpha(0).play();
    slideUp(_textField, SCROLL_TO_BALL).play();
    showBall();
    startSlot(inputedName);
}

void OpeningNameInputScene::showBall() {
    // Where the home room's closest zoom ends.
    using Zoom = CrystalBallView;
    _view = $(make<CrystalBallView>())
                .pivot(160, Zoom::INPUT_PIVOT_Y + Zoom::CREATION_PIVOT_SHIFT)
                .pos(160, Zoom::INPUT_PIVOT_Y + Zoom::CREATION_PIVOT_SHIFT * Zoom::INPUT_SCALE + SCROLL_TO_BALL)
                .scale(Zoom::CREATION_SCALE)
                .alpha(0)
                .addTo(this);
    slideUp(_view, SCROLL_TO_BALL).alpha(1).play();
}

Future<> OpeningNameInputScene::startSlot(std::string inputedName) {
    co_await wait(1);
    charaContainer = addChild(make<Sprite>());
    // Has to be set before fadeOut(), which reads the hero's name from it.
    result = createHero(inputedName);
    const std::vector<const Job*> candidates = StartVelquinTask::drawCandidates(0, JobHolder::HERO);
    UserData::current().addMember(result, /*skipJobZukan=*/true);
    co_await make<StartVelquinTask>(this, candidates, "bgm_drumroll_harp")->start();
    co_await showLastText();
    co_await fadeOut();
}

Future<> OpeningNameInputScene::showLastText() {
    // The prologue's field has scrolled away, so it is put back, hidden and emptied before it
    // takes the new text.
    $(_textField).y(190).alpha(0);
    _textHelper->clear();
    co_await wait(1);
    co_await juggler()->otween(_textField, 0.4).y(180).alpha(1).play();
    co_await type("あなたに与えられた役は「勇者」。\n", 1.5);
    co_await type("強く、正しく、みなに愛され、\n最後にはかならず勝つ者のことです。\n\n", 1.2);
    co_await type("さあ、世界を救う旅に出ましょう。\nだいじょうぶ。なにしろ勇者ですから。");
    co_await waitTouch();
}

Future<> OpeningNameInputScene::fadeOut() {
    for (DisplayObject* object : std::vector<DisplayObject*>{_textField, lastCharaImage, _behindFog, _frontFog})
        juggler()->otween(object, 0.6, Easing::EASE_OUT).alpha(0).play();
    co_await wait(1.3);
    _behindFog->stop();
    _frontFog->stop();

    UserData& record = UserData::current();
    // The flag and the name go into the record before the save, or the saved data would lack them.
    record.gflags.set(FlagId::OPENING_DONE_INPUT_NAME);
    record.heroName = result->displayName;
    $userData().save();
    NameImageHolder::createForParty();

    const MapSceneData village{.event = "opening_meefa.event",
                               .x = 4,
                               .y = 0,
                               .direction = Direction::DOWN,
                               .visible = false,
                               .ignore_start_bgm = true};
    $o()->container()->replaceScene(Scenes::fieldMap(village),
                                    make<DravoniFadeTransition>(0.1, 0.1, 0.8, 0x000000, &AnimLocator::load));
}

}  // namespace game
