/*
 * Turns the record into bytes and back through one list of fields, transfer, which serves both
 * directions. The archive passed to it, a FieldReader or a FieldWriter, picks the stream call from
 * each field's type. Reading passes over fields newer than the stream's version, while writing
 * puts out every field. fromDataReader works on a copy, so that a failure halfway leaves the
 * record alone.
 */
#include "game/model/master/MasterRow.h"
#include "game/model/member/Member.h"
#include "game/model/record/RestrictionPause.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/StageState.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// The lowest int, so the check in FieldReader passes whatever version the stream states.
constexpr int EVERY_VERSION = std::numeric_limits<int>::min();

// These records carry their own key, so their maps are saved without one.
int ownKeyOf(const ItemPtr& stack) {
    return stack->getRawItemInfoId();
}
int ownKeyOf(const JobZukanItem& entry) {
    return entry.jobId;
}
int ownKeyOf(const SuspendedStageData& suspended) {
    return suspended.stageId;
}

// Decides the file format for reader and writer alike: giving another record type an ownKeyOf
// takes the keys of its maps out of the file.
template <class Record>
concept SelfKeyed = requires(const Record& record) { ownKeyOf(record); };

class FieldReader {
public:
    explicit FieldReader(DataReader& reader) : _reader(reader) {}

    void operator()(auto& field, int sinceVersion = EVERY_VERSION) {
        // A field that is too new takes nothing from the stream and keeps the value it had, so the
        // next field starts at the right place.
        if (_reader.version() >= sinceVersion) read(field);
    }

private:
    void read(bool& field) { field = _reader.readBoolean(); }
    void read(int& field) { field = _reader.readInt(); }
    void read(Millis& field) { field = _reader.readTime(); }
    void read(std::string& field) { field = _reader.readUTF(); }
    void read(Serializable auto& field) { _reader.readItem(field); }

    template <class Record>
    void read(std::shared_ptr<Record>& field) {
        field = _reader.readItemOrNull<Record>();
    }
    template <class Element>
    void read(std::vector<Element>& field) {
        field = _reader.readItems<Element>();
    }
    template <size_t SLOTS>
    void read(std::array<int, SLOTS>& field) {
        std::vector<int> saved = _reader.readVectorInt();
        // The saved length may differ from the array's. Three saved ids in five slots are followed
        // by two zeros, and in the party arrays 0 is an empty slot; surplus ids are dropped.
        saved.resize(SLOTS);
        std::ranges::copy(saved, field.begin());
    }
    template <class Key, class Value>
    void read(std::map<Key, Value>& field) {
        if constexpr (SelfKeyed<Value>) {
            field.clear();
            // The key is taken from each record, and of two records with the same key the later
            // one stays.
            for (const Value& record : _reader.readItems<Value>()) field[ownKeyOf(record)] = record;
        } else {
            field = _reader.readMap<Key, Value>();
        }
    }
    // The roster's keys are saved as text.
    void read(std::map<int, MemberPtr>& roster) {
        roster.clear();
        for (const auto& [key, member] : _reader.readMap<std::string, MemberPtr>()) {
            // The id comes from the map key, and is set before the member is filed under it.
            member->memberId = MasterCell(key).toInt();
            member->refreshParameters();
            roster[member->memberId] = member;
        }
    }

    DataReader& _reader;
};

class FieldWriter {
public:
    explicit FieldWriter(DataWriter& writer) : _writer(writer) {}

    // Takes the version number only to match FieldReader's call, and ignores it: a file is written
    // whole, in the newest layout.
    void operator()(const auto& field, int /*sinceVersion*/ = EVERY_VERSION) { write(field); }

private:
    void write(bool field) { _writer.writeBoolean(field); }
    void write(int field) { _writer.writeInt(field); }
    void write(Millis field) { _writer.writeTime(field); }
    // A string is a range too; this overload wins over the one for ranges because it is not a
    // template.
    void write(const std::string& field) { _writer.writeUTF(field); }
    void write(const Serializable auto& field) { _writer.writeItem(field); }
    void write(const std::ranges::range auto& field) { _writer.writeItems(field); }

    template <class Record>
    void write(const std::shared_ptr<Record>& field) {
        _writer.writeItemOrNull(field);
    }
    template <SelfKeyed Record>
    void write(const std::map<int, Record>& field) {
        _writer.writeItems(std::views::values(field));
    }
    void write(const std::map<int, MemberPtr>& roster) {
        // The count, then a text key and a member for each entry, is the shape that FieldReader
        // takes back as a map with string keys.
        _writer.writeCount(roster.size());
        for (const auto& [memberId, member] : roster) {
            _writer.writeUTF(std::to_string(memberId));
            _writer.writeItem(*member);
        }
    }

    DataWriter& _writer;
};

// Nothing can be done with a box whose kind the master data lack.
void dropUnknownBoxes(UserData& record) {
    // The boxes leave the record itself, so the next write no longer has them. Item stacks of
    // unknown kinds are not touched here.
    const size_t dropped =
        std::erase_if(record.treasureBoxItems, [](const auto& box) { return !box->info(); }) +
        std::erase_if(record.memberWorkingTreasureBoxes, [](const auto& box) { return !box->itemInfo(); });
    if (dropped > 0) Log::warning("{} treasure boxes of unknown kinds are left out of the save", dropped);
}

}  // namespace

// A new field goes last, with a new DataWriter::SCHEMA_VERSION as its number.
template <class Record, class Archive>
void UserData::transfer(Record& record, Archive field) {
    // The numbers need not rise down the list. A stream of version 40 passes over this field and
    // begins with heroName, reads supportMemberIds (25), and passes over townRude (41).
    field(record.playerPosition, 58);
    field(record.heroName);
    field(record.gflags);
    field(record.memberLimit);
    field(record.partyMemberIds);
    field(record.supportMemberIds, 25);
    field(record.nextSupporterIndex, 25);
    field(record.lockedMemberId, 36);
    field(record.itemLimit, 22);
    field(record._items);
    field(record.treasureBoxItems, 30);
    field(record.memberWorkingTreasureBoxes, 31);
    field(record.treasureBoxAdViewed, 31);
    field(record.dailyShop, 23);
    field(record.allMembers);
    field(record.townRude, 41);
    field(record.stageClearCount);
    field(record.currentStageState);
    field(record._money);
    field(record._freeCrystal);
    field(record._reserved);
    field(record._rank);
    field(record._exp);
    // Saved together with the time of the last step, so that updateStamina can carry on from there
    // and count the time in between.
    field(record._staminaTime);
    field(record._lastStaminaTime);
    field(record._stamina);
    field(record._maxStamina);
    field(record.totalCreate);
    field(record.addLevelEachRank);
    field(record._jobZukanItems);
    field(record._clearedMissions);
    field(record.spotInfoStatus, 45);
    field(record.currentCrystalBallId);
    field(record.unlockCrystalBall);
    field(record.battleSpeed, 44);
    field(record.memberSortOrderId, 44);
    field(record.enableRandomName);
    field(record.enableFastVelquin);
    field(record.usingFastVelquin);
    field(record._pirukeLevel);
    field(record._pirukeExp);
    field(record._pirukeSkillId);
    field(record._pirukeSkillPoint);
    field(record.isTown, 50);
    field(record.mapX);
    field(record.mapY);
    field(record.suspendedStages);
    field(record._miniMapData);
    field(record._openedTreasures, 20);
    field(record.luckyEffects, 21);
    field(record.videoRewardInterval, 42);
    field(record.tacticsId, 27);
    field(record.supporterTacticsIds, 27);
    field(record.hitogataSelectHistories, 43);
    field(record.subStageListScrollPosition, 48);
    field(record.defeatEnemies, 52);
    field(record.enableBgm, 55);
    field(record.enableSe, 55);
    field(record.enableFog, 55);
    field(record.clearRank, 56);
    field(record.lastBackup, 57);
}

void UserData::read(DataReader& reader) {
    // Comes before any change, so a refused version leaves even this record as it was.
    if (reader.version() < OLDEST_VERSION)
        throw FormatError(fmt::format("schema version {} is older than any save", reader.version()));
    const RestrictionPause pause;
    videoRewardInterval.reset();  // also when the file is too old to have one
    // The archive is passed by value but holds a reference, so the caller's reader moves on with
    // each field.
    transfer(*this, FieldReader(reader));
    // Has to follow the transfer, which replaces both lists of boxes.
    dropUnknownBoxes(*this);
}

void UserData::write(DataWriter& writer) const {
    // Record becomes const UserData here, which is why transfer is a static template and not a
    // plain method.
    transfer(*this, FieldWriter(writer));
}

UserData& UserData::fromDataReader(DataReader& reader) {
    // The draft shares items, members and the stage with this record through pointers. Reading
    // puts new pointers in the draft and does not write through the old ones, so this record keeps
    // its own if read throws.
    UserData draft = *this;
    draft.read(reader);
    // Sends no sigReplace, even when this is the live record; replace is the method that announces
    // the change.
    return *this = std::move(draft);
}

Bytes UserData::toByteArray() const {
    DataWriter writer;
    write(writer);
    return std::move(writer).getByteArray();
}

}  // namespace game
