#pragma once

#include "game/model/record/UserData.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/SceneData.h"
#include "game/scenes/battle/field/Space.h"
#include "game/scenes/battle/ui/BattleUi.h"
#include "game/scenes/battle/ui/NumberTextPool.h"
#include "game/scenes/battle/ui/PirukeAnime.h"

namespace game {

class BattleController;
class PronounceWindow;
class Shaker;
class UiManager;

/// The screen of one battle. It builds the battlefield and the controls, and serves the controller and its steps.
/// A stage or a town has to be in play.
class BattleScene : public RpgVelquinBaseScene {
public:
    explicit BattleScene(std::shared_ptr<BattleSceneData> contract) : data(std::move(contract)) {}

    /// The usual battle music grows with the main stages.
    static std::string chooseBgm(const std::string& requested);
    static bool hasCompanion() { return UserData::current().existsPiruke() || UserData::current().existsYurube(); }

    Future<> load() override;
    void initialize() override;
    void finalize() override;
    bool globalTabVisible() const override { return false; }
    bool enableBackKey() const override { return false; }
    bool isBattle() const override { return true; }

    /// Loops one of the tracks that it has loaded, by default the battle's.
    void playBgm() { playBgm(bgmName, "battle"); }
    void playBgm(const std::string& name, const std::string& trackName);
    static void silenceBgm();

    // ---- The rows of state icons. The plural ones leave the fallen alone, but for `hideStateicons`.

    void showAllStateIcons();
    void refreshAllStateIcons();
    /// Without a fade.
    void hideStateicons();
    void setTouchableStateIcons(bool touchable);
    void showEnemyStateIcons(bool refresh = false);
    void hideEnemyStateIcons();
    void showStateIcon(const BattlerPtr& battler);
    void hideStateIcon(const BattlerPtr& battler);
    void refreshStateIcon(const BattlerPtr& battler);

    // ---- What comes and goes over the battlefield

    Future<> flash(int count);
    void shake(double seconds);
    Future<> showTurnNum(int turn);
    /// Nothing happens while no action is pending.
    void showPronounceWindow();
    Future<> hidePronounceWindow();
    /// The portrait slides in from the right edge, and out.
    Future<> showPirukeAnime();
    Future<> hidePirukeAnime();
    void showPirukeHelpFinger();
    void hidePirukeHelpFinger();
    /// Tells a beginner what to tap.
    void showExplainTextIfNeed();
    void hideExlpainText();

    const std::shared_ptr<BattleSceneData> data;
    std::string bgmName;
    Ref<Space> space;
    Ref<PirukeAnime> pirukeAnime;
    Ref<BattleUi> ui;
    Ref<BattleController> controller;
    /// Its origin is the screen's top left corner.
    Ref<Sprite> uiContainer;
    Ref<UiManager> uiManager;
    NumberTextPool damageTextPool{"damage_font"};
    NumberTextPool healTextPool{"heal_font"};
    NumberTextPool spTextPool{"sp_font"};

private:
    void enqueueAssets();
    void addGuagesAndStateIcons();
    void addEnemyGuageAndStateIcons(EnemySprite* sprite);
    static void addStateIcons(BattlerSprite* sprite, Sprite* layer, double y);
    void addPortrait(const TexturePtr& background);

    Ref<Quad> _frontColorQuad;
    Ref<Sprite> _guageContainer;
    Ref<Shaker> _shaker;
    Ref<TurnNumBar> _bar;
    Ref<PronounceWindow> _pronounceWindow;
    Ref<DisplayObject> _finger;
    Ref<DisplayObject> _explainText;
};

}  // namespace game
