#pragma once

#include "game/scenes/battle/field/BattleMemberSprite.h"
#include "game/scenes/battle/field/EnemySprite.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

class EnemyParty;
class MemberParty;

/// The battlefield: the background, two rows of enemies, the party from behind and the supporter of the moment.
/// It is 320 wide, and its bottom edge at y 340 lies on the status panel.
class Space : public Sprite {
public:
    static constexpr double MONSTER_BOTTOM_Y = 208;
    static constexpr double BACK_FRONT_GAP = -32;
    static constexpr double BACK_ROW_SCALE = 0.8;
    static constexpr double MINUM_ENEMY_TOUCH_WIDTH = 54;
    static constexpr double MINUM_ENEMY_TOUCH_HEIGHT = 80;

    Space(OAssetManager* assets, EnemyParty& enemyParty, const MemberParty& memberParty, Image* backgroundImage);

    /// Puts the bottom edge on the status panel, and the pivot of the opening's zoom in the middle of the screen.
    void adjustPosition();

    // Each is null for a battler without a sprite.
    EnemySprite* getEnemySprite(const BattlerPtr& enemy) const;
    BattleMemberSprite* getMemberSprite(const BattlerPtr& member) const;
    BattlerSprite* getBattlerSprite(const BattlerPtr& battler) const;
    StateIconContainer* getStateContainer(const BattlerPtr& battler) const;
    EnemySprites getAliveFrontEnemySprite() const;

    // ---- The rows (SpaceRows.cpp)

    /// A centred row, from left to right. Only the gaps shrink when it is crowded.
    static std::vector<EnemyPosition> createEnemyPositions(const EnemySprites& sprites, double scale = 1,
                                                           double yOffset = 0, int maxGap = 24);
    static void applyPositions(const std::vector<EnemyPosition>& positions);
    static Future<> moveToPositions(const std::vector<EnemyPosition>& positions, double seconds = 0.3);
    /// The caller is left where it stands: completes with its new place, if it is in the front row.
    Future<std::optional<EnemyPosition>> addCalledEnemy(EnemyPtr enemy, BattlerPtr subject);
    /// The word in the balloon turns into the enemy.
    Future<> addMyoruneEnemy(EnemyPtr enemy, Ref<Fukidashi> balloon);
    Future<> toBack(EnemySprite* sprite);
    Future<> backToFront();
    bool checkEnableAddEnemy(const EnemyPtr& enemy, const EnemyPtr& excluded = nullptr) const;

    // ---- Choosing an enemy

    void makeEnableTouchQuad();
    void makeDisableTouchQuad();
    void showEnemyNameAndGuage();
    void hideEnemyNameAndGuage();
    /// Keeps the names on the screen and off each other.
    void adjustNameTextFieldPosition();

    // ---- The supporter (SpaceSupporter.cpp)

    Future<> addSupporter(MemberPtr member);
    Future<> removeSupporter();
    Future<> comeSuporeterFromRight(MemberPtr member);
    Future<> returnRightAndRemoveSupporter();

    // ---- Light

    /// The magic circle under a caster.
    Future<> showMahojin(const BattlerPtr& battler);
    Future<> hideMahojin();
    /// One at a time: a second one throws, as does hiding none.
    Future<> showColorOverlay(std::uint32_t color, double seconds, double alpha, bool onTop = false);
    Future<> hideColorOverlay(double seconds, Easing easing = Easing::LINEAR);

    // The layers, from the bottom up.
    const Ref<Image> background;
    const Ref<Sprite> shadowContainer = addChild(make<Sprite>());
    const Ref<Sprite> backEnemySpritesContainer = addChild(make<Sprite>());
    const Ref<Sprite> enemySpritesContainer = addChild(make<Sprite>());
    /// In the scene's coordinates.
    const Ref<Sprite> enemyStateIconLayer = make<Sprite>();
    const Ref<Sprite> memberSpritesContainer = make<Sprite>();

    /// The fallen stay here, hidden.
    EnemySprites frontEnemySprites;
    EnemySprites backEnemySprites;
    std::vector<Ref<BattleMemberSprite>> memberSprites;
    /// Without a member while no supporter is on the field.
    Ref<BattleMemberSprite> supporterSprite;
    /// The scene's y of the battlefield's origin.
    double yAtPivotYZero = 0;

    Signal<EnemySprite*> sigSelectEnemySprite;
    /// A latecomer stands, for this moment, in its place in the front row: the time to give it a gauge and icons.
    Signal<EnemySprite*> sigJoinFrontRow;

private:
    static std::vector<EnemyPosition> createBackRowPositions(const EnemySprites& sprites);
    Ref<EnemySprite> createEnemySpriteAndShadow(const EnemyPtr& enemy);
    void addMemberShadow(BattleMemberSprite* sprite);
    void addTouchQuad(EnemySprite* sprite);
    void addNameLabel(EnemySprite* sprite);
    void createEnemyUi(EnemySprite* sprite);
    void joinFrontRow(const EnemyPosition& place);
    Future<> hatchEnemy(EnemyPosition place, Ref<Fukidashi> balloon);

    void emptySupporterSlot();
    void fillSupporterSlot(const MemberPtr& member);
    void fadeOutSupporterName();

    Ref<OAssetManager> _assets;
    TextureAtlasPtr _shadowAtlas;
    Ref<Quad> _colorOverlay;
    Ref<Image> _mahojin;
    Ref<Image> _supporterName;
};

}  // namespace game
