/*
 * Covers the views that lie outside the drawn scene, an input box and a web view, together with
 * the helpers that read a text as a number and estimate its height. The input box has to follow
 * the scene it belongs to: it hides under a dialog or another scene and goes when it is removed.
 */
#include "kestrun/display/dialog/Dialogs.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/native/XStageText.h"
#include "kestrun/native/XStageWebView.h"
#include "kestrun/native/XStaticStageText.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

using NativeViewsTest = KitTest;

TEST_F(NativeViewsTest, AnInputBoxTakesTypingWhileItsSceneIsActive) {
    const auto input = $(make<XStageText>("ゆうしゃ", 14, 210, 35)).pos(68, 70).addTo(scene());
    int changes = 0;
    input->sigChangeText.add(&owner, [&] { ++changes; });
    input->setMultiline(false);
    input->refreshStageText();
    // In pixels, at two per unit: 68, 70 becomes 136, 140 and 210 by 35 becomes 420 by 70. An
    // inset of 12 on each side then gives 148, 152, 396, 46.
    EXPECT_EQ(input->stageText()->viewPort(), (Rectangle{148, 152, 396, 46}));
    EXPECT_EQ(input->stageText()->fontSize(), 28);

    phone().type("たろう");
    EXPECT_EQ(input->text(), "たろう");
    EXPECT_GT(changes, 0);

    Dialogs::alert("", "");
    advance(0.3);
    EXPECT_FALSE(input->stageText()->visible());
    phone().tap("O K");
    EXPECT_TRUE(input->stageText()->visible());

    pushEmptyScene();
    EXPECT_FALSE(phone().shows("たろう"));
    scenes()->popScene();
    advance(0.1);
    // After the return the box shows the text it was built with, not the typed one.
    EXPECT_TRUE(phone().shows("ゆうしゃ"));

    input->removeFromParent(true);
    EXPECT_FALSE(phone().shows("ゆうしゃ"));
}

TEST_F(NativeViewsTest, ReadsItsTextAsANumber) {
    const auto textOf = [](const char* text) {
        return $(make<XStaticStageText>(text, 14, 100, 30)).align(HAlign::RIGHT).color(0xFFFFFF).get();
    };
    // Blanks around the number are ignored, an empty text counts as 0, and fractions are cut
    // toward zero, so -3.9 gives -3 and not -4.
    const std::pair<const char*, int> cases[] = {{"", 0}, {" 12 ", 12}, {"-3.9", -3}, {"0x1F", 31}, {"1e3", 1000}};
    for (const auto& [text, number] : cases) EXPECT_EQ(textOf(text)->textAsInt(), number);
    for (const char* text : {"12a", "nan", "十"}) EXPECT_THROW(textOf(text)->textAsNumber(), Error);
}

TEST_F(NativeViewsTest, EstimatesTheHeightOfAText) {
    // Seven characters of size 14 fit into 100, so each run of ten takes two rows; with the blank
    // line that makes five rows of 19. In a width of 10 not even one character fits, which gives
    // 0.
    EXPECT_EQ(StageTextHelper::calcHeight("あいうえおかきくけこ\n\nさしすせそたちつてと", 100, 14), 95);
    EXPECT_EQ(StageTextHelper::calcHeight("あ", 10, 14), 0);
}

TEST_F(NativeViewsTest, AWebViewShowsItsIconUntilALoadHasEnded) {
    const auto view = make<XStageWebView>(Rectangle{0, 0, 640, 400});
    const auto icon = make<Quad>(10, 10);
    view->setConnectioningIcon(icon, 160, 300);

    view->loadString("<p>あそびかた</p>");
    EXPECT_FALSE(icon->isOnStage());
    advance(0.1);
    EXPECT_TRUE(phone().shows("あそびかた"));

    // Unlike loadString, loadURL puts the icon up at once, and it goes when the load ends.
    view->loadURL("ftp://example.org/");
    EXPECT_TRUE(icon->isOnStage());
    advance(0.1);
    EXPECT_FALSE(icon->isOnStage());

    view->remove();
    view->remove();
    EXPECT_FALSE(view->isOnStage());
}

}  // namespace kestrun
