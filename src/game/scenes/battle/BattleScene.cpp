/*
 * Sets up one battle on screen and takes it down again. load fills the battle service with both
 * parties and queues the pictures, fonts and sounds they call for; initialize then builds the
 * battlefield, the controls, the gauges and the portrait, and wires their signals to the
 * controller. The battle itself starts only when the scene becomes active. The parties live in the
 * shared battle service, not in the scene, so load has to run before initialize, which reads them
 * from there. finalize releases the controller and the controls and resets the shared clock.
 */
#include "game/scenes/battle/BattleScene.h"

#include "game/assets/CommonAssets.h"
#include "game/display/Shaker.h"
#include "game/display/anim/AnimLocator.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/scenes/battle/ui/UiChoiceActionHelper.h"
#include "game/service/BattleService.h"
#include "game/service/LogService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/message/UiManager.h"
#include "game/view/member/StateIconContainer.h"
#include "orvel/sound/OSoundManager.h"
#include "orvel/util/StringUtil.h"

namespace game {

Scenes::Provider Scenes::battle(std::shared_ptr<BattleSceneData> data) {
    return SceneProvider::fromClass<BattleScene>(std::move(data));
}

// An empty request means the usual music, and a ".mp3" ending is dropped, so "bgm_battle.mp3"
// counts as usual too. Only the usual music is raised by stage: main stage 42 keeps bgm_battle, 43
// gets bgm_battle2 and 125 gets bgm_battle3. Any other name, or a battle without a main stage in
// play, gets the name unchanged.
std::string BattleScene::chooseBgm(const std::string& requested) {
    const std::string name = requested.empty() ? "bgm_battle" : StringUtil::replaceFirst(requested, ".mp3", "");
    const Stage* stage = Progress::stageInPlay();
    if (name != "bgm_battle" || !stage || !stage->isMainStage()) return name;
    return stage->id >= 125 ? "bgm_battle3" : stage->id >= 43 ? "bgm_battle2" : name;
}

Future<> BattleScene::load() {
    const UserData& record = UserData::current();
    const MemberList members = data->members.value_or(record.partyMembers());
    const EnemyPartyInfo* group = data->enemyPartyInfo ? &*data->enemyPartyInfo : nullptr;
    // Must come first: the asset queue below asks the battle service for the enemies' textures and
    // for the kind of battle.
    $battle().initializeBattle(std::make_shared<MemberParty>(members),
                               std::make_shared<EnemyParty>(group, data->hpCorrection),
                               record.currentStageState->naturalThunder());
    // Applied after the battle is set up, so that a value given with the scene data has the last
    // word; without one, the service's own stays.
    if (data->enableEscape) $battle().enableEscape = *data->enableEscape;

    // A field map has drawn the names and loaded the animations; a battle that is started from elsewhere has neither.
    if (!std::ranges::all_of(members, NameImageHolder::getImage))
        NameImageHolder::create(members, record.supporterMembers());
    // Has to be known before the assets are queued, as the track is one of the sounds to load.
    bgmName = chooseBgm(data->bgm);
    enqueueAssets();
    return Futures::parallel(assets()->loadQueueAsync(), AnimLocator::load());
}

void BattleScene::enqueueAssets() {
    if (!data->battle_bg_texture) assets()->enqueue("img/" + data->battle_bg + ".png");
    for (const std::string& name : $battle().enemyParty->getAllTextureNames())
        assets()->enqueue("img/monster_" + name + ".png");
    assets()->enqueue("img/mahojin.png");
    for (const std::string font : {"damage_font", "heal_font", "sp_font"})
        assets()->enqueue({"font/" + font + ".fnt", "font/" + font + ".png"});

    // A set, so that a battle track that is also one of the event tracks below is queued only
    // once.
    std::set<std::string> sounds{bgmName,           "se_attack_big", "se_attack_huge", "se_attack_normal",
                                 "se_attack_small", "se_battle_out", "se_btl_fall",    "se_btl_impact"};
    // These are added only for the battle whose events can change the music; playBgm takes its
    // sounds from the loaded assets.
    if ($battle().maouEventBattle) sounds.insert({"bgm_last_boss_battle", "bgm_miracle", "bgm_love"});
    for (const std::string& sound : sounds) assets()->enqueue("sound/" + sound + ".mp3");
}

void BattleScene::initialize() {
    BattleService& battle = $battle();
    const TexturePtr background =
        data->battle_bg_texture ? data->battle_bg_texture : assets()->neededTexture(data->battle_bg);
    space = addChild(make<Space>(assets(), *battle.enemyParty, *battle.memberParty, make<Image>(background)));
    space->adjustPosition();
    // The service holds this function and may outlive the battlefield, hence the weak reference:
    // once the field is gone, the answer is no room.
    battle.hasRoomFor = [field = WeakRef<Space>(space)](const EnemyPtr& enemy, const EnemyPtr& leaving) {
        return field && field->checkEnableAddEnemy(enemy, leaving);
    };
    // The white sheet that flash switches on and off. It is added after the battlefield and before
    // the controls, and it takes no touches.
    _frontColorQuad = $quad(320, 500, 0xFFFFFF).y(-44).alpha(0.8).visible(false).untouchable().addTo(this);

    ui = make<BattleUi>(this, addChild(make<NWBattleSceneView>()));
    // What the player reads is also written to the log, and each clearing of the message becomes a
    // line break there.
    ui->message->sigAddText.add([](const std::string& text) { $log().add(text); });
    ui->message->sigClear.add([] { $log().breakLine(); });
    ui->choiceHelper->sigShowSkillButtons.add(this, &BattleScene::showExplainTextIfNeed);
    ui->choiceHelper->sigHideSkillButtons.add(this, &BattleScene::hideExlpainText);
    addGuagesAndStateIcons();
    ui->choiceHelper->initializeMemberStatusButton();
    addPortrait(background);
    uiContainer = $(make<Sprite>()).y(BattleLayout::screenTop()).addTo(this);
    uiManager = make<UiManager>(uiContainer);

    // Made after the controls and the portrait, because its signals are tied to both just below.
    controller = make<BattleController>(this);
    controller->sigStartAuto.add(ui.get(), &BattleUi::addAutoButton);
    controller->sigEndAuto.add(ui.get(), &BattleUi::removeAutoButton);
    controller->sigChangeBattleSpeed.add(pirukeAnime.get(), &PirukeAnime::changeFps);
    space->showColorOverlay(0x000000, 0, 1, true);
    // Once only, so that a scene that becomes active again does not start its battle a second
    // time.
    sigActive.addOnce(controller.get(), &BattleController::start);
}

void BattleScene::addGuagesAndStateIcons() {
    _guageContainer = addChild(make<Sprite>());
    for (EnemySprite* sprite : space->frontEnemySprites) addEnemyGuageAndStateIcons(sprite);
    for (BattleMemberSprite* sprite : space->memberSprites)
        addStateIcons(sprite, _guageContainer, sprite->globalY() - 128);
    // Enemies that step into the front row later get their gauge and icons through the same
    // method.
    space->sigJoinFrontRow.add(this, &BattleScene::addEnemyGuageAndStateIcons);
}

void BattleScene::addEnemyGuageAndStateIcons(EnemySprite* sprite) {
    // A sprite that already has its gauge is left alone, so joining the front row again adds no
    // second gauge or row of icons.
    if (sprite->guage) return;
    sprite->guage = $(make<EnemyShortHpGuageContainer>()).visible(false).untouchable().addTo(_guageContainer);
    // Half the width is taken off to centre the gauge under the sprite; it sits 8 below the
    // sprite's global y, and the icons 8 above.
    sprite->guage->setPosition(sprite->x() - EnemyShortHpGuageContainer::WIDTH / 2, sprite->globalY() + 8);
    sprite->guage->GuageHp_->refresh(sprite->enemy->hp, sprite->enemy->parameter().maxHp);
    addStateIcons(sprite, space->enemyStateIconLayer, sprite->globalY() - 8);
}

void BattleScene::addStateIcons(BattlerSprite* sprite, Sprite* layer, double y) {
    const auto icons = make<StateIconContainer>(sprite->battler(), HAlign::CENTER, 16, 2, 3);
    icons->refresh(sprite->battler()->states);
    // Filled with the present states but hidden; showStateIcon fades the row in when it is wanted.
    sprite->stateIconContainer = $(icons).pos(sprite->x(), y).visible(false).untouchable().addTo(layer);
}

// Put in at the message text's own index, so the portrait lies just beneath the text and does not
// cover it. It is created even without a companion, only invisible, so other code can use
// pirukeAnime without a check.
void BattleScene::addPortrait(const TexturePtr& background) {
    pirukeAnime = $(make<PirukeAnime>(AnimLocator::pirukeAnim(), background, true))
                      .pos(BattleLayout::PORTRAIT_X, BattleLayout::portraitY())
                      .visible(hasCompanion())
                      .addToAt(ui->view, ui->view->getChildIndex(ui->view->tfMessage));
    if ($battle().maouEventBattle) pirukeAnime->playAnimeAndWait("run");
}

// The portrait is checked because it exists only after initialize has run.
void BattleScene::finalize() {
    if (pirukeAnime) pirukeAnime->finalize();
    // Whatever they still wait for on the root clock ends with them.
    controller = nullptr;
    ui = nullptr;
    SpecialSupporterNameImageHolder::dispose();
    // The root juggler is shared with other scenes, so a changed speed would carry on after the
    // battle.
    $o()->juggler()->speed = 1;
}

void BattleScene::playBgm(const std::string& name, const std::string& trackName) {
    OSoundManager::instance().playBgmLoop(make<OSound>(assets()->getSound(name), trackName));
}

// Silence is a looped track of its own, so the next playBgm replaces it like any other music.
void BattleScene::silenceBgm() {
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
}

}  // namespace game
