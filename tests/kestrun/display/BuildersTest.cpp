/*
 * Tests the short builder calls that create, place, wire and colour display objects. A builder
 * collects settings in a chain and hands over the object at the end, through get, addTo or
 * toTextField, and the tests compare its measures with worked-out numbers. The later tests cover
 * helpers that cut gradients into quads and that darken a tree of objects and bring it back.
 */
#include "kestrun/display/button/ImageButton.h"
#include "kestrun/display/button/WobbixButtonBackground.h"
#include "kestrun/display/util/QuadUtil.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "kestrun/display/util/Tint.h"
#include "platform/controls/Button.h"
#include "platform/display/SlicedImage.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

using BuildersTest = KitTest;

TEST_F(BuildersTest, PlacesObjectsByTheirVisibleSize) {
    // The stage is 320 by 568, so the corner lies at (320 - 100) / 2 = 110 and (568 - 68) / 2 =
    // 250.
    EXPECT_EQ($(make<Quad>(100, 68)).centerX().centerY().get()->position(), (Point{110, 250}));
    // Centres within a width of 200 and then shifts by 5: 75 + 5.
    EXPECT_EQ($(make<Quad>(50, 10)).centerX(200, 5).get()->x(), 80);
    EXPECT_EQ($btn(Texture::fromColor(100, 20)).centerX().get()->x(), 110) << "the tap area does not count";
    // The object's centre lands at (50, 25), a quarter of the way into the 200 by 100 area, which
    // puts its corner at (20, 15).
    EXPECT_EQ($(make<Quad>(60, 20)).adjustRPos(0, 0, 200, 100).get()->position(), (Point{20, 15}));
    // The limit of 100.7 is cut to 100 and the proportions are kept, so the factor 0.5 also halves
    // the height.
    EXPECT_EQ($(make<Quad>(200, 50)).pos(3, 4).fit(100.7, 50).get()->bounds(), (Rectangle{3, 4, 100, 25}));
    EXPECT_EQ($(make<Quad>(10, 10)).scale(4).pivotCenter().get()->pivotX(), 20) << "scale included";
}

TEST_F(BuildersTest, AttachesListenersAndData) {
    int taps = 0;
    $(make<Button>("はじめる")).pos(10, 10).onTrigged(&owner, [&] { ++taps; }).addTo(scene());
    $btn(Texture::fromColor(40, 40))
        .pos(100, 100)
        .param("stars", 4)
        .onRButtonTouch(&owner,
                        [&](SdButton* button) {
                            // The cast must name the exact type stored by param, here int, or it
                            // throws. Its 4 and the single count of the first button make the 5
                            // below.
                            taps += std::any_cast<int>(std::any_cast<SdButton::Params>(button->data).at("stars"));
                        })
        .addTo(scene());

    phone().tap("はじめる");
    phone().tap({120, 120});
    EXPECT_EQ(taps, 5);
}

TEST_F(BuildersTest, MakesTextsOfWholeMeasures) {
    // Size, position and font size all lose their fractions, so 207.1 becomes 207 and 8.5 becomes
    // 8.
    const auto plain = $text(126, 207.1, 77).fontSize(8.5).pos(20.95, 13.025).toTextField();
    EXPECT_EQ(plain->text(), "126");
    EXPECT_EQ(plain->bounds(), (Rectangle{20, 13, 207, 77}));
    EXPECT_EQ(plain->format(), (TextFormat{"_等幅", 8, false, 0, HAlign::LEFT, VAlign::TOP}));
    EXPECT_TRUE(plain->touchable());

    const auto standard = $text_standard(1.5).fontName("").toTextField();
    EXPECT_EQ(standard->text(), "1.5");
    EXPECT_EQ(standard->format(), (TextFormat{"standard_font", 14, false, 0, HAlign::LEFT, VAlign::TOP}));
    EXPECT_FALSE(standard->touchable());
}

TEST_F(BuildersTest, CutsGradationsIntoBandsThatFillTheTotal) {
    using Areas = std::vector<Rectangle>;
    const auto areas = [](const std::vector<Ref<Quad>>& quads) {
        Areas result;
        for (const auto& quad : quads) result.push_back(quad->bounds());
        return result;
    };
    // Four colours make three bands. A third of 100 is rounded up to 34, and the last band takes
    // the 32 that remain, so no gap is left at the end.
    EXPECT_EQ(areas(QuadUtil::createMultipleHorizontalGradations(100, 10, {1, 2, 3, 4})),
              (Areas{{0, 0, 34, 10}, {34, 0, 34, 10}, {68, 0, 32, 10}}));
    // The weights 5 and 8 share a height cut to 21: 5/13 of it is rounded up to 9, and 12 remain.
    // The second band runs from colour 2 at its top to colour 3 at its bottom.
    const auto weighted = QuadUtil::createMultipleVerticalGradations(5, 21.9, {1, 2, 3}, 2, 2, {5, 8});
    EXPECT_EQ(areas(weighted), (Areas{{2, 2, 5, 9}, {2, 11, 5, 12}}));
    EXPECT_EQ(weighted[1]->vertexColor(1), 2u);
    EXPECT_EQ(weighted[1]->vertexColor(2), 3u);
    EXPECT_TRUE(QuadUtil::createMultipleVerticalGradations(5, 21, {}).empty());
}

TEST_F(BuildersTest, TintsPicturesAndTextsButNotPlainQuads) {
    const auto root = make<Sprite>();
    const auto quad = root->addChild(make<Quad>(1, 1));
    const auto image = $t(Texture::fromColor(9, 9)).color(0xFFCC80).addTo(root);
    const auto frame = root->addChild(make<Scale9Image>(Texture::fromColor(9, 9)));
    const auto text = $label("", 9, 9, 9).addTo(root->addChild(make<Sprite>()));

    // 0.6 of 255 is 153, or 0x99. Nested children are reached as well, as the text inside its own
    // sprite shows.
    multiplyColorAllChildren(root, 0.6);
    EXPECT_EQ(quad->color(), 0xFFFFFFu);
    EXPECT_EQ(frame->color(), 0x999999u);
    EXPECT_EQ(text->color(), 0x999999u);

    text->setColor(0x00FF00);
    devideColorAllChildren(root, 0.6);
    // Fractions are dropped both ways, so the way back is not exact: 0xCC goes 204, 122, 203 and
    // 0x80 goes 128, 76, 126.
    EXPECT_EQ(image->color(), 0xFFCB7Eu);
    // 255 / 0.6 is 425, more than a channel holds, so it has to be capped at 255.
    EXPECT_EQ(text->color(), 0x00FF00u) << "recoloured while it was dark, it must not spill into red";
}

}  // namespace kestrun
