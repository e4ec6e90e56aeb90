#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/item/MakeResult.h"
#include "game/model/record/UserData.h"
#include "game/model/result/DisassembleResult.h"
#include "game/model/result/EvolutionResult.h"
#include "game/model/result/MemberResults.h"
#include "game/model/result/StrengthenResult.h"
#include "game/model/stage/InterruptStageResult.h"
#include "game/model/stage/StageClearResult.h"
#include "game/model/world/SpotStatus.h"
#include "orvel/async/Future.h"

namespace game {

class ItemInfoEquip;
class Stage;
struct Spot;

/// The operations on the player record. Each group below has a source file of its own in roster/, play/ or backup/.
///
/// An operation with a `test` twin refuses through its result's status, and otherwise changes the record and saves.
/// The twin is a dry run of the same routine, which changes nothing. Of several obstacles the last one is reported.
class UserDataService : public Owner {
public:
    static constexpr const char* SAVE_FILE = "userData";

    /// All but the first two are told to the player. Whatever was damaged was moved aside (keptSaves).
    enum class LoadResult {
        LOADED,
        NEW_GAME,     ///< there was no save
        UNREADABLE,   ///< a new game too: neither file could be read, or both are gone although a save got through
        FROM_BACKUP,  ///< the save was damaged or gone, and the backup was read
        NEWER,        ///< a save of a newer version of the game, which nothing read and nothing may touch
    };
    /// Reads a save file whole into the record and gives its version. Throws for a file that is damaged, of a
    /// version older than UserData::OLDEST_VERSION or newer than this game, or that goes on after the record.
    static int readSaveFile(ByteView bytes, UserData& record);

    /// The entries of a dry run that the player chose to keep; unset for all of them.
    using Kept = std::optional<GattaiSkillResults>;

    /// The creature that the current fusion or skill-book screen works on.
    MemberPtr currentMember;

    UserData& currentData() const { return UserData::current(); }

    // ---- Storage. What cannot be written is told to the player (FileIOUtil::saveOrTell) and leaves the previous save
    // to be found; the game goes on with the live record, which the next save that gets through writes whole.

    /// Once, after the master data: reads the save file, or else its backup, into the live record.
    LoadResult load();
    bool isLoaded() const { return _isLoaded; }
    /// The names that the load set the damaged files aside as, the save's first; or the save file of a newer game.
    const std::vector<std::string>& keptSaves() const { return _keptSaves; }
    /// Writes the whole record. A resumed map then starts from the map's own position.
    void save();
    /// On for a run that must leave the player's game as it found it.
    bool isSavingOff = false;
    /// Rewrites only the head of the save file.
    void savePlayerPosition(PlayerPosition position);

    // ---- Levels

    /// One result a level gained. At the level cap the experience is lost. Does not save.
    std::vector<LevelupResult> addExp(const MemberPtr& member, double exp);
    std::vector<LevelupResult> testAddExp(const MemberPtr& member, double exp);
    /// One level for happiness seeds. The dry run shows that level whatever its status.
    StrengthenResult levelupByItem(MemberPtr member);
    StrengthenResult testLevelupByItem(MemberPtr member);
    /// Raises the level cap for gold. Does not save.
    AddMaxLevelResult addMaxLevel(const MemberPtr& member, int levels);
    AddMaxLevelResult testAddMaxLevel(const MemberPtr& member, int levels);

    // ---- Strengthening. This dry run alone reports a success.

    StrengthenResult strengthen(MemberPtr base, MemberList materials, Kept skills = {}, Kept abilities = {});
    StrengthenResult testStrengthen(MemberPtr base, MemberList materials, Kept skills = {}, Kept abilities = {});
    /// The material's skills can pass to the base.
    bool enableLearnAtStrengthen(const Member& base, const Member& material) const;
    bool enableAddSkillExpAtStrenghten(const Member& base, const Skill* skill) const;

    // ---- Evolution and reincarnation. Without materials, every idle creature that fits the recipe counts as one.

    EvolutionResult evolve(const Evolution* recipe, MemberPtr base, std::optional<MemberList> materials = {},
                           Kept skills = {}, Kept abilities = {});
    EvolutionResult testEvolve(const Evolution* recipe, MemberPtr base, std::optional<MemberList> materials = {},
                               Kept skills = {}, Kept abilities = {});
    MemberList getMembersByJod(const Job* job, const MemberList& excluded = {}, bool skipFavourites = false) const;
    ReincarnateResult reincarnate(MemberPtr member);
    ReincarnateResult testReincarnate(MemberPtr member);

    // ---- Skill books and seeds, by raw item id

    /// For a skill that the member lacks, and for individualities. Throws for an item that is no book.
    SkillLearnResult learnSkill(int bookId, MemberPtr member);
    SkillLearnResult testLearnSkill(int bookId, MemberPtr member);
    /// A point of experience an item, for a skill that the member has.
    AddSkillExpResult addSkillExp(int bookOrSeedId, MemberPtr member, int count = 1);
    AddSkillExpResult testAddSkillExp(int bookOrSeedId, MemberPtr member, int count = 1);

    // ---- Dismantling and selling

    DisassembleResult disassembleByGold(MemberPtr member);
    DisassembleResult testDisassembleByGold(MemberPtr member);
    DisassembleResult disassembleByCrystal(MemberPtr member);
    DisassembleResult testDisassembleByCrystal(MemberPtr member);
    SellMemberResult sellMember(MemberList members);
    SellMemberResult testSellMember(MemberList members);

    // ---- Equipment and items. Only crafting saves.

    /// Gives the stack back. Throws for an item that is no equipment.
    ItemPtr equip(Member& member, ItemPtr stack, const EquipmentSlot& slot);
    /// Gives the stack that got the piece back; null for an empty slot.
    ItemPtr removeEquipment(Member& member, const EquipmentSlot& slot);
    void removeAllEquipments(Member& member);
    BattlerParameters getParametersWithEquipItem(Member& member, const EquipmentSlot& slot, const ItemInfoEquip& piece);
    /// Crafts `count` of the product, if there is one, and turns the global flag on, if it is above 0.
    MakeResult make(std::vector<Item> materials, int price, int flag, const ItemInfo* product = nullptr, int count = 1);
    MakeResult testMake(std::vector<Item> materials, int price, int flag, const ItemInfo* product = nullptr,
                        int count = 1);
    void discardItems(const ItemList& stacks);
    /// What the last crafting made, until a screen has shown it.
    ItemPtr lastMakeItem;

    // ---- Stages. Only the suspensions save.

    /// Null starts a visit to a town.
    void startStage(const Stage* stage);
    /// This and the suspensions throw unless a stage is in play.
    StageClearResult winStage();
    void loseStage(bool discardSuspended = true);
    /// The loot goes home and the stage resumes on the next floor. The stage stays in play, emptied of its loot, until
    /// the caller ends it with `loseStage(false)`; the result holds what was brought home.
    InterruptStageResult suspendStageByCrystal();
    InterruptStageResult testSuspendStageByCrystal();
    /// The caller has played the video.
    InterruptStageResult suspendStageByAdMovie();
    InterruptStageResult testSuspendStageByAdMovie();
    /// What both ways of suspending come down to.
    SuspendedStageData suspendStage();
    bool hasSuspendedStage(int stageId) const;
    std::optional<SuspendedStageData> getSuspendedStageData(int stageId) const;
    void discardSuspendedStage(int stageId);
    /// The party, not the supporters.
    void healAll();

    // ---- Spots of the world map

    /// A line for each treasure of gold or crystals, then one for each kind of item.
    std::vector<TreasureStatus> getTreasureBoxStatus(const Spot& spot) const;
    PirukeExpEventStatus getPirukeExpEventStatus(const Spot& spot) const;
    bool isViewedSpotInfo(const Spot& spot) const;
    /// Does not save.
    void setViewedSpotInfo(const Spot& spot);

    // ---- Lucky effects, reward videos and residents. Only `lucky` saves.

    bool luckyAvailable() const;
    /// Gives the effect that it granted, or LuckyEffects::NO_LUCKY.
    int lucky(bool saveAfterwards = true);
    void setInfinityExpire(int effect);
    /// With the effect and its expiry.
    Signal<int, Millis> sigLucky;
    /// These three take a VideoRewardInterval::TYPE.
    bool isVideoAvailable(int type) const;
    Millis getVideoAvailableDate(int type) const;
    void setNextVideoAvailable(int type);
    void addHitogataSelectHistory(int saveId, HitogataSelectHistory resident);
    std::optional<HitogataSelectHistory> getHitogataSelectHistory(int saveId) const;

    // ---- The copy on the server. A failure shows no message.

    /// Gives the hand-over code when one is asked for, and otherwise the empty text.
    Future<std::string> uploadUserData(bool withCode = false, std::string tag = {}, bool showToast = false);
    /// Replaces the record and the name history, and saves. A wrong code or a damaged download changes nothing.
    /// Deleting the code on the server finishes the hand-over, and what is needed to finish it is kept in a file.
    Future<> downloadUserData(std::string code, bool deleteOnServer = true);
    /// Right after `load`: finishes a hand-over that the end of a run cut short, saving the record again if need be.
    void finishHandOver();
    /// From now on every scene outside a stage tracks the access, and backs the record up once a day.
    void startTrackAndBackup();
    /// False when the record was handed over to another device, and has therefore been wiped here.
    Future<bool> trackAccess();
    /// Reports the finished game, and gives and saves the player's place among those who have finished.
    /// A time-out fails it, and a later reply is then ignored.
    Future<int> trackClear(std::optional<double> timeoutSeconds = {});
    /// Of the last tracking that the server answered in this run.
    std::optional<Millis> lastTrackDate;
    /// The record has been wiped; the screens go back to the title.
    Signal<> sigHandedOver;

private:
    bool _isLoaded = false;
    std::vector<std::string> _keptSaves;
};

UserDataService& $userData();

}  // namespace game
