/*
 * Plays the story scenes of the battle against the enemy that maou() returns, in between ordinary
 * turns. playTurnEndEvent() picks a scene by turn number, while maouLoseEvent1() is started by the
 * turn loop and fixes the turn on which maouLoseEvent2() follows. Scripted attacks go through the
 * controller's processAction(), so the battle can end in the middle of a scene, and the scene then
 * breaks off. What the first of these two lends and locks, resetSpecialParameters() takes back at
 * the end of the second, where it also gives the enemy new data.
 */
#include "game/scenes/battle/BattleEventController.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/action/BattleAi.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/party/Tactics.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/task/companion/PirukeWindowTasks.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/face/BigChara.h"
#include "game/ui/message/face/FaceId.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

namespace {

constexpr int SPECIAL_FUNBARI_ID = 15016;

constexpr auto MAOU = "image95,魔王";
constexpr auto PEKERON = "ぺけろん";
constexpr auto YURUBE = "ゆるべぴるけ";
constexpr auto SURBAN = "member2";
constexpr auto CHLOE = "member3";

const SkillAbility* specialFunbari() {
    // Null if the id does not lead to a SkillAbility.
    return dynamic_cast<const SkillAbility*>($master().getSkillById(SPECIAL_FUNBARI_ID));
}

EnemyPtr maou() {
    // The scripts rely on the speaker being the first enemy, and on the party not being empty.
    return $battle().enemyParty->enemys().front();
}

}  // namespace

// One line of talk. Without a face, talk() does not call for one.
struct BattleEventController::Speech {
    std::string talker;
    std::string words;
    std::optional<int> face = {};
};

BattleEventController::BattleEventController(BattleScene* scene, BattleController* controller)
    : _scene(scene), _controller(controller) {}

Future<> BattleEventController::playTurnEndEvent() {
    const BattleService& battle = $battle();
    // Asked after the count has moved on, so 2 means that the first turn has just been played. On
    // all other turns the answer is a future that is already complete.
    if (battle.maouEventBattle && battle.turn == 2) return maouFirstTurnEvent();
    if (battle.maouEventBattle && battle.turn == _exeMaouEvent2Turn) return maouLoseEvent2();
    return Futures::success();
}

Future<> BattleEventController::maouFirstTurnEvent() {
    _scene->ui->message->clear();
    return talk({
        {YURUBE, "あ、あれ？　助っ人が出ないゆるべ。\nめずらしく本気で呼んでるのに……", FaceId::YURUBE_TARE_ASE},
        {MAOU, "そこのクラゲの力は封じた。\n余の前で、だれかの名を呼ぶことは\n許さぬのである。"},
        {YURUBE, "そんなあ……。\n呼べないオレっちなんて、\nただのよく寝るクラゲゆるべ……", FaceId::YURUBE_TARE_ASE},
    });
}

Future<> BattleEventController::maouLoseEvent1() {
    hideUiButtons();
    _scene->ui->message->clear();
    co_await _scene->hidePirukeAnime();
    OSoundManager::instance().allFadeOut(0.3);
    // The fade takes 0.3 seconds and the silence comes at 0.4, so the music is not cut off.
    // Neither is awaited; both fit into the wait of 0.8 below.
    silenceBgmAfter(0.4);
    co_await Futures::delayed(0.8);
    co_await talk({
        {MAOU, "あの村のときと同じであるな。\n立派な名をもらっておきながら、\n貴様は二度もそれに負けた。"},
        {YURUBE, "つ、強すぎるゆるべ……！\nこんなの聞いてないゆるべ！", FaceId::YURUBE_TOBI_ASE},
        {PEKERON, "勇者さま！　サーバン！　クロエ！\n起きて、起きてぴるけ！\nぼく、何度でも呼ぶぴるけよ！",
         FaceId::PIRUKE_TOBI_ASE},
    });

    // Not awaited: the music sets in 1.2 seconds into the hero's rising, which takes 3.6.
    playBgmAfter(1.2, "bgm_love", "bgm_love");
    co_await wakeupMember(0);
    co_await Futures::delayed(0.4);
    co_await talk({
        {MAOU, "……立つか。\nたかが、呼ばれたくらいで。"},
        {MAOU, "よかろう。\nその名ごと、かみくだいてくれる。\nこれで終わりである！"},
    });
    co_await Futures::delayed(0.6);
    // The hero stands at 1 HP now, and the skill and the state are in place before the enemy
    // strikes below.
    learnSpecialFunbari();

    _scene->ui->showButtonAndRevertSpeed();
    // A fall in turn 5 gives 7. The count reaches 6 when that turn closes, so one more full turn
    // is played before the second scene.
    _exeMaouEvent2Turn = $battle().turn + 2;
    // Both locks hold through the turns between the two scenes and are lifted by
    // resetSpecialParameters().
    $battle().disableEscape = $battle().disableUseItem = true;
    // False means that the battle is over, and nothing more may be said or done.
    if (!co_await processMaouAction(2)) co_return;
    co_await talk({{MAOU, "なぜ倒れぬ。\nその体は、とうにこわれておるぞ。"}});
    if (!co_await processMaouAction(2)) co_return;
    co_await talk({{MAOU, "ええい、しつこい！\n死人なら死人らしく、\nおとなしく寝ておれ！"}});
}

Future<> BattleEventController::maouLoseEvent2() {
    hideUiButtons();
    co_await _scene->hidePirukeAnime();
    co_await Futures::delayed(0.8);
    co_await talk({{MAOU, "仲間は倒れ、助けも来ぬ。\n答えよ。いったい何が、\nまだ貴様を立たせておるのだ。"}});
    co_await Futures::delayed(0.8);

    _scene->ui->showButtonAndRevertSpeed();
    // The old music stops half a second into the helper's action, since this is not awaited.
    silenceBgmAfter(0.5);
    if (!co_await processPastMemberAction(1)) co_return;
    hideUiButtons();
    co_await talk({
        {MAOU, "ぬう！？\nなんだ、今のは。どこからわいた。"},
        {PEKERON, "ゆるべ先輩！\n力がもどったぴるけか！？", FaceId::PIRUKE_NORMAL},
        {YURUBE, "オレっちじゃないゆるべ！\n自慢じゃないけど、\nなんにもしてないゆるべ！", FaceId::YURUBE_TOBI_ASE},
        {YURUBE, "だいたい、あんなヒトガタ、\n見たこともないゆるべ！", FaceId::YURUBE_TOBI_ASE},
    });

    _scene->ui->showButtonAndRevertSpeed();
    playBgmAfter(0.8, "bgm_miracle", "bgm_miracle");
    if (!co_await processPastMemberAction(2)) co_return;
    _scene->ui->message->clear();
    hideUiButtons();
    co_await talk({
        {MAOU, "次から次へと……！\n封じたはずである！"},
        {YURUBE, "だれも呼んでないのに来るなんて、\nどうなってるゆるべ……？", FaceId::YURUBE_TARE_ASE},
        {PEKERON, "あれ？　今の子たち、\nどこかで会ったかにゃあ……", FaceId::PIRUKE_NORMAL},
        {PEKERON, "……ああっ！\n旅のはじめのころ、勇者さまが\n名前をつけた子たちぴるけ！", FaceId::PIRUKE_NORMAL},
        {PEKERON, "合体して、いなくなったはずなのに。\nみんな、ずっといっしょに\n来てくれてたぴるけね……",
         FaceId::PIRUKE_NORMAL},
        {YURUBE, "玉もないのに、名前だけで\nヒトガタが形になってるゆるべ。", FaceId::YURUBE_NORMAL},
        {YURUBE, "お前のミョルネ、\nひとつ上の段にのぼったゆるべ。\n神さまだって、こうはいかないゆるべ。",
         FaceId::YURUBE_NORMAL},
        {PEKERON, "うん！　名前は、なくならないぴるけ！", FaceId::PIRUKE_NORMAL},
        {MAOU, "ばかな。使い捨てられたのだぞ。\nうらみこそすれ、\nなぜ助けにもどってくる！"},
        {MAOU, "名をもらった、それだけでか。\n……それだけのことが、\nそれほどのことだというのか！"},
    });
    co_await answerAsHero("わりと適当につけたけどね");
    co_await Futures::delayed(0.6);
    co_await rallyTheParty();

    co_await answerAsHero("きみのぶんも考えておくよ");
    co_await talk({{MAOU, "……だまれ。だまれ、だまれ！\n千年おそいのである！\nひとり残らず、たたきつぶす！"}});
    // The special rules are lifted only after the last words, so the fight goes on from here under
    // ordinary ones.
    resetSpecialParameters();
    BattleScene::silenceBgm();
    // The earlier tracks were only passed along for playing. This one is also stored as the
    // scene's own music.
    _scene->bgmName = "bgm_last_boss_battle";
    playBgmAfter(0.6, _scene->bgmName, "battle2");
    co_await Futures::delayed(1);
}

Future<> BattleEventController::rallyTheParty() {
    const auto& sprites = _scene->space->memberSprites;
    // The lines belong to fixed places in the party, and each is guarded by its size. With two
    // members the one at index 1 rises and speaks, and the part for index 2 is left out.
    if (sprites.size() > 1) {
        co_await wakeupMember(1);
        co_await talk({{SURBAN, "……へっ。\n新入りに先をこされて、\n隊長が寝てられるかってんだ。"}});
    }
    if (sprites.size() > 2) {
        co_await wakeupMember(2);
        co_await talk({
            {CHLOE, "うるさくて眠れやしないわ。\n……ちゃんと聞こえてたわよ、\nわたしの名前。"},
            {CHLOE, "五十年かけて取りもどしたの。\n二度も食べられてたまるもんですか。"},
        });
    }
    if (sprites.size() > 1) {
        sprites[1]->lookLeft();
        co_await talk({{SURBAN, "すまねえ。ビビって、\nおまえひとりに門番させちまった。"}});
        sprites[1]->lookBack();
        co_await talk({
            {SURBAN, "だがな、もう一歩も通さねえ。\n今度こそ守りきってみせるぜ。"},
            {SURBAN, "考えるのは任せた。\nオレは、あいつを殴る！"},
        });
    }
    co_await talk({
        {MAOU, "死にぞこないが、ぞろぞろと。\n立っておるのがやっとではないか。"},
        {MAOU, "そのような体で何ができる。\n余のため息ひとつで終わりである。"},
    });
    co_await addPirukeSkillPoint();
    if (sprites.size() > 1) co_await talk({{SURBAN, "うおお、力がわいてきやがる！\n恩に着るぜ、ぺけろん！"}});
    co_await talk({{MAOU, "おのれ、小さいほうのクラゲ！\n貴様も封じておくのであった！"}});
}

Future<> BattleEventController::talk(std::vector<Speech> speeches) {
    // The list is held by value, so the texts live on while each message is awaited in turn.
    for (const Speech& speech : speeches) {
        if (speech.face) _scene->uiManager->showFace(*speech.face);
        co_await _scene->uiManager->showMessage("[" + speech.talker + "]\n" + speech.words);
    }
}

/// There is only one thing to say.
Future<> BattleEventController::answerAsHero(std::string words) {
    return _scene->uiManager->fukidashiSelect({words, words}, BigChara::GHOST_HERO_IMAGE);
}

void BattleEventController::hideUiButtons() {
    _scene->ui->hideSpeedButtonAndChangeNormalSpeed();
    _scene->ui->removeAutoButton();
    // Otherwise the next turn would be played automatically. The signal for the end of automatic
    // play follows in the controller's endTurn().
    _controller->setAutoSelect(false);
}

void BattleEventController::playBgmAfter(double seconds, const std::string& name, const std::string& trackName) {
    // The names arrive as references but are used only after the delay, so the lambda copies them.
    // The caller goes on at once.
    Futures::delayed(seconds).then(this, [=, this] { _scene->playBgm(name, trackName); });
}

void BattleEventController::silenceBgmAfter(double seconds) {
    Futures::delayed(seconds).then(this, [] { BattleScene::silenceBgm(); });
}

Future<> BattleEventController::wakeupMember(std::size_t index) {
    // Each offset counts from the starting x, not from the last position: from 100 the sprite goes
    // to 96, 104, 97 and back to 100.
    constexpr std::pair<double, double> SWAYS[] = {{-4, 0.6}, {4, 1.2}, {-3, 0.9}, {0, 0.4}};  // to x, in seconds
    BattleMemberSprite* sprite = _scene->space->memberSprites.at(index);
    $(sprite).y(BattleMemberSprite::DEAD_Y - 50).visible(true);
    // Started without waiting, so that rising and swaying run side by side. The sways add up to
    // 3.1 seconds and the rise takes 3.6, which is why it is awaited after them.
    const Future<> rising =
        $o()->juggler()->otween(sprite, 3.6, Easing::EASE_OUT).y(BattleMemberSprite::ALIVE_Y).play();
    const double x = sprite->x();
    for (const auto& [offset, seconds] : SWAYS) co_await $o()->juggler()->otween(sprite, seconds).x(x + offset).play();
    co_await rising;

    // The member counts as alive only once the sprite stands. The header is refreshed last, to
    // show the new values.
    sprite->member->setHp(1);
    sprite->member->setSp(0);
    sprite->member->isCertainlyDead = false;
    _scene->ui->headerStatus->refresh();
}

void BattleEventController::learnSpecialFunbari() {
    const MemberPtr hero = $battle().memberParty->members().front();
    // The hero is remembered only if the skill is new to him. One that he had already learned is
    // then not taken away later.
    if (!hero->hasSkill(specialFunbari())) _funbariHolder = hero;
    hero->learnSkill(specialFunbari());
    // The largest number makes the state last until resetSpecialParameters() removes it.
    hero->addState(StateInfoHolder::NEAR_DEATH, INT32_LARGEST);
}

void BattleEventController::forgetSpecialFunbari() {
    // The holder is emptied as it is read, so a second call does nothing. The controller also
    // calls this when it closes the battle, so that the skill does not stay with the hero if the
    // story breaks off.
    if (const MemberPtr hero = std::exchange(_funbariHolder, nullptr)) hero->forgetAbility(specialFunbari());
}

Future<bool> BattleEventController::processMaouAction(int times) {
    for (; times > 0 && !_controller->isEnd(); --times) {
        // processAction() carries out the current action, so a new one is prepared for every
        // round. If the first of two rounds ends the battle, the second is not played.
        maou()->prepareAction();
        co_await _controller->processAction(maou());
        co_await Futures::delayed(1);
    }
    co_return !_controller->isEnd();
}

Future<bool> BattleEventController::processPastMemberAction(int times) {
    for (; times > 0 && !_controller->isEnd(); --times) {
        const MemberPtr past = nextPastMember();
        past->isSpecialSupporter = true;
        past->prepareAction();
        // If the AI finds nothing, the action from prepareAction() stands.
        if (const ActionPtr chosen = BattleAi::choiceAction(past, Tactics::RESTRICT_MAGIC_AND_WAZA))
            past->currentAction = chosen;
        SpecialSupporterNameImageHolder::prepare(past->displayName);
        co_await _controller->processAction(past);
        past->clearAction();
        co_await Futures::delayed(1);
        // The name image is let go after each helper, before the next one prepares its own.
        SpecialSupporterNameImageHolder::dispose();
    }
    co_return !_controller->isEnd();
}

/// The first names that the player ever typed come first. Without any, the hero's own creature stands in.
MemberPtr BattleEventController::nextPastMember() {
    constexpr int LEVEL = 99;
    const auto queueOf = [](const std::vector<InputName>& names) { return std::deque(names.begin(), names.end()); };
    // The first names are fetched once, when the queue is still unset. A queue that has run empty
    // is refilled with up to ten random names: with a single first name, the second helper already
    // comes from those.
    if (!_pastNames) _pastNames = queueOf(DiagnoseService::current().getHeadInputNames());
    if (_pastNames->empty()) _pastNames = queueOf(DiagnoseService::current().getRandomInputNames(10));

    const Member& hero = *$battle().memberParty->members().front();
    if (_pastNames->empty()) return MemberUtil::createPastMember(hero.displayName, hero.job, LEVEL);
    // Copied, because pop_front() destroys the element.
    const InputName past = _pastNames->front();
    _pastNames->pop_front();
    return MemberUtil::createPastMember(past.name, past.job() ? past.job() : hero.job, LEVEL);
}

Future<> BattleEventController::addPirukeSkillPoint() {
    $battle().specialPirukeSkill = true;
    UserData::current().setPirukeSkillPoint(100);
    PirukeAnime* portrait = _scene->pirukeAnime;
    portrait->playAnimeAndWait("age");
    portrait->setVisible(true);  // The story cannot go on without this tap.
    co_await _scene->showPirukeAnime();
    do {
        // The portrait takes taps only while one is awaited, not while the confirmation is open.
        // Declining leads back to waiting, so the scene goes on only after a yes.
        portrait->setTouchable(true);
        co_await Futures::next(portrait->sigPush);
        portrait->setTouchable(false);
    } while (!co_await make<ConfirmUsePirukeSkillTask>()->start());
    portrait->playWait();
    // Called directly and not through the player's command, so the page that explains the first
    // use does not open here.
    co_await _controller->processPirukeSkill();
}

void BattleEventController::resetSpecialParameters() {
    BattleService& battle = $battle();
    for (const MemberPtr& member : battle.memberParty->members()) {
        member->removeState(StateInfoHolder::NEAR_DEATH);
        member->removeState(StateInfoHolder::UPSET);
    }
    // The skill and the states have to be gone before refreshParameters() below works out the
    // party's values.
    forgetSpecialFunbari();
    battle.disablePirukeSkill = battle.disableEscape = battle.disableUseItem = false;
    // With maouEventBattle off, playTurnEndEvent() starts no further scene.
    battle.specialPirukeSkill = battle.maouEventBattle = false;
    battle.enableHeroSuperMyoruneSkill = true;
    UserData::current().setPirukeSkillPoint(0);
    battle.memberParty->refreshParameters();

    const EnemyPtr boss = maou();
    // The HP is read before the enemy's data are exchanged, then limited to the new maximum. With
    // a new maximum of 3000, 5000 becomes 3000 and 2000 stays.
    const int hp = boss->hp;
    boss->setInfo($master().getEnemyById(Enemy::ID_REAL_MAOU));
    boss->setHp(std::min(hp, boss->parameter().maxHp));
    // The maximum may have changed along with the data, so the gauge is given both numbers again.
    _scene->space->getEnemySprite(boss)->guage->GuageHp_->refresh(boss->hp, boss->parameter().maxHp);
}

}  // namespace game
