/*
 * Drives RuzavuUi on a simulated phone, first through a whole talk and then through its balloon
 * alone. The first test goes from appear() to talk(), whose future ends with the tap on the last
 * page, and on to disappear(), after which the stage must be empty. The second loads the guide by
 * hand and compares the balloon's place with the pixels of its picture.
 */
#include "game/ui/guide/RuzavuUi.h"
#include "support/screens/GameScreenTest.h"

namespace game {

using GuideTest = GameScreenTest;

TEST_F(GuideTest, TypesEachPageWaitsForItsTapAndLeavesNothingBehind) {
    $t(Atlas_menu::bg0000()).y(-44).addTo($o()->bottomLayer());
    const auto guide = make<RuzavuUi>(scene());
    finish(guide->appear());
    const auto talk = guide->talk({"生命の玉に名前をふきこむと、\nヒトガタが生まれます。", "やってみましょう。"});
    const TextField& balloon = *guide->fukidashi->tfExplain;
    ASSERT_TRUE(phone().waitUntil([&] { return balloon.text() == "生"; }, 1));
    // Four more frames bring two more characters, from 生 to 生命の, so the balloon types slower than
    // one character a frame.
    advance(4 * Runtime::FRAME_SECONDS);
    EXPECT_EQ(balloon.text(), "生命の");

    phone().tap(Point{160, 300});  // Too early to count.
    phone().wait(1.5);
    shot("guide");
    EXPECT_TRUE(phone().shows("生まれます。"));
    phone().tap(Point{160, 300});
    phone().wait(0.6);
    EXPECT_EQ(balloon.text(), "やってみましょう。");
    EXPECT_FALSE(talk.isCompleted());
    phone().tap(Point{160, 300});
    finish(talk);

    finish(guide->disappear());
    EXPECT_EQ(scene()->numChildren() + $o()->topLayer()->numChildren(), 0);
    EXPECT_FALSE(Atlas_ruzavu_room::assets());
}

TEST_F(GuideTest, TheBalloonBeginsWithItsTopEdgeAtTheTopOfTheTallestScreen) {
    const auto guide = make<RuzavuUi>(scene());
    finish(guide->load());
    finish(guide->showFukidashi(true));
    const DisplayObject& frame = *guide->fukidashi->getChildAt(0);
    EXPECT_EQ(frame.globalBounds().top(), 0);

    // Its top edge lies wholly in the top region, above the rows that are stretched down to its foot, which are alike.
    const TexturePtr texture = Atlas_ruzavu_room::baloon_tail0000();
    const Bitmap picture = texture->toBitmap();
    const int middle = picture.width() / 2;
    // Takes y in display units and turns it into a pixel row by the texture's scale, so the loop
    // below steps by 1 / scale, one pixel at a time.
    const auto row = [&](double y) { return picture.pixel(middle, static_cast<int>(y * texture->scale())); };
    EXPECT_EQ(row(3), row(14.5));
    bool isEdged = false;
    for (double y = 0; y < 3; y += 1 / texture->scale()) isEdged = isEdged || row(y) != row(3);
    EXPECT_TRUE(isEdged);
    guide->dispose();
}

}  // namespace game
