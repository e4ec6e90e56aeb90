/*
 * Checks digests, Base64, zlib, zip, XML and typed objects, by known values, by round trips and by
 * damaged input. The decoders take the name of what they read, and bad data has to come out as a
 * FormatError that carries this name or the reason, which throwsFormatErrorWith matches.
 * Decompression can also be given a limit on the bytes it may produce.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/io/Base64.h"
#include "platform/io/Digest.h"
#include "platform/io/ObjectCodec.h"
#include "platform/io/Xml.h"
#include "platform/io/Zip.h"
#include "platform/io/Zlib.h"

namespace platform {
namespace {

auto throwsFormatErrorWith(const char* text) {
    return testing::ThrowsMessage<FormatError>(testing::HasSubstr(text));
}

TEST(Digest, GivesThePublishedValues) {
    EXPECT_EQ(toHex(sha256(asBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(toHex(md5(asBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, HandlesEveryPaddingAndRefusesOtherText) {
    // Lengths of zero to three bytes cover each remainder: one byte needs two padding signs, two
    // need one, three need none.
    for (const auto [plain, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), text);
        EXPECT_EQ(decodeBase64(text, "map"), toBytes(plain));
    }
    // White space is skipped, and the padding at the end may be left out: "YmE" counts as "YmE=",
    // which is "ba".
    EXPECT_EQ(decodeBase64("\n  Zm9v\r\n YmE\n", "map"), toBytes("fooba"));
    // One character alone has six bits, too few for a byte; nothing may follow the padding; and
    // the star isn't in the alphabet.
    for (const char* bad : {"Z", "Zg=v", "Zm9*"}) {
        EXPECT_THAT([&] { decodeBase64(bad, "map"); }, throwsFormatErrorWith("map")) << bad;
    }
}

TEST(Zlib, RefusesCutAndOversizedData) {
    const Bytes plain(100'000, 7);
    const Bytes packed = zlibCompress(plain);
    EXPECT_EQ(zlibUncompress(packed, "layer"), plain);
    EXPECT_THAT([&] { zlibUncompress(ByteView(packed).first(40), "layer"); }, throwsFormatErrorWith("layer"));
    // One byte less than the data holds is enough to be refused.
    EXPECT_THAT([&] { zlibUncompress(packed, "layer", 99'999); }, throwsFormatErrorWith("too many"));
}

TEST(Zip, KeepsItsEntriesAndCannotInflateWithoutBound) {
    ZipArchive archive;
    archive.add("炎/a.json", Bytes(600'000, 'a'));
    archive.add("b.png", Bytes(600'000, 'b'));
    archive.add("empty", {});
    const Bytes packed = archive.encode();

    EXPECT_EQ(ZipArchive::decode(packed, "fire.zip").entries(), archive.entries());
    EXPECT_THAT([&] { ZipArchive::decode(packed, "fire.zip").read("c"); }, throwsFormatErrorWith("fire.zip"));
    // Each of the two large entries stays below the limit by itself, but together they make
    // 1,200,000 bytes: the limit holds for the archive as a whole.
    EXPECT_THAT([&] { ZipArchive::decode(packed, "fire.zip", 1'000'000); }, throwsFormatErrorWith("too many"));
}

TEST(Zip, IsWrittenAlikeAtAnyTimeAndNamedWhenDamaged) {
    ZipArchive archive;
    archive.add("a", toBytes("some text to be damaged"));
    Bytes packed = archive.encode();
    // A zip entry's header has the time at offset 10 and the date at 12, two bytes each with the
    // low one first. The high byte of the time has the hour above three bits of the minutes, so
    // noon is 96; that of the date has the years since 1980 above one bit of the month, so 2000 is
    // 40. A fixed stamp keeps equal archives equal in bytes.
    constexpr std::size_t TIME_AND_DATE = 10;
    EXPECT_THAT(ByteView(packed).subspan(TIME_AND_DATE, 4)[1], 12 << 3);
    EXPECT_THAT(ByteView(packed).subspan(TIME_AND_DATE, 4)[3], (2000 - 1980) << 1);

    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THAT([&] { ZipArchive::decode(ByteView(packed).first(size), "x.zip"); }, throwsFormatErrorWith("x.zip"));
    }
    packed[40] ^= 1;
    EXPECT_THAT([&] { ZipArchive::decode(packed, "x.zip"); }, throwsFormatErrorWith("x.zip"));
}

TEST(Xml, NamesTheFileAndTheLine) {
    EXPECT_EQ(parseXml("<map width='3'/>", "a.tmx").child("map").attribute("width").as_int(), 3);
    EXPECT_THAT([] { parseXml("<map>\n<layer>\n</map>", "a.tmx"); }, throwsFormatErrorWith("a.tmx:3"));
}

TEST(Xml, RefusesADocumentThatIsNotOneElement) {
    // The second text is the place that the error must name; an empty one marks a document that is
    // accepted. A declaration, comments and line breaks may stand around the one element.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<?xml version=\"1.0\"?>\n<map/>\n<!-- end -->\n", ""},
        {"<map>\n</map>kE9\n", "a.tmx:2"},
        {"<map/>\n<map/>", "a.tmx:2"},
        {"<map/><![CDATA[x]]>", "a.tmx:1"},
        {"x\n<map/>", "a.tmx:1"},
        {"<TextureAtlas>\n</TextureAtlaS>", "a.tmx:2"},
        {"", "a.tmx:1"},
        {" <!-- nothing --> ", "a.tmx:1"},
    };
    // Both are views of string literals, so data() below ends with a null character.
    for (const auto& [text, place] : cases) {
        if (place.empty())
            EXPECT_EQ(std::string(parseXml(text, "a.tmx").document_element().name()), "map");
        else
            EXPECT_THAT([&] { parseXml(text, "a.tmx"); }, throwsFormatErrorWith(place.data())) << text;
    }
}

TEST(ObjectCodec, ValuesStandBetweenOtherFieldsAndNoticeDamage) {
    const Json setting = typedObject("Setting", {{"name", "勇者"}, {"on", true}});
    Bytes bytes = encodeObject(setting);
    // The 42 is a star and plays the next field: takeObject has to move rest past the object and
    // no further.
    bytes.push_back(42);
    ByteView rest = bytes;
    const Json read = takeObject(rest, "file");

    EXPECT_EQ(typedFields(read, "Setting", "file")["name"], "勇者");
    EXPECT_EQ(asText(rest), "*");
    EXPECT_THROW(typedFields(read, "Other", "file"), FormatError);
    EXPECT_THROW(typedFields(Json(3), "Setting", "file"), FormatError);
    // The bound leaves out the star, which the fresh encoding in changed doesn't have.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        Bytes changed = encodeObject(setting);
        changed[i] ^= 0x10;
        EXPECT_THAT([&] { decodeObject(changed, "file"); }, throwsFormatErrorWith("file")) << "byte " << i;
    }
}

}  // namespace
}  // namespace platform
