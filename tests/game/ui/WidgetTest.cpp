/*
 * Puts the game's small widgets on a bare scene and checks their looks, touch areas, signals and
 * figures, then the helpers that make icons, figures and name images. Two tests fill the screen
 * and end in look(), where the fixture's check of the texts does most of the work. The others
 * press, move and release at exact points, or change the record and read the widget back. The last
 * tests cover the shared holders of names and of the home music.
 */
#include "game/assets/HomeAssets.h"
#include "game/display/CharaImageHelper.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/ui/IconCreator.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/widget/Blinking.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/ui/widget/CheckBox.h"
#include "game/ui/widget/Fukidashi.h"
#include "game/ui/widget/Grid.h"
#include "game/ui/widget/HasCrystalDisplay.h"
#include "game/ui/widget/Labels.h"
#include "game/ui/widget/ToggleButton.h"
#include "game/view/ui/Gauges.h"
#include "game/view/ui/Headers.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class WidgetTest : public GameScreenTest {
protected:
    WidgetTest() { $t(Atlas_menu::bg0000()).y(-44).color(0x666666).addTo($o()->bottomLayer()); }

    // Takes the arguments by value and moves them into the constructor, then returns the widget,
    // so that a caller can go on to set a text or add an icon.
    template <class T, class... Args>
    static Ref<T> put(double x, double y, Args... args) {
        return $(make<T>(std::move(args)...)).pos(x, y).addTo(scene());
    }

    // The bar is made for a maximum of 100 with 70 reached, and lands on the scene's origin until
    // seat() takes it into the frame.
    template <class Frame, class Bar>
    static void putGauge(double x, double y) {
        const auto frame = put<Frame>(x, y);
        frame->seat(put<Bar>(0, 0, 100, 70));
    }

    /// The fixture fails on a text that is cut off or lacks a glyph.
    static void look(const std::string& name) {
        phone().wait(1);
        shot(name);
    }
};

TEST_F(WidgetTest, EveryButtonAndHeaderHasRoomForItsTexts) {
    put<ChoiceMemberHeaderView>(0, -44);
    put<ChoiceStrengthenMaterialsHeaderView>(0, 0);
    put<ReturnButtonFix>(10, 48);
    put<ReturnButtonShort>(10, 86);
    put<ShortOkButton>(165, 86);
    put<MiniButtonCancel2>(10, 126);
    put<SmallTextButton>(130, 130, "あきらめる");
    put<DetailInfoSmallButton>(210, 126);
    put<ZukanButton>(276, 122)->tfMax->setText("168");
    put<PrevButton>(10, 166);
    put<NextButton>(70, 166);
    put<MapFooterItemButton>(140, 170);
    put<MapFooterEtcButton>(220, 170);
    put<Badge>(280, 164, 12);
    put<HintListButton>(20, 208)->tfLabel->setText("強いヒトガタを作るには？");
    put<HintCaption>(13, 248);
    put<CaptionBar>(13, 276, "日替わりセール");
    put<ReturnButtonShortFix2>(0, 290);
    put<TextButton>(170, 299, ButtonFace::YELLOW, "100で増やす", 130, 32)
        ->addIcon(Atlas_component_new::icon_crystal0000());
    put<ToggleButton>(20, 345, true);
    put<ToggleButton>(90, 345, false);
    put<CheckBox>(170, 348, true);
    put<CheckBox>(210, 348, false);
    // This widget takes its place through its constructor, so it is added directly and not through
    // put(), which would set a position over it.
    scene()->addChild(make<BobbingFinger>(260, 345));
    put<BlinkText>(0, 390, "タッチしてください");
    put<ReturnButtonFooter>(0, 439);
    look("widgets-buttons");
}

TEST_F(WidgetTest, EveryGaugeLabelAndBalloonHasRoomForItsTexts) {
    record().addFreeCrystal(1250);
    put<HasCrystalDisplay>(0, -38)->alignRight(314);
    putGauge<HeaderGuageBg, GuageStamina>(10, 0);
    putGauge<HeaderGuageBg, GuageRankExp>(160, 0);
    putGauge<HpMpGuageBg, NWGuageHp>(10, 20);
    putGauge<HpMpGuageBg3, NWLongGuageSp>(80, 20);
    putGauge<MemberExpGuageBg, GuageMemberExp>(170, 16);
    putGauge<HighClassJobGuageBg, GuageHighClassJob>(10, 46);
    put<Grid>(240, 50, 2, 3, 20, 20, 0xFFFFFF);

    const auto list = put<FramedWindow>(15, 100, 290, 170, "手に入れたもの")->addScrollList(26);
    // The first row starts at 8 and each addRow() moves nextY on by its height: 8 + 4 * 24 + 2 *
    // 38 = 180. That is the content height in the scroll check at the end, of which 140 is
    // visible, leaving 40 to scroll.
    list->nextY = 8;
    list->addRow(make<ItemTextField>(Item::create(CrystalBall::getItemId(1), 3)), 24, 9);
    list->addRow(make<JobTextField>(addMember("ポチ", JobHolder::SENSHI), 3), 24, 9);
    list->addRow(make<MoneyTextField>(1200, false), 24, 9);
    list->addRow(make<MoneyTextField>(50, true), 24, 9);
    for (const char* label : {"つづき", "そのつづき"})
        list->addRow(make<TextButtonES>(ButtonFace::GRAY, label, 260, 32), 38);
    put<Fukidashi>(20, 290, 160, 30, "おなかがすいたなあ");
    put<FukidashiLeft>(40, 345, 200, 30, "端末の文字で話す", 12, 0xFFFFFF, true);
    look("widgets-labels");

    EXPECT_TRUE(phone().shows("戦士 3人"));
    EXPECT_EQ(list->maxVerticalScrollPosition(), 180 - 140);
}

TEST_F(WidgetTest, ButtonsTakeTouchesOnTheirFacesAndTouchAreasOnly) {
    struct Case {
        Ref<SpriteButton> button;
        Point hit;
        Point miss;
    };
    // Points are in the button's own coordinates. The negative x of the third row shows a touch
    // area that reaches left of the button's origin: -14 is still inside and -16 is not.
    const Case cases[] = {
        {make<ReturnButton>(), {60, 35}, {50, 14}},
        {make<DetailInfoSmallButton>(), {12, 10}, {8, 10}},
        {make<MaxLevelUpButton>(), {-14, 34}, {-16, 10}},
        {make<NextButton>(), {6, 5}, {2, 2}},
    };
    for (const auto& [button, hit, miss] : cases) {
        EXPECT_TRUE(button->hitTest(hit)) << button->className();
        EXPECT_FALSE(button->hitTest(miss)) << button->className();
    }
}

TEST_F(WidgetTest, AGaugeShowsWholeUnitsOfItsBar) {
    // The maximum comes first, then the value. The full bar is 66 wide, and 99 of 100 gives 65.34,
    // which is cut down to 65.
    const auto gauge = make<GuageMemberExp>(100, 99);
    EXPECT_DOUBLE_EQ(gauge->width(), 65);
    // A value above the maximum stops at the full width.
    gauge->refresh(250);
    EXPECT_DOUBLE_EQ(gauge->width(), 66);
    // A maximum of 0 gives an empty bar and not a division by zero.
    gauge->refresh(5, 0);
    EXPECT_DOUBLE_EQ(gauge->width(), 0);
}

TEST_F(WidgetTest, AToggleIgnoresTapsWhileItSlides) {
    std::vector<bool> changes;
    const auto toggle = put<ToggleButton>(100, 100, false);
    toggle->sigChangeValue.add(&owner, [&](bool value) { changes.push_back(value); });
    const Point middle = toggle->globalBounds().center();
    for (int taps = 0; taps < 2; ++taps) {
        press(middle);
        release(middle);
        // Far shorter than the slide, so the second tap falls in the middle of it.
        advance(0.05);
    }
    // The value has not changed yet while the knob slides. The single true in the list below rules
    // out that the second tap turned it back, and shows that setValue() sends no signal.
    EXPECT_FALSE(toggle->value());
    advance(0.5);
    toggle->setValue(false);
    EXPECT_EQ(changes, std::vector{true});
}

TEST_F(WidgetTest, ACheckBoxTellsATapFromScrolling) {
    const auto box = put<CheckBox>(100, 100);
    // Starting ten above the centre, a finger that moves down 14 ends only 4 below it, so the
    // distance decides and not the edge of the box.
    const Point start = box->globalBounds().center() - Point{0, 10};
    const auto isCheckedAfter = [&](double furthest, double end) {
        // Clears the box without a tap, so that one case does not toggle the result of the one
        // before.
        box->simpleCheckOff();
        press(start);
        moveTo(start + Point{0, furthest});
        release(start + Point{0, end});
        return box->checked();
    };
    // Two limits apply: the finger must stay under 20 from its start throughout and be under 15
    // when it lifts. The second case breaks only the limit at the end, the third only the one on
    // the way, although it returns to its start.
    EXPECT_TRUE(isCheckedAfter(19, 14));
    EXPECT_FALSE(isCheckedAfter(15, 15));
    EXPECT_FALSE(isCheckedAfter(20, 0));
}

TEST_F(WidgetTest, TheCrystalDisplayFollowsTheBalanceUntilItIsDisposedOf) {
    const auto display = put<HasCrystalDisplay>(0, 0);
    display->alignRight(314);
    // Adds the difference, so the balance is exactly 12000 whatever the record began with.
    record().addFreeCrystal(12000 - record().crystal());
    EXPECT_EQ(display->tfCrystal->text(), "12000");
    // The right edge holds after the text has changed, so the alignment is applied again with a
    // new balance and not just once.
    EXPECT_DOUBLE_EQ(display->bounds().right(), 314);
    // Disposing has to remove the listener: the text stays at 12000 while the balance goes to
    // 12001.
    display->dispose();
    record().addFreeCrystal(1);
    EXPECT_EQ(display->tfCrystal->text(), "12000");
}

TEST_F(WidgetTest, IconRowsLeaveNoHolesAndItemsAlwaysHaveAnIcon) {
    SkillMagic cure;
    cure.behaviorType = BehaviorType::HEAL;
    // This state adds no icon. The row must close up, with three pictures over a width of 46 and
    // no empty place between them.
    cure.state = StateInfoHolder::COUNTER;
    cure.target.range = Range::RANDOM_3;
    const auto row = IconCreator::createSkillIconGroupSprite(&cure);
    std::vector<TexturePtr> icons;
    for (const auto& icon : row->children()) icons.push_back(as<Image>(icon)->texture());
    EXPECT_EQ(icons, (std::vector{Atlas_component_new::icon_rod0000(), Atlas_component_new::icon_heal0000(),
                                  Atlas_component_new::icon_target_random0000()}));
    EXPECT_DOUBLE_EQ(row->width(), 46);

    const auto iconOf = [](int id, const char* icon) {
        ItemInfoUse item;
        item.id = id;
        item.icon = icon;
        return ItemIconCreator::createTexture(&item);
    };
    // A known name gives its own picture and an unknown one the general picture. For id 11 the id
    // decides, although the icon name is the same as for id 1.
    EXPECT_EQ(iconOf(1, "yakuso"), Atlas_component_new::icon_item_yakuso0000());
    EXPECT_EQ(iconOf(1, "unknown"), Atlas_component_new::icon_item0000());
    EXPECT_EQ(iconOf(11, "yakuso"), Atlas_component_new::icon_ball50000());
}

TEST_F(WidgetTest, FiguresAreCutFromTheirCells) {
    using Helper = CharaImageHelper;
    EXPECT_EQ(Helper::createImageRect(145), (Rectangle{312.5, 403.5, 12, 12}));
    EXPECT_EQ(Helper::createImageRect(19, Direction::LEFT, 12, 5), (Rectangle{13.5, 52.5, 12, 2}));
    EXPECT_EQ(Helper::createImageRect(Helper::TOWN_IMAGE_INDEX), (Rectangle{117.5, 429.5, 12, 12}));
    // Facing up, this figure is cut from the very cell that index 135 uses in the default
    // direction.
    EXPECT_EQ(Helper::createImageRect(Helper::KEMUKUJARA_IMAGE_INDEX, Direction::UP), Helper::createImageRect(135));
}

TEST_F(WidgetTest, ANewcomerWhoTakesASupportersKeyLeavesEachTheirOwnName) {
    const auto named = [](const char* name) { return Member::create(name, JobHolder::SENSHI, 1); };
    const auto supporter = named("とても長い名前の助っ人");
    const auto newcomer = named("新");
    // Keys count the party first and the supporters after it, so with one member the supporter
    // gets member2.
    NameImageHolder::create({named("一番")}, {supporter});
    const double supporterWidth = NameImageHolder::getNameImageByKey("member2")->width();
    EXPECT_FALSE(NameImageHolder::getImage(newcomer));

    // Index 1 stands for member2 as well, the key that the supporter holds. Both images must still
    // be found by their member, the supporter's at its old width and the newcomer's short one
    // under 20.
    NameImageHolder::addMember(newcomer, 1);
    EXPECT_EQ(NameImageHolder::getImage(supporter)->width(), supporterWidth);
    EXPECT_LT(NameImageHolder::getImage(newcomer)->width(), 20);
    NameImageHolder::dispose();
    EXPECT_FALSE(NameImageHolder::getHeroNameImage());
}

TEST_F(WidgetTest, PlainNamesStopAtTheFirstThatFindsNoRoom) {
    // The eighty wide letters find no room, and the names after them are given up too, even 後,
    // which is short.
    NameImageHolder::createByName({"前", std::string(80, 'W'), "後"});
    EXPECT_EQ(NameImageHolder::texts(), std::vector<std::string>{"前"});
    EXPECT_TRUE(NameImageHolder::getImageByName("前"));
    EXPECT_FALSE(NameImageHolder::getImageByName("後"));
}

TEST_F(WidgetTest, TheHomeMusicIsReadyFromItsLoadUntilItsRelease) {
    const auto load = HomeAssets::instance()->loadQueueAsync();
    // A second call during the load returns the same future and starts no other load.
    EXPECT_EQ(HomeAssets::instance()->loadQueueAsync(), load);
    EXPECT_FALSE(HomeAssets::ready());
    finish(load);
    EXPECT_TRUE(HomeAssets::ready());
    EXPECT_TRUE(HomeAssets::instance()->bgmVelquin()->sound());

    HomeAssets::disposeInstance();
    EXPECT_FALSE(HomeAssets::ready());
    // After the release instance() still answers, but its music has no sound until it is loaded
    // again.
    EXPECT_FALSE(HomeAssets::instance()->bgmFormation()->sound());
}

}  // namespace game
