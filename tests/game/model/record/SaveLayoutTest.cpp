/*
 * Pins down the byte layout of the save from both sides. HandWrittenSave spells out the bytes for
 * a given version, readWhole feeds them through DataReader into a UserData, and the tests compare
 * the fields and, for the current version, the bytes written back. Further tests load records
 * filled by the game's own code, saves naming items that the master data lack, and saves that are
 * cut short or altered. The fixture's record matters throughout, because readWhole starts from a
 * copy of it.
 */
#include "game/model/event/MapEventUtil.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "platform/core/Log.h"
#include "support/rules/FilledRecord.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

/// A save of any version, spelt out byte by byte apart from the game's writer, with a different value in every field.
class HandWrittenSave {
public:
    // The sections are appended in the order in which they lie in the save. A field has no name or
    // tag there, so one value added, dropped or moved shifts everything behind it.
    explicit HandWrittenSave(int version, Bytes member = {}) : _version(version), _member(std::move(member)) {
        ints({version});
        position();
        inventory();
        roster();
        stageInPlay();
        numbers();
        settingsAndProgress();
    }

    Bytes bytes;

private:
    // True if the save is of the given version or a later one, which is how a field added in that
    // version is switched on.
    bool from(int version) const { return _version >= version; }
    void raw(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void octets(const Bytes& values) { raw(values); }
    void ints(std::initializer_list<int64_t> values) {
        for (const int64_t value : values) {
            // Writes the low 32 bits, highest byte first: 131075 becomes 00 02 00 03, and -1
            // becomes four bytes of FF.
            for (const int shift : {24, 16, 8, 0}) bytes.push_back(value >> shift & 0xFF);
        }
    }
    void reals(std::initializer_list<double> values) {
        // A double is stored as its 64 bits, upper half first. The second value needs no mask, as
        // ints keeps only its lower 32 bits.
        for (const double value : values) ints({std::bit_cast<int64_t>(value) >> 32, std::bit_cast<int64_t>(value)});
    }
    void text(std::string_view value) {
        // The length takes two bytes and counts bytes, not characters: たろう is 9 in UTF-8. The
        // upper byte is fixed at 0, so a text here may have at most 255 bytes.
        octets({0, static_cast<uint8_t>(value.size())});
        raw(asBytes(value));
    }
    void block(const Bytes& content) {
        // Unlike a text, a block carries a length of four bytes.
        ints({std::ssize(content)});
        raw(content);
    }

    void position() {
        if (from(58)) octets({1}), ints({11, 12, 2});
        if (from(59)) ints({3});
        if (!from(60)) return;
        // From version 60 on there are always 20 slots of four bytes. The first is given a value
        // of its own; 65537000 is 03 E8 03 E8, the filler that a new game has in all of them.
        ints({131075});
        for (int slot = 1; slot < 20; ++slot) ints({65537000});
    }

    void inventory() {
        text("たろう"), block({1, 2}), ints({41}), ints({3, 12, -1, 0});
        // Later fields were put between older ones, so the version numbers do not rise down the
        // page; the order of the lines is the order in the save.
        if (from(25)) ints({5, 0, 12, 0, 0, 0}), ints({4});
        if (from(36)) ints({1, 9});
        if (from(22)) ints({90});
        ints({1, 1'020'014, 6});
        // This number exists in versions 26 to 28 alone, and a reader must step over it there and
        // nowhere else.
        if (from(26) && !from(29)) ints({777});
        if (from(30)) ints({1, 5000, 2});
        // Version 31 holds a single member id for the box, and from version 32 on a count comes
        // before the ids. Both forms must load as a list with the one member 12.
        if (from(31)) ints({1, 5000, 3}), from(32) ? ints({1, 12}) : ints({12}), reals({1e12, 2e12});
        if (!from(23)) return;
        reals({3e12}), ints({1, -1, 160});
        if (from(54)) ints({2});
        octets({1}), ints({55});
    }

    void roster() {
        // The count is 1 or 0, depending on whether the caller gave a member. Its bytes come from
        // the game's writer and follow the id without a length of their own.
        ints({!_member.empty()});
        if (!_member.empty()) text("12"), raw(_member);
        if (from(41)) octets({0});
        ints({2, 0, 1, 1, 7});
    }

    // The numbers of the run go up from 21 to 27: gold, crystal, turns, damage, the count of
    // defeated enemies with id 2, escapes and continues. Two neighbours read in the wrong order
    // therefore show up as wrong values.
    void stageInPlay() {
        octets({1}), ints({1}), text("a.event"), block({5});
        if (from(39)) ints({1}), text("b.event"), block({9, 9});
        if (from(61)) block({2});
        ints({3, 21, 22}), ints({2, 18, 4, 5000, 2});
        if (from(40)) ints({1}), text("a.event"), ints({1, 6, 1, 2}), text(""), ints({0, 1, 30, 0});
        // Before version 38 the flag is 1 and the map event follows as a block of JSON. Later
        // versions have a 0 here and nothing behind it.
        octets({!from(38)});
        if (!from(38)) block(toBytes(R"({"fileName": "old.event"})"));
        ints({23, 24}), octets({1, 0}), ints({1, 2, 25});
        if (from(35)) ints({26});
        ints({27});
    }

    void numbers() {
        ints({1000, 55, 987654, 5, 99}), reals({30000, 4e12}), ints({17, 28, 14}), ints({2, 0, 8});
        ints({1, 1, 3}), octets({1, 0});
        if (from(37)) octets({1});
        ints({1, 32});
        // Versions 45 to 52 list the viewed spots by number and later ones by file name. A number
        // alone does not mark a.event as viewed after loading.
        if (from(45)) ints({1}), from(53) ? text("a.event") : ints({4});
        ints({1, 2});
        if (from(44)) ints({3, 6});
        octets({1, 0, 0}), ints({7, 31, 9, 33});
    }

    void settingsAndProgress() {
        if (from(50)) octets({1});
        ints({4, 413}), ints({1, 33, 2, 1});
        ints({1}), text("a.event"), ints({1, 131075});
        if (from(20)) ints({1}), text("c.event"), block({8});
        if (from(21)) reals({1, 2, 3, 4, 5});
        if (from(42)) reals({6, 7, 8});
        if (from(27)) ints({2}), ints({5, 1, 2, 3, 4, 5});
        if (from(43)) ints({1, 7}), text("もんばん"), text("SENSHI"), ints({12});
        if (from(48)) ints({1}), text("fire_cave"), reals({40.5});
        if (from(52)) ints({1, 2, 64});
        if (from(55)) octets({0, 1, 0});
        if (from(56)) ints({321});
        if (from(57)) reals({5e12});
    }

    int _version;
    Bytes _member;
};

class SaveLayoutTest : public RulesTest {
protected:
    static UserData readWhole(const Bytes& bytes) {
        DataReader reader(bytes);
        // The copy supplies the values for fields that an older save lacks, so what the test puts
        // into record() beforehand shows through.
        UserData loaded = record();
        loaded.fromDataReader(reader);
        // Bytes left over mean that a field was skipped, even if everything read before it looked
        // right.
        EXPECT_EQ(reader.bytesAvailable(), 0);
        return loaded;
    }
};

TEST_F(SaveLayoutTest, EveryFieldIsReadFromItsPlaceAndWrittenBackToIt) {
    const MemberPtr member = Member::create("はなこ", JobHolder::SENSHI, 3);
    member->memberId = 12;
    DataWriter memberWriter;
    memberWriter.writeItem(*member);
    const Bytes saved =
        HandWrittenSave(61, {memberWriter.getByteArray().begin() + 4, memberWriter.getByteArray().end()}).bytes;

    UserData r = readWhole(saved);
    EXPECT_EQ(r.toByteArray(), saved);

    // Neighbours of one type, which a round trip would not notice to be swapped.
    using std::vector;
    const PlayerPosition& at = r.playerPosition;
    EXPECT_EQ((vector{at.x, at.y, at.direction, at.fromDirection}), (vector{11, 12, 2, 3}));
    EXPECT_EQ((vector{r.memberLimit, r.nextSupporterIndex, r.itemLimit, r.money(), r.crystal(), r.rank(), r.exp(),
                      r.stamina(), r.maxStamina(), r.totalCreate}),
              (vector{41, 4, 90, 1000, 55, 5, 99, 17, 28, 14}));
    EXPECT_EQ(
        (vector{r.currentCrystalBallId, r.unlockCrystalBall, r.battleSpeed, r.memberSortOrderId, r.pirukeLevel(),
                r.pirukeExp(), r.pirukeSkillId(), r.pirukeSkillPoint(), r.mapX, r.mapY, r.tacticsId, r.clearRank}),
        (vector{1, 2, 3, 6, 7, 31, 9, 33, 4, 413, 2, 321}));
    EXPECT_EQ(
        (vector{r.enableRandomName, r.enableFastVelquin, r.usingFastVelquin, r.enableBgm, r.enableSe, r.enableFog}),
        (vector{true, false, false, false, true, false}));
    const StageState& run = *r.currentStageState;
    EXPECT_EQ((vector{run.stage->id, run.gold, run.crystal, run.totalTurn, run.totalDamage, run.getDefeatEnemyCount(2),
                      run.escapeCount, run.continueCount}),
              (vector{3, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_TRUE(run.useMagic && !run.useHeal);
    // The save has 17 stamina and 30,000 milliseconds already gathered. At 180,000 a point,
    // reaching 18 takes another 150,000.
    EXPECT_EQ(r.getNeedStaminaTime(18), 150'000);
    EXPECT_EQ(r.luckyEffects.gattaiExpExpire(), 2);
    EXPECT_EQ(r.suspendedStages.at(33).count, 2);
    EXPECT_EQ(r.partyMembers().at(0)->displayName, "はなこ");
    EXPECT_EQ(r.dailyShop.products.at(0)->productName, "妖精");
    EXPECT_EQ(r.getItem(1'020'014)->name(), "ヘルバーニング＋1の書");
}

TEST_F(SaveLayoutTest, EveryOlderVersionLoadsAndWhatItLacksKeepsItsValue) {
    record().videoRewardInterval.setNextAvailable(0);
    for (int version = 10; version <= 60; ++version) {
        SCOPED_TRACE(version);
        const UserData r = readWhole(HandWrittenSave(version).bytes);
        EXPECT_EQ(r.money(), 1000);
        EXPECT_EQ(r.mapY, 413);
        EXPECT_EQ(r.itemLimit, version >= 22 ? 90 : 70);
        // Before version 41 the loaded record keeps the very pointer it was copied with; from then
        // on the 0 byte in the roster section clears it.
        EXPECT_EQ(r.townRude, version >= 41 ? nullptr : record().townRude);
        EXPECT_EQ(r.videoRewardInterval.getAvailable(0), version >= 42 ? 6 : 0);
        EXPECT_EQ(r.spotInfoStatus.isViewed("a.event"), version >= 53);
        EXPECT_EQ(r.playerPosition.fromDirection, version >= 59 ? 3 : -1);
        EXPECT_EQ(r.currentStageState->continueCount, 27);
        EXPECT_EQ(r.currentStageState->mapEvent && r.currentStageState->mapEvent->fileName == "old.event",
                  version < 38);
        if (version >= 31) EXPECT_EQ(r.memberWorkingTreasureBoxes.at(0)->memberIds, std::vector{12});
    }
}

TEST_F(SaveLayoutTest, ANewGameBeginsWithAnEmptyPositionOfFixedSize) {
    // After version 61 come a 0 for the absent position, three zero numbers and -1 for the
    // direction it was entered from.
    Bytes expected{0, 0, 0, 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int slot = 0; slot < 20; ++slot) expected.insert(expected.end(), {3, 0xE8, 3, 0xE8});
    // An empty name of length 0, then a block of length 1 that holds a single 1.
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 1, 1});
    Bytes saved = UserData().toByteArray();
    // Only the head of the save is compared, so the rest is cut off.
    saved.resize(expected.size());
    EXPECT_EQ(saved, expected);
}

TEST_F(SaveLayoutTest, APlayedRecordSurvivesARoundTrip) {
    fillRecord(3);
    const Bytes saved = record().toByteArray();
    // Without this reset the loaded copy would start out with the filled values, and a field that
    // is never read would go unnoticed.
    record() = UserData();

    const UserData loaded = readWhole(saved);
    EXPECT_EQ(loaded.toByteArray(), saved);
    EXPECT_EQ(loaded.currentStageState->mapEvent->fileName, "stage1_3_b2f.event");
    EXPECT_EQ(loaded.currentStageState->loadMapEventFromArchive("stage1_3.event")->fileName, "stage1_3.event");
}

TEST_F(SaveLayoutTest, WhatTheMasterDataNoLongerHaveIsLeftOut) {
    fillRecord(2);
    ItemInfo retired;
    retired.setId(99);
    record().dailyShop.products[0]->nativeProduct = &retired;
    record().treasureBoxItems[0]->setItemInfoId(5099);
    record().addItem(99, 1);

    const LogCapture log;
    // The record now names three things without master data: a product, a box and a stack. Loading
    // leaves each of them out instead of failing, and the log tells of item 99.
    const UserData loaded = readWhole(record().toByteArray());
    ASSERT_EQ(loaded.dailyShop.products.size(), 1);
    EXPECT_EQ(loaded.dailyShop.products[0]->index, -2);
    EXPECT_THAT(loaded.treasureBoxItems, testing::IsEmpty());
    EXPECT_THAT(loaded.getAllItems(), testing::Not(testing::Contains(loaded.getItem(99))));
    EXPECT_TRUE(log.contains("item 99"));
}

TEST_F(SaveLayoutTest, ACutSaveIsRefusedAndAChangedByteLoadsOrChangesNothing) {
    fillRecord(2);
    const Bytes saved = record().toByteArray();
    const LogCapture log;
    const auto loads = [&](ByteView bytes) {
        UserData target;
        try {
            DataReader reader(bytes);
            target.fromDataReader(reader);
            // Only a FormatError counts as a refusal; another exception leaves the lambda and
            // fails the test.
            return true;
        } catch (const FormatError&) {
            // A refused save must leave the target as it was, although many fields may have been
            // read before the error.
            EXPECT_TRUE(target.heroName.empty() && target.allMembers.empty());
            return false;
        }
    };
    for (size_t position = 0; position < saved.size(); ++position) {
        // The first position bytes form the cut save, from none at all up to one byte short of the
        // whole.
        ASSERT_FALSE(loads(ByteView(saved).first(position))) << position;
        Bytes changed = saved;
        // Flips all eight bits at odd positions and the lower seven at even ones, so a zero
        // becomes FF or 7F: as the top byte of a length, a negative or a very large number.
        changed[position] ^= position % 2 ? 0xFF : 0x7F;
        // The answer is not checked, since a changed byte may still make a valid save; the checks
        // are those inside the lambda.
        loads(changed);
    }
}

}  // namespace

}  // namespace game
