/*
 * Checks the small widgets one by one: tabs, gauge, toasts and the busy overlay, then places them
 * together for screenshots. Tests touch the simulated phone at fixed coordinates, so the positions
 * given to the widgets and the points tapped have to be changed together. Where a tap should be
 * blocked or let through, a return button on a second scene serves as the probe: if it is reached,
 * the number of scenes drops from 2 to 1.
 */
#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/display/Toast.h"
#include "kestrun/display/button/ExSpriteButton.h"
#include "kestrun/display/button/ImageButton.h"
#include "kestrun/display/meter/QuadBatchMeter.h"
#include "kestrun/display/tab/TabButtonGroup.h"
#include "kestrun/display/util/QuadUtil.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "kestrun/wobbix/display/IconView.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "kestrun/wobbix/display/WobbixUi.h"
#include "platform/display/SlicedImage.h"
#include "support/orvel/KitTest.h"

namespace kestrun {
namespace {

class GreenGauge : public QuadBatchMeter {
public:
    using QuadBatchMeter::QuadBatchMeter;

protected:
    // The quad is 100 wide, so a gauge at its natural width reads directly as a percentage.
    void initView() override { addQuad(QuadUtil::createVerticalGradation(100, 8, 0x9CF08C, 0x1F7D56)); }
};

void drawPlate(Sprite* sprite, const std::string& label) {
    $(make<Scale9Image>(Atlas_kestrun::orange_button_bg0000())).size(96, 32).addTo(sprite);
    $label(label, 96, 32, 14).center().middle().addTo(sprite);
}

}  // namespace

class WidgetsTest : public KitTest {
protected:
    void addTabs(TabButtonGroup& group) {
        // exchange hands out the current x and then moves it on, which puts the tabs at 10, 112
        // and 214. Each plate is 96 wide, leaving gaps of 6. The label doubles as the name that
        // activeTabs reports.
        for (double x = 10; const char* label : {"どうぐ", "まほう", "そうび"}) {
            const auto tab = make<TabButton>();
            drawPlate(tab, label);
            group.addTabButton($(tab).name(label).pos(std::exchange(x, x + 102), 40).addTo(scene()));
        }
    }
    static std::string activeTabs(const TabButtonGroup& group) {
        std::string names;
        for (const auto& tab : group.buttons())
            if (tab->isActive) names += tab->name();
        return names;
    }
};

TEST_F(WidgetsTest, AGroupKeepsOneTabActive) {
    TabButtonGroup group;
    addTabs(group);
    std::vector<std::string> changes;
    // Attached before the first changeActive, yet the list later holds one entry: a change made
    // from code at that point does not reach the listener, a tap does. A null tab means that none
    // is active any more.
    group.sigChange.add(&owner, [&](TabButton* tab) { changes.push_back(tab ? activeTabs(group) : "none"); });
    group.changeActive(group.buttons()[0]);

    // The plates span y 40 to 72, so this tap lies 9 above them and the one at 81 lies 9 below; a
    // tab also accepts touches slightly outside its picture. The repeated tap on the active tab
    // changes nothing.
    phone().tap({160, 31});
    phone().tap({160, 31});
    EXPECT_THAT(changes, testing::ElementsAre("どうぐまほう")) << "the former tab is still active for the listener";
    EXPECT_EQ(activeTabs(group), "まほう");
    phone().tap({50, 81});
    EXPECT_EQ(activeTabs(group), "どうぐ");

    // With the flag set, a tap on the active tab switches it off and leaves the group without one.
    group.enableDeactiveByTouch = true;
    group.changeActive(group.buttons()[2]);
    phone().tap({260, 50});
    EXPECT_EQ(changes.back(), "none");
    EXPECT_EQ(activeTabs(group), "");
}

TEST_F(WidgetsTest, AGaugeShowsAWholeShareOfItsWidth) {
    // With 0 as the first argument the full width stays that of the quad, so 150 of 200 gives 75.
    const auto gauge = $(make<GreenGauge>(0, 200, 150)).addTo(scene());
    EXPECT_FALSE(gauge->touchable());
    EXPECT_DOUBLE_EQ(gauge->width(), 75);

    // A maximum of -1 keeps the one before: 250 is capped at 200, while 50 is measured against the
    // 100 set one case earlier. The share is cut, not rounded: 29 of 100 comes to 28.999... in
    // floating point and gives 28. A maximum of 0 gives an empty gauge instead of a division by
    // zero.
    const double cases[][3] = {{250, -1, 100}, {-5, -1, 0}, {29, 100, 28}, {50, -1, 50}, {7, 0, 0}, {0, 100, 0}};
    for (const auto& [current, max, width] : cases) {
        gauge->refresh(current, max);
        EXPECT_DOUBLE_EQ(gauge->width(), width) << current << " of " << max;
    }

    const auto filled = gauge->refreshWithAnimation(80, 1);
    advance(0.5);
    EXPECT_NEAR(gauge->width(), 40, 1e-6);
    advance(0.5);
    EXPECT_TRUE(filled.isCompleted());
}

TEST_F(WidgetsTest, ToastsLeaveAfterTheirOwnTimeOrOldestFirst) {
    Toast::show("いち", 3);
    advance(1);
    Toast::show("に", 3, 300);
    Toast::show("さん", 3, 200);
    // The clock is now at 3.1, past the 3 seconds of the first toast, while the other two would
    // stay until 4. hide then takes the older of those.
    advance(2.1);
    EXPECT_FALSE(phone().shows("いち"));
    Toast::hide();
    EXPECT_FALSE(phone().shows("に"));
    EXPECT_TRUE(phone().shows("さん"));
}

TEST_F(WidgetsTest, AToastLetsATapThroughToWhatLiesUnderIt) {
    pushEmptyScene();
    scene()->addChild(WobbixUi::createReturnButton());
    const Point returnButton{40, 400};
    Toast::show("経験値+100", 3, returnButton.y - Toast::HEIGHT / 2);
    phone().tap(returnButton);
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_TRUE(phone().shows("経験値+100"));
}

TEST_F(WidgetsTest, TheBusyOverlayBlocksTouchesAndTheBackKeyUntilTheLastHide) {
    pushEmptyScene();
    scene()->addChild(WobbixUi::createReturnButton());
    const Point returnButton{40, 400};
    // A hide without a show must not be counted. If it were, the two shows and one hide below
    // would balance out and the overlay would vanish too early.
    LoadingIcon::hide();
    LoadingIcon::show();
    LoadingIcon::show();
    LoadingIcon::hide();

    phone().tap(returnButton);
    phone().back();
    advance(0.5);
    EXPECT_EQ(scenes()->sceneNum(), 2);
    const auto* spinner = $o()->findActor<IconView>();
    const double angle = spinner->rotation();
    advance(0.22);
    EXPECT_NE(spinner->rotation(), angle);

    LoadingIcon::hide();
    phone().tap(returnButton);
    EXPECT_EQ(scenes()->sceneNum(), 1);
}

TEST_F(WidgetsTest, AllOfThemFitOnOneScreen) {
    scene()->addChild(WobbixUi::createWobbixBg(320, 568));
    TabButtonGroup group;
    addTabs(group);
    group.changeActive(group.buttons()[1]);
    for (int column = 0; column < 3; ++column) {
        const auto button = $(make<ExSpriteButton>()).pos(10 + 102 * column, 110).addTo(scene());
        drawPlate(button->upSprite(), "けってい");
        button->setIsEnable(column != 2);
    }
    $(WobbixUi::createWobbixButton("キャンセル", 16)).pos(10, 170).addTo(scene());
    // A dark frame 2 units wider than the 200 by 8 gauge on every side, hence the gauge's origin
    // at 10, 230.
    $(make<Quad>(204, 12, 0x14122A)).pos(8, 228).addTo(scene());
    $(make<GreenGauge>(200, 100, 70)).pos(10, 230).addTo(scene());
    TextFieldBuilder::buildWithLargeFont("レベルアップ!", 300, 40).pos(10, 320).addTo(scene());
    scene()->addChild(WobbixUi::createReturnButtonWithoutFunc());
    Toast::show("データをバックアップしました", 3);
    // Pressed and not released, so the screenshot catches the middle button in its held state.
    press({160, 120});
    phone().wait(0.2);
    EXPECT_TRUE(phone().shows("データをバックアップしました"));
    shot("kit_widgets");
    LoadingIcon::show();
    shot("kit_busy");
}

}  // namespace kestrun
