#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/progress/JobZukanItem.h"
#include "game/model/progress/LuckyEffects.h"
#include "game/model/progress/MiniMapStatus.h"
#include "game/model/progress/PlayerPosition.h"
#include "game/model/progress/VideoRewardInterval.h"
#include "game/model/record/RankupResult.h"
#include "game/model/save/StringBitSetDictionay.h"
#include "game/model/shop/DailyShop.h"
#include "game/model/stage/SuspendedStageData.h"
#include "game/model/town/HitogataSelectHistory.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/model/world/SpotInfoStatus.h"
#include "platform/core/Numbers.h"
#include "platform/core/Signal.h"

namespace game {

class HistoryGetCrystal;
class MapEvent;
class StageState;
struct EquipmentSlot;
struct Job;
struct Mission;
struct Tactics;
struct Treasure;

/// The player record: everything that the player owns and has done. Nothing here saves; ask `$userData()` for that.
/// Assigning a record to another leaves the listeners where they are, which is how the live one is replaced.
class UserData : public Owner {
public:
    static constexpr int MEMBER_PER_PARTY = 3;
    static constexpr int SUPPORTER_PER_PARTY = 5;
    static constexpr int MAX_MEMBER_LIMIT = 150;
    static constexpr int MAX_ITEM_LIMIT = 300;
    static constexpr Millis STAMINA_RECOVERY_TIME = 180'000;  ///< for one point
    static constexpr int MAX_PIRUKE_LEVEL = 13;
    static constexpr std::array PIRUKE_LEVEL_EXP_TABLE{0,   60,  70,  90,  110, 140, 160,
                                                       170, 180, 200, 220, 250, 280, INT32_LARGEST};

    /// A new game, but for the town, which cannot be made before the master data are loaded.
    UserData();

    /// The live record. It stays the same object for the whole run, whatever is loaded into it.
    static UserData& current();
    /// Makes the live record a new game.
    static void reset();
    /// Makes the live record that one.
    static void replace(UserData record);

    /// The live record has become another game, so any of its values may have changed.
    Signal<> sigReplace;

    // ---- The saved form

    /// Versions count from 1: a stream that says it is older (a file of zeros does) is damaged, not an old save.
    static constexpr int OLDEST_VERSION = 1;

    Bytes toByteArray() const;
    /// Takes the record of a stream, or throws and stays as it was. What an older version lacks keeps its value.
    UserData& fromDataReader(DataReader& reader);
    /// Unlike `fromDataReader`, leaves the record half read when it throws. Throws at once for a version older than
    /// OLDEST_VERSION.
    void read(DataReader& reader);
    void write(DataWriter& writer) const;

    // ---- Story and progress

    std::string heroName;
    BitSet gflags;   ///< by FlagId
    BitSet members;  ///< the story characters who are with the hero, by MemberId; not saved
    std::map<int, int> stageClearCount{{0, 1}};
    std::shared_ptr<StageState> currentStageState;      ///< the stage or map in play; may be null
    std::map<int, SuspendedStageData> suspendedStages;  ///< by stage id
    std::map<int, int> defeatEnemies;
    SpotInfoStatus spotInfoStatus;
    std::map<int, HitogataSelectHistory> hitogataSelectHistories;  ///< by HitogataSaveId
    std::vector<int> addLevelEachRank = std::vector(16, 0);        ///< by job rank
    BitSet evolutionAvailableFlag;                                 ///< not saved
    int clearRank = 0;                                             ///< 0 until the server has given one
    Millis lastBackup = 0;

    int getClearStageCount(int stageId) const;
    bool isClearedStage(int stageId) const { return getClearStageCount(stageId) > 0; }
    void addClearStageCount(int stageId);
    /// The highest main stage that is cleared, or 0.
    int getMaxClearStageId() const;
    bool isPlayingStage() const;
    bool isRidingShip() const;
    /// The factor on the gold in treasure boxes; it grows with the story.
    double goldCorrect() const;

    bool isClearedMission(const Mission& mission) const;
    void addClearedMission(const Mission& mission);
    /// By the missions' unique ids.
    const std::vector<int>& clearedMissions() const { return _clearedMissions; }
    int getDefeatEnemyCount(int enemyId) const;
    void addDefeatEnemyCount(int enemyId, int count = 1);

    /// With the stage's id; for the achievements.
    Signal<int> sigClearStage;

    // ---- Maps

    bool isTown = false;  ///< the place on the world map is a town
    int mapX = -1;        ///< the tile on the world map; -1 until one is stored
    int mapY = -1;
    PlayerPosition playerPosition;
    bool needFullSave = false;        ///< saving the position alone would lose something; not saved
    bool mapFooterMagicType = false;  ///< not saved

    /// Opened for good, or found in the stage in play.
    bool isOpenedTreasure(const std::string& eventFile, int treasureId) const;
    /// Opens a treasure for good and gives its content; false when it was open already.
    bool addTreasureItem(const std::string& eventFile, const Treasure& treasure);
    /// Gives one of the treasures that the stage in play has found. Crystals enter the history with the cause.
    bool addOpenedTreasure(const Treasure& treasure, const std::string& cause = {});
    void addOpenedTreasures(const std::string& cause = {});
    const OpenedTreasures& openedTreasures() const { return _openedTreasures; }

    MiniMapStatus& getMiniMapStatus(const std::string& eventFile) { return _miniMapData[eventFile]; }
    void setVisibleRoom(const MapEvent& map, int roomX, int roomY);

    // ---- Gold and crystals

    int money() const { return _money; }
    void setMoney(int money);
    /// Stops at the ends of the range where `setMoney(money() + change)` would wrap.
    void addMoney(int64_t change) { setMoney(saturateInt32(_money + change)); }

    int crystal() const { return _freeCrystal; }
    int freeCrystal() const { return _freeCrystal; }
    /// False, and no change, when the balance would fall below 0.
    bool addFreeCrystal(int change);
    /// False when there are too few. Throws for an amount that is not positive.
    bool useCrystal(int amount);

    /// Both with the new amount and the change.
    Signal<int, int> sigChangeMoney;
    Signal<int, int> sigChangeCrystal;
    /// Crystals from a treasure or a reward; for the crystal history.
    Signal<const HistoryGetCrystal&> sigGetCrystal;

    // ---- Soul rank and stamina

    int rank() const { return _rank; }
    int exp() const { return _exp; }
    /// Puts the player at the start of a rank with full stamina, and announces no rise.
    void setRank(int rank);
    /// True when the rank rose.
    bool addExp(int amount, const std::string& reason = {});

    int stamina() const { return _stamina; }
    int maxStamina() const { return _maxStamina; }
    /// Stops at the maximum. False, and no change, when it would fall below 0.
    bool addStamina(int change);
    /// Milliseconds until the stamina has come back that far.
    int getNeedStaminaTime(int target) const;
    /// From now on stamina comes back with the clock, also for the time that the game was closed.
    void addUpdateStaminaActor();

    /// The experience now, the amount added, the reason (may be empty), and whether the rank rose.
    Signal<int, int, const std::string&, bool> sigChangeExp;
    Signal<const RankupResult&> sigChangeRank;
    /// Both with the new amount and the change.
    Signal<int, int> sigChangeMaxStamina;
    Signal<int, int> sigChangeStamina;

    // ---- Items and treasure boxes. Item ids here are raw ids.

    int itemLimit = 70;
    std::vector<TreasureBoxItemPtr> treasureBoxItems;        ///< unopened
    std::vector<TreasureBoxPtr> memberWorkingTreasureBoxes;  ///< being unlocked, or unlocked
    Millis treasureBoxAdViewed = 0;
    DailyShop dailyShop;
    int currentCrystalBallId = 0;
    int unlockCrystalBall = 0;  ///< the highest ball ever held

    /// Null for an item that the player never had; a used-up stack stays at 0.
    ItemPtr getItem(int itemId) const;
    ItemPtr getOrCreateItem(int itemId);
    int getItemNum(int itemId) const;
    /// Gives the stack; or null, and no change, when the count would fall below 0. For a treasure box it adds and
    /// gives one box whatever the count, and throws for a negative one.
    ItemPtr addItem(int itemId, int change);

    /// The stacks that hold something, by item id; then the unopened boxes.
    ItemList getAllItems(bool includeBoxes = true) const;
    /// The stacks of one kind of record, such as ItemInfoSeed.
    template <class Kind>
    ItemList getItems() const {
        ItemList stacks = getAllItems(false);
        std::erase_if(stacks, [](const ItemPtr& stack) { return !dynamic_cast<const Kind*>(stack->itemInfo()); });
        return stacks;
    }
    ItemList getSkillBookItemsWithoutIndividualiy() const;

    /// The inventory slots in use.
    int hasItemNum() const;
    bool isOverItemLimit() const { return hasItemNum() >= itemLimit; }
    bool isEnableAddItemLimitByCrystal() const { return itemLimit <= MAX_ITEM_LIMIT - 20; }
    bool isEnableAddItemLimitByAdMovie() const { return itemLimit < MAX_ITEM_LIMIT; }

    void addTreasureBoxItem(TreasureBoxItemPtr box);
    /// False when that very box is not held.
    bool removeTreasureBoxItem(TreasureBoxItemPtr box);
    std::vector<TreasureBoxPtr> unlockingTreasureBoxes() const;
    std::vector<TreasureBoxPtr> unlockedTreasureBoxes() const;
    Millis nextTreasureBoxAdDate() const { return treasureBoxAdViewed + MILLIS_PER_HOUR; }
    bool isAvailableTreasureBoxAd() const;

    /// With the stack and its new count; not for boxes.
    Signal<const ItemPtr&, int> sigAddItem;

    // ---- Roster

    std::map<int, MemberPtr> allMembers;  ///< by member id
    int totalCreate = 0;                  ///< the last member id given
    int memberLimit = 30;
    std::vector<int> lockedMemberId;  ///< set aside by the story
    int memberSortOrderId = 0;
    MemberPtr townRude;  ///< may be null; TownHelper::townMember never is

    /// Gives a member without an id the next one. In the opening, the member also joins a party that has room.
    void addMember(MemberPtr member, bool skipJobZukan = false, bool skipParty = false);
    /// Its equipment returns to the inventory. A slot that names it counts as empty.
    void removeMember(MemberPtr member);
    /// The new member takes over the old one's id.
    void replaceMember(MemberPtr oldMember, MemberPtr newMember);
    /// Puts what the member wears in a slot back into the inventory, and gives that stack; null for an empty slot.
    ItemPtr removeEquipment(Member& member, const EquipmentSlot& slot);
    void removeAllEquipments(Member& member);

    MemberPtr getMember(int memberId) const;
    MemberList getAllMembersAsVector(const MemberList& excluded = {}, bool withoutLocked = false) const;
    int memberNum() const { return static_cast<int>(allMembers.size()); }
    bool isEnableAddMemberLimitByCrystal() const { return memberLimit <= MAX_MEMBER_LIMIT - 10; }
    bool isEnableAddMemberLimitByAdMovie() const { return memberLimit < MAX_MEMBER_LIMIT; }

    // ---- Party and supporters. A slot with an id of 0 or less is empty.

    std::array<int, MEMBER_PER_PARTY> partyMemberIds{};
    std::array<int, SUPPORTER_PER_PARTY> supportMemberIds{};
    int nextSupporterIndex = 0;
    int tacticsId;
    std::array<int, SUPPORTER_PER_PARTY> supporterTacticsIds{};

    /// How many slots the story has opened.
    int partyMemberLimit() const;
    MemberList partyMembers() const;
    /// One entry a slot.
    MemberList partyMembersIncludeNull() const;
    void setPartyMemberId(int memberId, int slot) { partyMemberIds.at(slot) = memberId; }
    /// Moves the party up over empty slots, and takes the first that is free, if any.
    void addPartyMember(const MemberPtr& member);

    bool enableSupporter() const;
    MemberList supporterMembers() const;
    MemberPtr getSupporter(int slot) const { return getMember(supportMemberIds.at(slot)); }
    /// Null empties the slot.
    void setSupporter(const MemberPtr& member, int slot);
    /// The member of the slot whose turn it is, or null; the turn moves on either way.
    MemberPtr getNextSupporter();

    const Tactics* tactics() const;
    const Tactics* getSupporterTactics(const Member& member) const;

    // ---- Picture book

    /// Makes the entry when it is missing.
    JobZukanItem& getZukanItem(const Job* job);
    /// Counts one more member of the job.
    JobZukanItem& addJobZukan(const Job* job);
    void viewJobZukan(const Job* job) { getZukanItem(job).isView = true; }
    std::vector<JobZukanItem> getAllZukanItem() const;

    // ---- Companion

    bool existsPiruke() const;
    bool existsYurube() const;

    int pirukeLevel() const { return _pirukeLevel; }
    void setPirukeLevel(int level) { _pirukeLevel = level; }
    bool isMaxPirukeLevel() const { return _pirukeLevel >= MAX_PIRUKE_LEVEL; }
    /// Toward the next level.
    int pirukeExp() const { return _pirukeExp; }
    /// Raises the level as far as the experience reaches.
    void setPirukeExp(int exp);
    static int getNeedPirukeExp(int level) { return PIRUKE_LEVEL_EXP_TABLE.at(level); }
    int pirukeSkillId() const { return _pirukeSkillId; }
    void setPirukeSkillId(int skillId) { _pirukeSkillId = skillId; }
    int pirukeSkillPoint() const { return _pirukeSkillPoint; }
    /// Never below 0.
    void setPirukeSkillPoint(int points);

    /// With the experience as it was set, and whether the level rose.
    Signal<int, bool> sigAddPirukeExp;
    Signal<int> sigPirukeSkillPoint;

    // ---- Settings and timers

    bool enableBgm = true;
    bool enableSe = true;
    bool enableFog = true;
    bool enableRandomName = false;
    bool enableFastVelquin = false;
    bool usingFastVelquin = true;  ///< the player's switch for fast diagnosis
    int battleSpeed = 0;           ///< an index into BATTLE_SPEED
    std::map<std::string, double> subStageListScrollPosition;
    LuckyEffects luckyEffects;
    VideoRewardInterval videoRewardInterval;

    /// Developers have a fifth speed.
    static std::span<const double> BATTLE_SPEED();
    double getBattleSpeedFactor() const;
    /// The next speed, round and round.
    void addBattleSpeed();

    double getSubStageListScrollPosition(const std::string& subStageType) const;
    void setSubStageListScrollPosition(const std::string& subStageType, double position);

    bool enalbeUseFastVelquin() const;
    bool isWorkingFastVelquin() const { return enalbeUseFastVelquin() && usingFastVelquin; }

private:
    /// The save file's fields in order, for reading and for writing.
    template <class Record, class Archive>
    static void transfer(Record& record, Archive field);

    void addRank(int ranks);
    void updateStamina();
    bool giveFoundTreasure(const std::string& eventFile, const Treasure& treasure, const std::string& cause);

    std::vector<int> _clearedMissions;
    OpenedTreasures _openedTreasures;
    std::map<std::string, MiniMapStatus> _miniMapData;
    std::map<int, ItemPtr> _items;
    std::map<int, JobZukanItem> _jobZukanItems;

    int _money = 0;
    int _freeCrystal = 0;
    int _reserved = 0;  ///< holds its place in the file, and is written back as it was read
    int _rank = 1;
    int _exp = 0;
    int _stamina = 20;
    int _maxStamina = 20;
    Millis _staminaTime = 0;  ///< gathered toward the next point
    Millis _lastStaminaTime = 0;

    int _pirukeLevel = 1;
    int _pirukeExp = 0;
    int _pirukeSkillId = 0;
    int _pirukeSkillPoint = 0;
};

}  // namespace game
