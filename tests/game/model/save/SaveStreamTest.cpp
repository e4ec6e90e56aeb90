/*
 * Pins down the byte layout of saved data and how its readers meet bad input. DataWriter puts a
 * four-byte version first and DataReader checks it before handing out values. Bit sets and opened
 * treasures are compared through the same layout, while master rows are checked for how loosely
 * typed cells convert.
 */
#include <gmock/gmock.h>

#include "game/model/master/MasterRow.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/save/StringBitSetDictionay.h"

namespace game {

namespace {

// Drops the four version bytes so that expectations list the record alone. Both iterators must
// belong to one array, so getByteArray has to hand back the same one each time.
Bytes savedFormOf(const Serializable auto& record) {
    DataWriter writer;
    writer.writeItem(record);
    return {writer.getByteArray().begin() + 4, writer.getByteArray().end()};
}

TEST(SaveStream, IsBigEndianBehindItsVersion) {
    DataWriter writer;
    // Only the low byte is kept: 300 is 0x12C, so 0x2C is stored, and readBoolean takes that
    // nonzero byte as true.
    writer.writeByte(300);
    writer.writeShort(-2);
    writer.writeUTF("あ");
    writer.writeFloat(1.5);
    writer.writeDouble(-2);
    writer.writeByteArray({});
    // Strings carry a two-byte length counted in UTF-8 bytes, here 3 for one character, while byte
    // arrays carry a four-byte length.
    const Bytes expected{0, 0, 0,    0x3D, 0x2C, 0xFF, 0xFE, 0, 3, 0xE3, 0x81, 0x82, 0x3F, 0xC0,
                         0, 0, 0xC0, 0,    0,    0,    0,    0, 0, 0,    0,    0,    0,    0};
    EXPECT_EQ(writer.getByteArray(), expected);

    DataReader reader(expected);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_EQ(reader.readShort(), -2);
    EXPECT_EQ(reader.readUTF(), "あ");
    EXPECT_EQ(reader.readFloat(), 1.5);
    EXPECT_EQ(reader.readDouble(), -2);
    EXPECT_EQ(reader.readByteArray(), Bytes{});
    EXPECT_EQ(reader.bytesAvailable(), 0);
}

TEST(SaveStream, RefusesWhatItCannotHold) {
    // The writer stamps version 61 (0x3D), so 62 is a layout the reader does not know.
    EXPECT_THAT([] { DataReader(Bytes{0, 0, 0, 62}); }, testing::ThrowsMessage<FormatError>("invalid schemeVersion"));
    EXPECT_THROW(DataReader(Bytes{0, 0, 0}), FormatError);
    // The length claims far more than the single byte that follows, and must be refused.
    EXPECT_THROW(DataReader(Bytes{0, 0, 0, 61, 0x7F, 0xFF, 0xFF, 0xFF, 1}).readVectorInt(), FormatError);
    EXPECT_THROW(DataReader(Bytes{0, 0, 0, 61, 0xFF, 0xFF, 0xFF, 0xFF, 1}).readByteArray(), FormatError);
    // The length of 1 cuts a three-byte character after its first byte, so the text is not valid
    // UTF-8.
    EXPECT_THROW(DataReader(Bytes{0, 0, 0, 61, 0, 1, 0xE3}).readUTF(), FormatError);
    // A two-byte length ends at 65535.
    EXPECT_THROW(DataWriter().writeUTF(std::string(65536, 'a')), ArgumentError);
}

TEST(BitSet, GrowsEvenWhenItIsOnlyRead) {
    BitSet flags;
    // The return value is the bit's previous state, hence false and then true. Bit 9 is bit 1 of
    // the second byte, saved as 0, 2.
    EXPECT_FALSE(flags.set(9));
    EXPECT_TRUE(flags.set(9));
    EXPECT_EQ(savedFormOf(flags), (Bytes{0, 0, 0, 2, 0, 2}));

    EXPECT_FALSE(flags.get(100));
    EXPECT_FALSE(flags.get(-1));
    EXPECT_FALSE(flags.get(std::numeric_limits<int>::max()));
    // Reading bit 100 grew the array to 100 / 8 + 1 = 13 bytes, whereas the negative and the huge
    // index left it alone.
    EXPECT_EQ(flags.data().size(), 13);

    flags.compact();
    EXPECT_EQ(BitSet::fromBase64(flags.toBase64()).data(), (Bytes{0, 2}));
    EXPECT_TRUE(flags.set(9, false));
    EXPECT_FALSE(flags.get(9));
}

TEST(OpenedTreasures, OpensEachOnceAndLookingCreatesNothing) {
    OpenedTreasures opened;
    EXPECT_FALSE(opened.isOpened("b", 1));
    EXPECT_TRUE(opened.setOpened("a", 1));
    EXPECT_FALSE(opened.setOpened("a", 1));
    // One entry only, because asking about "b" stored nothing: the count, the key with its length,
    // then a one-byte bit set where bit 1 gives 2.
    EXPECT_EQ(savedFormOf(opened), (Bytes{0, 0, 0, 1, 0, 1, 'a', 0, 0, 0, 1, 2}));
}

TEST(MasterRow, TellsAbsentEmptyAndZeroApart) {
    const MasterRow row{{"empty", ""}, {"zero", 0}, {"real", -2.9}, {"digits", " 12 "}, {"word", "0x"}, {"t:burn", 50}};
    const auto intOver100 = [&](const char* column) {
        // Staying at 100 shows that the column was absent, since an empty cell overwrites the
        // field with 0.
        int field = 100;
        row.read(column, field);
        return field;
    };
    EXPECT_EQ(intOver100("absent"), 100);
    EXPECT_EQ(intOver100("empty"), 0);
    EXPECT_EQ(intOver100("real"), -2);
    EXPECT_EQ(intOver100("digits"), 12);
    EXPECT_EQ(intOver100("word"), 0);

    EXPECT_TRUE(row["empty"].isBlank());
    EXPECT_FALSE(row["zero"].isBlank());
    EXPECT_FALSE(row["zero"].toBool());
    // Text that is no number reads as 0 for an int but still counts as true.
    EXPECT_TRUE(row["word"].toBool());
    EXPECT_EQ(row["zero"].toText(), "0");
    EXPECT_THAT(row.withPrefix("t:").cells(), testing::ElementsAre(testing::Key("burn")));
}

}  // namespace

}  // namespace game
