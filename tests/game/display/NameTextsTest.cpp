/*
 * Checks how names and messages become text on the screen: the choice of a font and the pool of
 * name fields, typing by character, names for large pictures, and the packing of text and bitmaps
 * into one atlas. Fields and missing characters are kept in static stores, so a field handed back
 * is seen by the next request for the same name.
 */
#include "game/display/packer/NativeTextFieldTexturePacker.h"
#include "game/display/packer/PackerUtil.h"
#include "game/display/packer/TexturePacker.h"
#include "game/display/text/BitmapFontChecker.h"
#include "game/display/text/MemberNameFieldManager.h"
#include "game/display/text/SequentialShowTextHelper.h"
#include "game/util/BigCharaHelper.h"
#include "support/screens/FittedScreenTest.h"

namespace game {

using NameTextsTest = FittedScreenTest;

TEST_F(NameTextsTest, ANameThatTheStandardFontLacksTakesTheSameSpaceInTheDeviceFont) {
    const auto standard = MemberNameFieldManager::getOrCreate("ゆうしゃ");
    // The standard font has no Hangul, so this name falls back to the font of the device at its
    // own size. Both fields must still measure 87 by 20, or a list of mixed names would lose its
    // columns.
    const auto device = MemberNameFieldManager::getOrCreate("용사");
    standard->setPosition(10, 10);
    device->setPosition(10, 10);

    EXPECT_EQ(standard->fontName(), "standard_font");
    EXPECT_EQ(standard->y(), 10);
    EXPECT_EQ(standard->bounds(), (Rectangle{10, 8, 87, 20}));
    EXPECT_EQ(device->fontSize(), 20);
    EXPECT_EQ(device->bounds(), (Rectangle{10, 10, 87, 20}));

    // The kana is in the font and is not noted; the missing character occurs twice but is kept
    // once.
    BitmapFontChecker::check("용と용");
    EXPECT_EQ(BitmapFontChecker::dump(), "용");
}

TEST_F(NameTextsTest, APooledFieldIsLentOnceAndInItsFirstShape) {
    const auto field = MemberNameFieldManager::getOrCreate("たろう");
    // Changes size, font and visibility before the field goes back, since a borrower may leave it
    // in any state. The pool has to undo all three before lending it again.
    field->setAutoSize(TextFieldAutoSize::HORIZONTAL);
    field->setFontSize(8);
    field->setVisible(false);
    MemberNameFieldManager::putPool(field);

    EXPECT_EQ(MemberNameFieldManager::getOrCreate("たろう"), field);
    EXPECT_TRUE(field->visible());
    EXPECT_EQ(field->width(), 87);
    EXPECT_EQ(field->fontSize(), 10);
    // The field is out on loan now, so the same name gets another one.
    EXPECT_NE(MemberNameFieldManager::getOrCreate("たろう"), field);
}

TEST_F(NameTextsTest, TypesOneCharacterAnUpdateAndGoesOnFromItsOwnCompletion) {
    const auto field = make<TextField>(200, 20, "old");
    const auto typer = make<SequentialShowTextHelper>(field, 0);
    Future<> second;
    // The second text is started inside the completion of the first. The typer must have finished
    // its own clean-up by then, or it would stop the text it has just been given.
    typer->startShowing("あい").then(&owner, [&] { second = typer->startShowing("うえお"); });
    // One character comes with each frame. The third frame already shows the second text, with no
    // empty frame between and without the old content of the field.
    for (const char* shown : {"あ", "あい", "あいう"}) {
        frame();
        EXPECT_EQ(field->text(), shown);
    }

    typer->showAll();
    advance(0.2);
    EXPECT_EQ(field->text(), "あいうえお");
    // The text is whole and the typer has left the stage, but the future is not completed by
    // showAll(), so code waiting on it does not go on.
    EXPECT_FALSE(second.isCompleted());
    EXPECT_EQ($o()->findActor<SequentialShowTextHelper>(), nullptr);
}

// A flag typed half would be a lone letter in a box for a moment, a family a face and then two.
TEST_F(NameTextsTest, TypesAnEmojiPictureWholeInTheTimeOfItsCharacters) {
    const auto field = make<TextField>(200, 20);
    const auto typer = make<SequentialShowTextHelper>(field, 0);
    typer->startShowing("あ🇯🇵👨\u200D👧い");
    std::vector<std::string> shown;
    // In UTF-16 units the text is 1 + 4 + 5 + 1 = 11 long, one update for each. A picture appears
    // whole, and its remaining units pass without a change, which is why only changes are noted.
    for (int update = 0; update < 11; ++update) {
        frame();
        if (shown.empty() || shown.back() != field->text()) shown.push_back(field->text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("あ", "あ🇯🇵", "あ🇯🇵👨\u200D👧", "あ🇯🇵👨\u200D👧い"));
}

TEST_F(NameTextsTest, GhostPicturesNameTheirJobs) {
    EXPECT_EQ(BigCharaHelper::getName(106, false), "勇者");
    EXPECT_EQ(BigCharaHelper::getName(119, true), "大工");
    EXPECT_EQ(BigCharaHelper::getName(128, false), "闇魔術師");
    // 106 and 128 have names when the second argument is false and none here, so the same number
    // must be asked for with the right kind.
    for (const int image : {106, 128, 129, 145, 9999}) EXPECT_EQ(BigCharaHelper::getName(image, true), std::nullopt);
    EXPECT_EQ(BigCharaHelper::getSelfImageIndex(), -1);
}

TEST_F(NameTextsTest, APackedTextsRegionTakesInOneBorder) {
    auto packer = NativeTextFieldTexturePacker::build(128, 64, 2, 2);
    EXPECT_TRUE(packer.add("hero", make<TextField>(60.7, 40, "勇", "_ゴシック", 28, 0xFFFFFF)));
    // A field that is refused gives false and no exception, and the count of textures stays at 1.
    EXPECT_FALSE(packer.add("member1", make<TextField>(60.7, 40)));
    const auto atlas = packer.pack();
    // At a scale of 2 this is 62 by 42 pixels: 60 by 40 of the field without its fraction, and 2
    // for the border. The blank bitmap of the same size below shows that text was really drawn.
    EXPECT_EQ(atlas->getRegion("hero"), (Rectangle{1, 1, 31, 21}));
    EXPECT_FALSE(atlas->getTexture("hero")->toBitmap() == Bitmap(62, 42));
    EXPECT_EQ(packer.textureNum(), 1);
}

TEST(TexturePacker, FillsTheFirstFreePlaceAndRefusesWhatDoesNotFit) {
    const Bitmap red(100, 50, 0xFFFF0000);
    auto packer = TexturePacker::build(240, 120, 2, 2);
    // In pixels b runs from 107 to 207, which leaves 33 of the 240 in the first row. That is too
    // little for a third red one, which goes below, but enough for the 20 of the last, which goes
    // back up.
    packer.add("a", red).add("b", red).add("below", red).add("gap", Bitmap(20, 20));
    // Unlike the text packer this one throws, and what was added before can still be packed.
    EXPECT_THROW(packer.add("tall", Bitmap(40, 116)), Error);

    const auto atlas = packer.pack();
    EXPECT_EQ(atlas->getRegion("a"), (Rectangle{1, 1, 50, 25}));
    EXPECT_EQ(atlas->getRegion("b"), (Rectangle{53.5, 1, 50, 25}));
    EXPECT_EQ(atlas->getRegion("below"), (Rectangle{1, 28, 50, 25}));
    EXPECT_EQ(atlas->getRegion("gap")->y, 1);
    EXPECT_TRUE(atlas->getTexture("b")->toBitmap() == red);
}

TEST(PackerUtil, PadsEdgesAndShrinksInSteps) {
    const Bitmap padded = PackerUtil::padBitmapBorder(Bitmap(2, 2, 0xFF00FF00), 2);
    // The 2 by 2 picture lies at 2 to 3 in both directions. Its edge is repeated straight outwards
    // to column 5, while the corner at 4, 4 stays clear.
    EXPECT_EQ(padded.pixel(5, 3), 0xFF00FF00u);
    EXPECT_EQ(padded.pixel(4, 4), 0u);

    // 64 * 0.125 is 8, so pixels 0 to 7 are filled and the rest of the 10 by 10 bitmap stays
    // clear.
    const Bitmap shrunk = PackerUtil::renderToBitmapData(Bitmap(64, 64, 0xFF00FF00), 10, 10, 0.125);
    EXPECT_EQ(shrunk.pixel(7, 7), 0xFF00FF00u);
    EXPECT_EQ(shrunk.pixel(8, 7), 0u);
}

}  // namespace game
