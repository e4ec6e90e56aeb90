/*
 * Plays short scripts through a Driver, mostly against a toy scene of buttons, and checks what
 * comes out. playToy joins the printed output and the text of the error that ended the run into
 * one string, so an empty string means that the script held to its end and printed nothing. The
 * toy scene supplies the situations the commands must cope with: covers, popups, faults, a native
 * text field and a saved file that shows whether the game has been launched before. Positions in
 * the scripts depend on the order in which the scene adds its children.
 */
#include "drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include <unistd.h>

#include "game/Main.h"
#include "orvel/core/Orvel.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/NativeStage.h"
#include "platform/native/StageText.h"
#include "platform/text/TextField.h"
#include "support/TemporaryTmpdir.h"

namespace drive {
namespace {

using testing::HasSubstr;

/// Where the toy's door leads.
class ToyYard : public Scene {};

/// A column of buttons that do what a game can do, right and wrong.
class ToyScene : public Scene {
public:
    // The order of the calls fixes the layout, as each button or row sits 40 below the one before:
    // the status at 40, the die at 80, the clock at 120. Scripts tap the clock by the point (150,
    // 135), so a button put in above it would break them.
    ToyScene() {
        // The save is written on deactivation, so the first launch says "new game" and one after a
        // restart says "loaded". Other buttons later write over this label.
        _status = addButton(Files::exists(Files::stored("save")) ? "loaded" : "new game", [] {});
        addButton("roll a die", [this] { _status->setText(fmt::format("{}", Runtime::current().random().next())); });
        addButton("clock", [this] {
            // Whole minutes since the default start date; the rest is dropped, so two seconds in
            // it still reads "minute 0".
            _status->setText(fmt::format(
                "minute {}", (Runtime::current().clock().now() - DriverOptions::DEFAULT_DATE) / MILLIS_PER_MINUTE));
        });
        // Covers the whole 320 by 480 stage and takes its touches, but at alpha 0.7 the labels
        // beneath still count as visible.
        addButton("cover", [this] { addChild(make<Quad>(320, 480, 0))->setAlpha(0.7); });
        addButton("popup", [this] {
            TextField* popup = addButton("dismiss", [] {});
            // The popup is hidden, not removed, so it still counts as a child when the next button
            // is placed.
            onTap(popup, [popup] { popup->setVisible(false); });
        });
        // Over the clock's label, though not the whole of its line.
        addButton("bar", [this] { addUnseenArea("bar", {100, 120, 100, 30}); });
        addRow();
        addButton("field", [this] { addField(); });
        // The switch keeps "throw" out of reach of the monkey in the other tests. The faults come
        // after the column, so they move none of its buttons, but a button brought up later then
        // lands at 520, below the stage.
        if (NativeApplication::current().hasDebugSwitch("faults")) addFaults();
        // On the line above the column, a label that nothing listens for, and a door that opens at the second knock,
        // as an escape that a draw foils.
        Sprite* header = addChild(make<Sprite>());
        // The header keeps y at 0, above the status at 40. It is added last, so it does not push
        // the column down.
        header->addChild(make<TextField>(100, 30, "level"));
        TextField* door = header->addChild(make<TextField>(100, 30, "door"));
        door->setX(200);
        onTap(door, [this] {
            // Equality lets only the second knock replace the scene; a third does nothing.
            if (++_knocks == 2) $o()->container()->replaceScene<ToyYard>();
        });
        // The listener captures nothing of the scene, so it may run after the scene is gone. Only
        // the file's existence is read, hence the empty text.
        NativeApplication::current().sigDeactivate.add([] { Files::writeText(Files::stored("save"), ""); });
    }

private:
    void addFaults() {
        addButton("throw", [] { throw Error("boom"); });
        addButton("overflow", [this] { _status->setText(std::string(400, 'x')); });
    }

    TextField* addButton(const std::string& label, std::function<void()> action) {
        TextField* button = addChild(make<TextField>(300, 30, label));
        // The new button is already counted here, so the first child gets 40 and not 0.
        button->setY(40 * numChildren());
        onTap(button, std::move(action));
        return button;
    }

    /// Unseen and listening, as the touch areas of a tab bar are.
    void addUnseenArea(const std::string& name, const Rectangle& area) {
        // Added last, the quad lies over all earlier children of the scene, and it takes touches
        // although its alpha is 0.
        Quad* quad = addChild(make<Quad>(area.width, area.height, 0));
        quad->setName(name);
        quad->setAlpha(0);
        quad->setPosition(area.topLeft());
        onTap(quad, [] {});
    }

    /// A text field over the status line, and a button that brings up a dialog of the phone's over the field.
    void addField() {
        const auto field = make<StageText>();
        field->attach();
        // The view port is in screen units, so the label's bounds on the stage go through the
        // screen matrix. The dialog button turns them back with fromScreen.
        field->setViewPort(Stage::current().screenMatrix().boundsOf(_status->globalBounds()));
        addButton("dialog", [field] {
            const Rectangle area = NativeStage::fromScreen(field->viewPort());
            // The dialog goes into the system layer and not into the scene, so a search for covers
            // among the scene's children alone would miss it.
            Quad* dialog = NativeStage::current().systemLayer().addChild(make<Quad>(area.width, area.height, 0));
            dialog->setName("dialog");
            dialog->setPosition(area.topLeft());
        });
    }

    /// A label with its own touch area over it, and a switch beside it.
    void addRow() {
        Sprite* row = addChild(make<Sprite>());
        row->setY(40 * numChildren());
        row->addChild(make<TextField>(150, 30, "sound"));
        // Added after the label, the area lies over it and takes its touches. It ends at 150,
        // clear of the switch that spans 200 to 300.
        Quad* area = row->addChild(make<Quad>(150, 30, 0));
        area->setAlpha(0);
        onTap(area, [this] { _status->setText("sound tapped"); });
        TextField* toggle = row->addChild(make<TextField>(100, 30, "off"));
        toggle->setX(200);
        onTap(toggle, [toggle] { toggle->setText(toggle->text() == "off" ? "on" : "off"); });
        // The bounds are taken in the scene's coordinates, because the lid becomes a child of the
        // scene while the switch sits in the row: (200, 0) there is (200, 280) here.
        addButton("lid", [this, toggle] { addUnseenArea("lid", toggle->getBounds(this)); });
    }

    // Acts only when the touch ends, so a press and its release make one action. Further listeners
    // add to earlier ones, as on the popup, which has an empty one and the one that hides it.
    void onTap(DisplayObject* object, std::function<void()> action) {
        object->signals().touch.add(this, [action = std::move(action)](const TouchEvent& event) {
            if (event.touch.phase == TouchPhase::ENDED) action();
        });
    }

    Ref<TextField> _status;
    int _knocks = 0;
};

DriverOptions toyGame() {
    // Each launch builds a new scene, so after a restart only files and the clock can carry
    // anything over.
    return {.launchGame = [] { Orvel::create({320, 480})->start(SceneProvider::fromClass<ToyScene>()); }};
}

/// What the script prints, followed by its error.
std::string playToy(const std::string& script, DriverOptions options = toyGame()) {
    const LogCapture quiet;
    std::ostringstream output;
    try {
        // The driver lives inside the try block, so it is destroyed before the error's text is
        // added. finish is reached only when the whole script has held; an exception that is not
        // an Error leaves this function.
        Driver driver(std::move(options), output);
        std::istringstream lines(script);
        driver.runScript(lines, "toy.drive");
        driver.finish();
    } catch (const Error& error) {
        output << error.what();
    }
    return output.str();
}

TEST(Driver, KeepsDataAndTheClockOverARestart) {
    // 60 s waited and 600 s skipped make 660 s, or 11 minutes, which the clock must still show
    // after the restart.
    EXPECT_EQ(playToy(R"(
        until-scene ToyScene  # a comment
        expect "new game"
        wait 60
        skip 600
        restart
        until loaded
        expect-no new
        tap clock
        expect "minute 11"
    )"),
              "");
}

TEST(Driver, TheSeedDecidesTheRun) {
    const std::string script = "tap die\nmonkey 30\nlook";
    DriverOptions otherSeed = toyGame();
    otherSeed.seed = 2;
    // Shows that the script really reaches look; two runs that failed alike would also compare
    // equal below.
    EXPECT_THAT(playToy(script), HasSubstr("scene ToyScene\n  \""));
    EXPECT_EQ(playToy(script), playToy(script));
    // Without the monkey, the number rolled is what has to differ between the seeds.
    EXPECT_NE(playToy("tap die\nlook"), playToy("tap die\nlook", otherSeed));
}

TEST(Driver, AFailureNamesItsLineAndItsCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect dragon", "no visible text"},
        {"expect-no cov", "\"cover\" is visible"},
        {"until dragon", "has not come in 60 s"},
        {"until-scene TitleScene", "has not come in 60 s"},
        {"tap dragon", "no text holds"},
        {"tap throw", "uncaught Error: boom"},
        {"tap overflow", "xxx"},
        {"type name", "no text field"},
        {"tap 1 x", "\"x\" is no number"},
        {"hold 1", "usage: hold X Y SECONDS"},
        {"jump", "no such command"},
        {"expect \"open", "quote"},
        {"include missing.drive", "missing.drive: cannot open"},
    };
    DriverOptions options = toyGame();
    options.launch.debugSwitches = {"faults"};
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(playToy(fmt::format("wait 1\n{}\nlook", line), options),
                    testing::AllOf(testing::StartsWith("toy.drive:2: "), HasSubstr(cause)));
    }
}

TEST(Driver, ATriedLineThatFailsSaysWhyAndTheScriptGoesOn) {
    DriverOptions options = toyGame();
    options.launch.debugSwitches = {"faults"};
    // "expect minute" passes only if the tried tap on the clock was really played.
    const std::string output =
        playToy("try \"tap dragon\"\ntry \"tap throw\"\ntry \"tap clock\"\nexpect minute\nexpect dragon", options);
    EXPECT_THAT(output, HasSubstr("tried: tap dragon\n  no text holds \"dragon\"\n"));
    EXPECT_THAT(output, HasSubstr("tried: tap throw\n  uncaught Error: boom\n"));
    // The line that holds is played, and a failure after the tries still ends the script at its own line.
    EXPECT_THAT(output, testing::Not(HasSubstr("tried: tap clock")));
    EXPECT_THAT(output, HasSubstr("toy.drive:5: expect dragon"));
}

TEST(Driver, WhenToldPrintsWhatThePlayerIsShownAndGoesOnOverFaults) {
    DriverOptions options = toyGame();
    options.launch.debugSwitches = {"faults"};
    options.logsShown = options.goesOnAfterFaults = true;
    // The capture copies the old launch function before the new one replaces it; reading
    // options.launchGame inside the lambda would make it call itself.
    options.launchGame = [launch = options.launchGame] {
        launch();
        NativeDialogs::current().show(nullptr, {.title = "Damaged", .message = "img/x.png\ncannot be read"});
    };
    const std::string output =
        playToy("tap OK\ntap throw\ntap throw\ntap overflow\nwait 2\ntap clock\nexpect minute\nwait 1", options);
    // The message's line break is printed as a backslash and an n, which keeps the entry on one
    // line.
    for (const char* line : {"launch: seed 1\n", "scene: ToyScene\n", "dialog: Damaged / img/x.png\\ncannot be read\n",
                             "shown: roll a die\n", "line: toy.drive:2: tap throw\n", "shown: minute 0\n"}) {
        EXPECT_THAT(output, HasSubstr(line));
    }
    // Each fault once, however often it comes, and the script goes on to its end.
    const auto count = [&](std::string_view part) {
        std::size_t found = 0;
        for (std::size_t at = output.find(part); at != output.npos; at = output.find(part, at + 1)) ++found;
        return found;
    };
    // "throw" is tapped twice, and the long text stays on the label through the wait of 2 s, so
    // both faults have the chance to come again.
    EXPECT_EQ(count("fault: uncaught Error: boom\n"), 1);
    EXPECT_EQ(count("fault: The text \"xxx"), 1);
    EXPECT_THAT(output, testing::Not(HasSubstr("\n  ")));

    options.logsShown = options.goesOnAfterFaults = false;
    // The dialog still comes up and has to be tapped away, but it is no longer printed, and the
    // first fault ends the script.
    EXPECT_THAT(playToy("tap OK\ntap throw", options),
                testing::AllOf(testing::StartsWith("toy.drive:2: tap throw\n"), testing::Not(HasSubstr("dialog:"))));
}

TEST(Driver, ACoveredButtonCannotBeTappedAndTheMonkeyFindsTheDeadEnd) {
    EXPECT_THAT(playToy("tap cover\ntap clock"), HasSubstr("\"clock\" is covered"));
    // A tap at a point is not refused for a cover as a tap on a text is, but it lands on the
    // cover, so the clock does not react. The next line taps the same point without the cover and
    // reaches the clock.
    EXPECT_EQ(playToy("tap cover\ntap 150 135\nexpect-no minute"), "");
    EXPECT_EQ(playToy("wait 1\ntap 150 135\nexpect minute"), "");
    EXPECT_THAT(playToy("tap cover\nmonkey 1000"), HasSubstr("dead end"));
}

TEST(Driver, ATextIsCoveredWhereAnythingElseTakesItsTouchSeenOrNot) {
    const std::pair<const char*, const char*> covered[] = {
        {"tap bar\ntap clock", "\"clock\" is covered by Quad named bar"},
        {"tap bar\ntap clock until minute", "\"clock\" is covered by Quad named bar"},
        {"tap bar\ntap-beside clock 20", "\"clock\" is covered by Quad named bar"},   // the label, not the place beside
        {"tap lid\ntap-beside sound 250", "\"sound\" is covered by Quad named lid"},  // the place beside, not the label
        {"tap field\ntap dialog\ntype hello", "the text field is covered by Quad named dialog"},
    };
    for (const auto& [script, cause] : covered) EXPECT_THAT(playToy(script), HasSubstr(cause)) << script;
    // Nothing is tapped through a cover, and the parts of a control do not cover its label.
    EXPECT_EQ(playToy("tap bar\ntap clock while shown\nexpect-no minute"), "");
    EXPECT_EQ(playToy("tap sound\nexpect \"sound tapped\"\ntap-beside sound 250\nexpect on\ntap field\ntype hello\n"
                      "expect hello"),
              "");
}

TEST(Driver, LookMarksATextWhoseTouchReachesNothingThatListens) {
    const std::pair<const char*, const char*> marks[] = {
        {"level", " \\(takes no touch\\)"},  // a bare label
        {"clock", ""},                       // a button's own text
        {"sound", ""},                       // a label under the touch area of its row
    };
    const std::string shown = playToy("wait 1\nlook");
    for (const auto& [text, mark] : marks)
        EXPECT_THAT(shown, testing::ContainsRegex(fmt::format("\n  \"{}\" [0-9 ]+{}\n", text, mark))) << text;
    // Covered, a text is marked by what covers it alone.
    EXPECT_THAT(playToy("tap cover\nlook"), testing::ContainsRegex("\n  \"level\" [0-9 ]+ \\(covered by Quad\\)\n"));
}

TEST(Driver, TheTabBarCoversTheOtherMenusLastRowOnTheShortScreenOnly) {
    const std::pair<int, testing::Matcher<std::string>> heights[] = {
        {960, HasSubstr("\"クリスタル履歴\" is covered by TransparentTouchQuad near \"天界\"")},
        {1136, testing::IsEmpty()},
    };
    for (const auto& [height, outcome] : heights) {
        const DriverOptions options{.launchGame = game::launch, .launch = {.screen = {640, height}}};
        // On the tall screen the empty output means that the tap got through and the scene came.
        EXPECT_THAT(playToy("skip-opening\nopen other\ntap クリスタル履歴\nuntil-scene CrystalHistoryScene", options),
                    outcome)
            << height;
    }
}

TEST(Driver, APopupThatMayNotComeIsClosedWhenItDoes) {
    // The first line finds no popup and must pass all the same.
    EXPECT_EQ(playToy("tap dismiss while shown\ntap popup\ntap dismiss while shown\nexpect-no dismiss"), "");
    // Under the cover the popup cannot be tapped, so it stays visible and the line still passes.
    EXPECT_EQ(playToy("tap popup\ntap cover\ntap dismiss while shown\nexpect dismiss"), "");
    // The clock's label never goes away, so the taps have to give up.
    EXPECT_THAT(playToy("tap clock while shown"), HasSubstr("still shows after 30 taps"));
}

TEST(Driver, ATapIsTriedAgainUntilTheSceneChanges) {
    // One tap would not do, as the door opens at the second knock.
    EXPECT_EQ(playToy("tap door until-scene ToyYard\nexpect-no door"), "");
    EXPECT_THAT(playToy("tap clock until-scene ToyYard"), HasSubstr("the scene has not come in 300 taps"));
}

TEST(Driver, KeepsScreenshotsOutOfTheCurrentDirectoryUnlessTold) {
    const FilePath name = "driver-test-shot.png";
    const FilePath temporary = defaultShotsFolder() / name;
    // A picture left by an earlier run would let the check below pass. The removal after it does
    // the same for the last check, that the default folder stays unused once another is chosen.
    Files::remove(temporary);
    EXPECT_EQ(playToy("shot " + name.string() + "\n"), "");
    EXPECT_TRUE(Files::exists(temporary));
    EXPECT_FALSE(Files::exists(name));
    Files::remove(temporary);

    const TemporaryDirectory chosen;
    DriverOptions options = toyGame();
    options.shotsDirectory = chosen.path();
    EXPECT_EQ(playToy("shot " + name.string() + "\n", options), "");
    EXPECT_TRUE(Files::exists(chosen.path() / name));
    EXPECT_FALSE(Files::exists(temporary));
}

TEST(Driver, NeverFollowsALinkPlantedWhereItsScreenshotsGo) {
    // Must come first, since the link has to lie in the temporary directory that the driver will
    // use.
    const TemporaryTmpdir shared;
    const FilePath elsewhere = shared.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // Set outright, because the umask may narrow what create_directory gives. The check at the end
    // then notices a change of permissions made through the link.
    std::filesystem::permissions(elsewhere, std::filesystem::perms(0755));
    // The name ends in the effective user id, such as 1000, and must match the folder the driver
    // picks, or the link would go unnoticed.
    std::filesystem::create_directory_symlink(elsewhere, shared.path() / fmt::format("velquin-drive-{}", ::geteuid()));

    EXPECT_THAT(playToy("shot planted.png\n"), HasSubstr("is a link, which is never followed"));
    EXPECT_FALSE(Files::exists(elsewhere / "planted.png"));
    EXPECT_EQ(std::filesystem::status(elsewhere).permissions(), std::filesystem::perms(0755));
}

TEST(Driver, AnObjectThatOutlivesTheRunFailsIt) {
    Ref<Sprite> leaked;
    DriverOptions options;
    // The reference lives outside the driver, so the sprite is still held when the run ends. The
    // script itself holds.
    options.launchGame = [&] { leaked = make<Sprite>(); };
    EXPECT_THAT(playToy("wait 1", options), HasSubstr("1 objects have outlived"));
    // Letting go and collecting here keeps the sprite from being counted against a later test.
    leaked = nullptr;
    Object::collect();
}

}  // namespace
}  // namespace drive
