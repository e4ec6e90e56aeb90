/*
 * Presses, drags and releases the kit's buttons through simulated touches and checks their look,
 * sound and handlers. The fixture places a button with a white face at a known spot and counts its
 * pushes, so the expected edges and sizes can be worked out from that rectangle. Press, move and
 * release are separate steps, with time run in between where a change of look or a handler needs
 * it. Further tests cover the back key, the texture buttons and a bare touch area.
 */
#include "kestrun/display/button/CancelButton.h"
#include "kestrun/display/button/ImageButton.h"
#include "kestrun/display/button/SpriteButtonES.h"
#include "kestrun/display/button/TransparentTouchQuad.h"
#include "orvel/sound/OSound.h"
#include "platform/audio/SoundSystem.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

class ButtonsTest : public KitTest {
protected:
    // The centre of the face, so a held button shrinks around this point.
    static constexpr Point MIDDLE{150, 130};

    /// A white face over (100, 100) to (200, 160).
    template <class Button>
    Ref<Button> addButton() {
        // The push counter is connected before a test adds handlers of its own. The face goes into
        // the button's up sprite, which has no picture until then.
        const auto button = $(make<Button>()).pos(100, 100).onPush(&owner, [this] { ++pushes; }).addTo(scene());
        face = $t(Texture::fromColor(100, 60)).addTo(button->upSprite());
        return button;
    }
    static void pressAndReleaseAt(Point end) {
        press(MIDDLE);
        moveTo(end);
        release(end);
    }
    static std::size_t soundsPlaying() { return SoundSystem::current().playing().size(); }
    static Ref<OSound> click() { return make<OSound>(make<Sound>(2000.0)); }

    // Lets go of the face while the whole fixture still stands, before any destructor runs.
    void TearDown() override { face = nullptr; }

    int pushes = 0;
    Ref<Image> face;
};

TEST_F(ButtonsTest, DarkensAndShrinksWhileHeldThenSoundsAndActsOnce) {
    SpriteButton::defaultPushSound() = click();
    const auto button = addButton<ExSpriteButton>();
    // Handlers run when the colour is already back and the sound has begun, so they may open or
    // close things without leaving a dark face behind.
    button->sigPush.add(&owner, [&] {
        EXPECT_EQ(face->color(), 0xFFFFFFu);
        EXPECT_EQ(soundsPlaying(), 1u);
    });

    press(MIDDLE);
    advance(0.1);
    EXPECT_EQ(face->color(), 0x999999u);
    // Held, the face shrinks to 0.85 around its centre: 85 by 51, moved in by 7.5 and 4.5.
    EXPECT_EQ(face->globalBounds(), (Rectangle{107.5, 104.5, 85, 51}));
    EXPECT_EQ(soundsPlaying(), 0u);

    release(MIDDLE);
    frame();
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(face->globalBounds(), (Rectangle{100, 100, 100, 60}));
}

TEST_F(ButtonsTest, PrefersItsOwnSoundAndCanBeSilent) {
    SpriteButton::defaultPushSound() = click();
    const auto button = addButton<SpriteButton>();
    button->pushSound = click();
    // Silence wins over both the button's own sound and the default one.
    button->noSound = true;
    phone().tap(MIDDLE);
    EXPECT_EQ(soundsPlaying(), 0u);

    button->noSound = false;
    phone().tap(MIDDLE);
    EXPECT_TRUE(button->pushSound->isSounding());
    // One sound in total, so the button's own replaces the default and does not play on top of it.
    EXPECT_EQ(soundsPlaying(), 1u);
}

TEST_F(ButtonsTest, ADragBeyondTheToleranceCancelsForGood) {
    addButton<ExSpriteButton>();
    // The face ends at (200, 160), so this release is 10 outside on both axes and still counts.
    pressAndReleaseAt({210, 170});
    EXPECT_EQ(pushes, 1);

    press(MIDDLE);
    // One unit further gives up the press at once. Coming back before the release does not revive
    // it.
    moveTo({211, 130});
    EXPECT_EQ(face->color(), 0xFFFFFFu);
    moveTo(MIDDLE);
    release(MIDDLE);
    EXPECT_EQ(pushes, 1);
}

TEST_F(ButtonsTest, AListButtonTakesVerticalTravelForScrolling) {
    const auto button = addButton<SpriteButtonES>();
    // Two limits apply to vertical travel. A release 14 away still pushes, whatever the 40
    // sideways, but one 15 away does not.
    pressAndReleaseAt(MIDDLE + Point{40, 14});
    EXPECT_EQ(pushes, 1);

    press(MIDDLE);
    // The press itself survives 19 of travel, so the button stays down until the release decides.
    moveTo(MIDDLE + Point{0, -19});
    EXPECT_TRUE(button->isDown());
    release(MIDDLE + Point{0, -15});
    EXPECT_FALSE(button->isDown());

    press(MIDDLE);
    // At 20 the press is given up for good, even though the finger returns to where it began.
    moveTo(MIDDLE + Point{0, 20});
    release(MIDDLE);
    EXPECT_EQ(pushes, 1);
}

TEST_F(ButtonsTest, FollowersShareColourScaleAndVisibility) {
    const auto button = addButton<ExSpriteButton>();
    // The icon sits beside the button in the scene, not inside it. It is untouchable because it
    // lies over the button and would otherwise take touches meant for it.
    const auto icon = $t(Texture::fromColor(10, 10)).scale(2).pos(110, 110).untouchable().addTo(scene());
    button->addIllegitimateChild(icon);

    press(MIDDLE);
    advance(0.1);
    EXPECT_EQ(icon->color(), 0x999999u);
    // The icon shrinks around the button's centre, not its own: 150 - 40 × 0.85 = 116 and 130 - 20
    // × 0.85 = 113. Its own scale of 2 is multiplied, giving 1.7.
    EXPECT_NEAR(icon->x(), 116, 1e-9);
    EXPECT_NEAR(icon->y(), 113, 1e-9);
    EXPECT_DOUBLE_EQ(icon->scaleY(), 1.7);
    release(MIDDLE);
    frame();
    EXPECT_EQ(icon->bounds(), (Rectangle{110, 110, 20, 20}));

    button->setVisible(false);
    EXPECT_FALSE(icon->visible());
}

TEST_F(ButtonsTest, ADisabledButtonDoesNotActEvenUnderTheFinger) {
    const auto button = addButton<ExSpriteButton>();
    button->setIsEnable(false);
    phone().tap(MIDDLE);
    EXPECT_EQ(face->color(), 0x999999u);
    button->setIsEnable(true);
    EXPECT_EQ(face->color(), 0xFFFFFFu);

    press(MIDDLE);
    ASSERT_TRUE(button->isDown());
    // Disabling in mid-press must void the press that has already begun. The count of 0 also
    // covers the tap made while the button was disabled.
    button->setIsEnable(false);
    release(MIDDLE);
    EXPECT_EQ(pushes, 0);
}

TEST_F(ButtonsTest, ADisabledButtonThatCanSayWhyHearsATapButNeverActs) {
    SpriteButton::defaultPushSound() = click();
    const auto button = addButton<ExSpriteButton>();
    int refusals = 0;
    button->sigRefused.add(&owner, [&] { ++refusals; });
    button->setIsEnable(false);
    // The button is not touchable here, yet the tap below is heard, so refusals do not depend on
    // this flag.
    EXPECT_FALSE(button->touchable());

    press(MIDDLE);
    advance(0.1);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(face->color(), 0x999999u) << "a refused press leaves the dim face as it is";
    release(MIDDLE);
    frame();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(soundsPlaying(), 0u);

    // A drag away is no tap, and an enabled button is pushed as ever.
    pressAndReleaseAt({150, 400});
    EXPECT_EQ(refusals, 1);
    button->setIsEnable(true);
    phone().tap(MIDDLE);
    frame();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(pushes, 1);
}

TEST_F(ButtonsTest, TheBackKeyClosesTheNewestWindowFirstAndNeverPopsTheLastScene) {
    pushEmptyScene();
    std::string closed;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        // Four buttons, added from oldest to newest: d ignores the back key and c is disabled,
        // which leaves b and a to be closed.
        const auto button = make<CancelButton>();
        button->enableBackKey = name != 'd';
        button->setIsEnable(name != 'c');
        button->sigPush.add(&owner, [&closed, name](SpriteButton* pushed) {
            closed += name;
            // The closed button has to leave the scene, so that the next back press finds the one
            // before it.
            pushed->removeFromParent(true);
        });
        scene()->addChild(button);
    }

    phone().back();
    EXPECT_EQ(closed, "") << "a disabled button swallows one press";
    phone().back();
    phone().back();
    EXPECT_EQ(closed, "ba");
    EXPECT_EQ(scenes()->sceneNum(), 2);

    // With b and a gone and c having had its one press, the key now pops the scene. The second
    // needs time to finish the change, after which the single scene left stays.
    phone().back();
    advance(1);
    EXPECT_FALSE(NativeApplication::current().pressBackKey());
    EXPECT_EQ(scenes()->sceneNum(), 1);
}

TEST_F(ButtonsTest, ATextureButtonReachesBeyondItsPicture) {
    const auto button = $btn(Texture::fromColor(40, 40), "star", {10, 3, 10, 3})
                            .pos(130, 110)
                            .onRButtonTouch(&owner, [this] { ++pushes; })
                            .addTo(scene());
    // The margins are top, right, bottom, left: 10 above and below and 3 at the sides. The given
    // position is that of the picture, so the bounds begin at 130 - 3 and 110 - 10.
    EXPECT_EQ(button->bounds(), (Rectangle{127, 100, 46, 60}));

    press({128, 101});
    EXPECT_EQ(button->mBackground()->color(), 0x999999u);
    release({128, 101});
    // The area ends at x = 173, and this button allows 50 beyond it: 223 still counts, 224 does
    // not.
    pressAndReleaseAt({223, 130});
    pressAndReleaseAt({224, 130});
    EXPECT_EQ(pushes, 2);

    button->setEnabled(false);
    phone().tap(MIDDLE);
    EXPECT_EQ(pushes, 2);
    // Disabled is darker than held: 0.4 of white against 0.6.
    EXPECT_EQ(button->mBackground()->color(), 0x666666u);
}

TEST_F(ButtonsTest, APlainTextureButtonShrinksOnlyWithoutADownTexture) {
    const TexturePtr up = Texture::fromColor(100, 60);
    const TexturePtr down = Texture::fromColor(100, 60);
    const auto shrinking = $(make<ButtonEx>(up)).pos(100, 100).addTo(scene());
    press(MIDDLE);
    // This kind shrinks to 0.9, so 100 by 60 becomes 90 by 54, moved in by 5 and 3.
    EXPECT_EQ(shrinking->bounds().rounded(), (Rectangle{105, 103, 90, 54}));
    release(MIDDLE);

    const auto swapping = $(make<ButtonEx>(up, "", down)).pos(100, 100).addTo(scene());
    press(MIDDLE);
    EXPECT_EQ(swapping->mBackground()->texture(), down);
    // With a picture for the held state, the swap is the only sign of the press and the size
    // stays.
    EXPECT_EQ(swapping->width(), 100);
    EXPECT_THROW(make<ButtonEx>(nullptr), ArgumentError);
}

TEST_F(ButtonsTest, ATouchAreaReportsTapsThatStayNearIt) {
    $(make<TransparentTouchQuad>(100, 60)).pos(100, 100).onPush(&owner, [this] { ++pushes; }).addTo(scene());
    // A release 10 outside the corner counts, and one 11 above the top edge does not.
    pressAndReleaseAt({90, 90});
    pressAndReleaseAt({150, 89});
    EXPECT_EQ(pushes, 1);
}

}  // namespace kestrun
