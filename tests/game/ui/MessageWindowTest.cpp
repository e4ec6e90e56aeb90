/*
 * Runs UiManager and its message window on a simulated phone: typing, page breaks, names drawn as
 * pictures, talkers, choices and the stack of components. The fixture's helpers share one manager;
 * say() leaves a window up for inspection, while pagesOf() taps through a message and collects its
 * pages. The message set does not exist until something is shown, so a test shows a message or a
 * face before it calls window(). The last test needs no screen and reads the game's sources
 * instead, measuring the lines written in them.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/display/anim/ExAnimClip.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/service/LogService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Settling.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/UiMessageSet.h"
#include "game/ui/widget/Blinking.h"
#include "game/ui/widget/Fukidashi.h"
#include "game/util/BigCharaHelper.h"
#include "orvel/assets/AnimUtil.h"
#include "orvel/util/StringUtil.h"
#include "platform/host/headless/ScreenText.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class MessageWindowTest : public GameScreenTest {
protected:
    // The member goes in before the name images are made, because createForParty() works from the
    // party as it stands. Tests that change heroName later call it again for the same reason.
    MessageWindowTest() {
        addMember("ポチ", JobHolder::SENSHI);
        NameImageHolder::createForParty();
        $t(Atlas_menu::bg0000()).y(-44).addTo($o()->bottomLayer());
    }

    UiMessageSet& window() const { return *ui->uiMessageSet(); }
    const std::string& page() const { return window().uiMessage->pageText(); }

    // Returns void because ASSERT_TRUE leaves its function with a bare return. A failure therefore
    // ends this helper and not the test that called it.
    void readPage() const {
        ASSERT_TRUE(phone().waitUntil([this] { return window().uiMessage->isWaitingForTap(); }, 5));
    }
    static void tapOn() { phone().tap(Point{160, 100}); }

    /// Leaves the window on the screen.
    void say(const std::string& text) const { finish(ui->showMessage(text, false, false, true)); }

    std::vector<std::string> pagesOf(const std::string& text) const {
        std::vector<std::string> pages;
        // The tap is the loop's step, so a page is read and stored before the tap that turns it,
        // and isCompleted() is asked right after. The bound of five pages ends the loop for a
        // message that does not complete.
        for (const auto message = ui->showMessage(text); !message.isCompleted() && pages.size() < 5; tapOn()) {
            readPage();
            pages.push_back(page());
        }
        return pages;
    }

    /// What the plate says after that talker, or none when it is hidden.
    std::optional<std::string> plateAfter(const std::string& key) {
        // The empty message makes sure that the window exists before a listener is added to its
        // plate.
        say("");
        window().uiTalkerName->sigChangeName.add(&owner, [this](const std::string& name) { _plate = name; });
        say("[" + key + "]\n……。");
        // The string keeps the last name that was signalled, even from an earlier call, so
        // visible() decides whether there is a plate.
        return window().uiTalkerName->visible() ? std::optional(_plate) : std::nullopt;
    }

    // GoogleTest builds a new fixture for each test, so the manager starts with no message set and
    // an empty stack.
    const Ref<UiManager> ui = make<UiManager>($o()->topLayer()->addChild(make<Sprite>()));

private:
    std::string _plate;
};

TEST_F(MessageWindowTest, TypesOneStepAFrameAndEndsInTheFrameAfter) {
    const auto message = ui->showMessage("[hero]\nあい\nう", true, false);
    EXPECT_THROW(ui->showMessage("割りこみ"), IllegalOperationError);
    // The first frame still shows an empty page and the line break takes a frame of its own, so
    // four characters need five frames and the message completes in the sixth.
    for (const char* expected : {"", "あ", "あい", "あい\n", "あい\nう"}) {
        frame();
        EXPECT_EQ(page(), expected);
    }
    EXPECT_FALSE(message.isCompleted());
    frame();
    EXPECT_TRUE(message.isCompleted());
    EXPECT_FALSE(window().isOnStage());
    EXPECT_FALSE(window().bigChara->visible());
    EXPECT_EQ($log().getText(), "[ゆうしゃ]\nあい\nう\n\n");
}

// Typed a character a frame, a flag would be a lone letter for a frame, a family a face and then two.
TEST_F(MessageWindowTest, TypesAnEmojiPictureWholeInOneStep) {
    // With a window already up, the first frame of the next message shows its first character,
    // without the empty frame seen in the test above.
    say("");
    const auto message = ui->showMessage("あ🇯🇵👨\u200D👧い", true, false);
    for (const char* expected : {"あ", "あ🇯🇵", "あ🇯🇵👨\u200D👧", "あ🇯🇵👨\u200D👧い"}) {
        frame();
        EXPECT_EQ(page(), expected);
    }
}

TEST_F(MessageWindowTest, BreaksLinesAndPagesByWidth) {
    // A line holds 38 half columns: a Latin letter takes one, a Japanese character two.
    const std::string full(38, 'a');
    const std::string three = "1\n2\n3\n";
    // A break comes once a line is full or overfull: after 37 letters あ still goes in, though it
    // needs two columns and one is left, and い starts the next line. A page holds four lines, but
    // a text that ends with a full fourth line gets no empty page after it. Blank lines are
    // dropped. A tag counts at the start of the text, not in a[b], and the character after its
    // bracket goes with it, which is normally the line break.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {full + "\nb", {full + "\nb"}},
        {full.substr(1) + "あい", {full.substr(1) + "あ\nい"}},
        {"a\n\nb", {"a\nb"}},
        {three + "4\n5", {three + "4\n", "5"}},
        {three + full + "b", {three + full, "b"}},
        {three + full, {three + full}},
        {"[名前]あいう", {"いう"}},
        {"[閉じない", {""}},
        {"a[b]", {"a[b]"}},
        {"*012!*1", {"適当なダミーワード!適当なダミーワード"}},
    };
    for (const auto& [text, pages] : cases) EXPECT_EQ(pagesOf(text), pages) << text;
}

TEST_F(MessageWindowTest, TheHeroNameStandsInTheTextUntilTheMessageEnds) {
    record().heroName = "髙橋ミョルネ";
    NameImageHolder::createForParty();
    ui->showMessage(
        "[member2]\nおい、$hero！ "
        "起きろって！\n$hero、きみが寝ているあいだに、村の\nパン屋がたいへんだ。たのむぞ$"
        "hero。\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?");
    readPage();
    shot("message-name");
    // Bound by reference, so it follows the window's own list and can be seen to empty when the
    // message ends.
    const auto& names = window().uiMessage->nameImages;
    ASSERT_FALSE(names.empty());
    // おい、 is three wide characters, or six half columns of 7.2, so the name starts at 11.025 +
    // 43.2 = 54.225.
    EXPECT_DOUBLE_EQ(names[0]->x(), 11.025 + 6 * 7.2);
    EXPECT_THAT($log().getText(), testing::HasSubstr("おい、髙橋ミョルネ！"));

    tapOn();
    readPage();
    tapOn();
    EXPECT_TRUE(names.empty());
}

TEST_F(MessageWindowTest, TheTextGoesOnRightAfterTheLettersOfAName) {
    for (const char* name : {"桜", "山ジ山", "髙橋", "ミョルネミョルネ", "Ab", "ABCD"}) {
        record().heroName = name;
        NameImageHolder::createForParty();
        say("の$hero。");
        const double letters = NameImageHolder::createRimmedName(name, 14)->width() / 2;
        const std::string& shown = page();
        // の and 。 take three bytes each in UTF-8. This check makes it right to cut three bytes
        // from both ends, which leaves the characters that hold the name's place.
        ASSERT_TRUE(shown.starts_with("の") && shown.ends_with("。")) << shown;
        // In half columns of 7.2, from the name's start to the character after it.
        const int columns = StringUtil::getLengthIn2byteChar(shown.substr(3, shown.size() - 6));
        // The room kept must cover the letters with less than 7 to spare. Letters 20 wide need
        // three columns: two give 14.4, too few, three give 21.6, and four would give 28.8, past
        // the limit of 27.
        EXPECT_GE(columns * 7.2, letters) << name;
        EXPECT_LT(columns * 7.2, letters + 7) << name;
        window().uiMessage->removeNameImages();
    }
}

TEST_F(MessageWindowTest, ANameLateInALineStandsWholeWhereTheNextCharacterWouldBe) {
    record().heroName = "ミョルネミョルネ";
    NameImageHolder::createForParty();
    say("$hero");
    // Measured first at the start of a line, as the full width to compare the late name with.
    const double width = window().uiMessage->nameImages.back()->width();
    window().uiMessage->removeNameImages();

    say("ずっと昔から、みんなが呼んでいた$hero");
    const Image& late = *window().uiMessage->nameImages.back();
    // The sixteen characters before the name fill 32 of the 38 half columns. The name is neither
    // moved to the next line nor squeezed into the six that are left.
    EXPECT_DOUBLE_EQ(late.x(), 11.025 + 32 * 7.2);
    EXPECT_EQ((std::array{late.scaleX(), late.scaleY(), late.width()}), (std::array{1.0, 1.0, width}));
}

TEST_F(MessageWindowTest, EachKindOfTalkerHasItsPlateAndBust) {
    struct Case {
        std::string key;
        std::optional<std::string> plate;
        int bust;
    };
    // Numbers in keys count from 1, so job3 is the job at index 2.
    const Job* thirdJob = JobHolder::get(2);
    record().gflags.set(FlagId::UNLOCK_CHLOE, true);
    UiMessageSet::findMemberIndex() = 1;
    // The rows run in this order on one window. job0, hitogata3 and event7 are expected to show
    // the same plate and bust as job3 just before them. A name after a comma becomes the plate, an
    // unknown key is shown as it is written, and a bust of -1 stands for no picture.
    const Case cases[] = {
        {"hero", "ゆうしゃ", 1},
        {"member1", "ゆうしゃ", 106},
        {"member3", "？？？", 107},
        {"find", "サーバン", 106},
        {"hitogata1", "ポチ", JobHolder::SENSHI->imageIndex},
        {"job3", thirdJob->displayName, thirdJob->imageIndex},
        {"job0", thirdJob->displayName, thirdJob->imageIndex},
        {"hitogata3", thirdJob->displayName, thirdJob->imageIndex},
        {"event7", thirdJob->displayName, thirdJob->imageIndex},
        {"image108.5", "僧侶", 108},
        {"image106.5", std::nullopt, 106},
        {"image9,王さま", "王さま", 9},
        {"genbu", "ゲンブ", -1},
        {"ゆるべぴるけ", "ゆるべぴるけ", -1},
        {"", std::nullopt, -1},
    };
    for (const auto& [key, plate, bust] : cases) {
        EXPECT_EQ(plateAfter(key), plate) << key;
        EXPECT_EQ(window().bigChara->curImageIndex(), bust) << key;
    }

    // With both flags set, member3 changes from ？？？ to a name, and the hero's bust from 1 to 106.
    record().gflags.set(FlagId::OPENING_HERO_IS_DEAD, true);
    record().gflags.set(FlagId::TOLD_NAME, true);
    EXPECT_EQ(plateAfter("member3"), "クロエ");
    say("[hero]\n");
    EXPECT_EQ(window().bigChara->curImageIndex(), 106);
}

TEST_F(MessageWindowTest, AResidentIsAGhostAboveTheCreatureThatItLivesIn) {
    // The scene itself answers who is speaking: the key self is resolved through currentEvent(),
    // so the scene has to be entered before the message is shown.
    struct Town : RpgVelquinBaseScene, EventSpeakers {
        EventPtr currentEvent() const override {
            return std::make_shared<Event>(Event{.imageId = 20, .displayName = "パン屋のヒトガタ", .sourceImageId = 3});
        }
        EventPtr eventOfChara(int) const override { return nullptr; }
    };
    enter<Town>();
    // For self the event's displayName wins over the name after the comma, unlike the image9 key
    // in the test above.
    EXPECT_EQ(plateAfter("self,無視される名前"), "パン屋のヒトガタ");
    advance(0.3);
    shot("message-resident");
    const BigChara& bust = *window().bigChara;
    EXPECT_EQ(bust.curImageIndex(), 108);
    ASSERT_EQ(bust.numChildren(), 2);
    EXPECT_EQ(bust.getChildAt(1)->bounds(), (Rectangle{0, -2, 120, 120}));
}

TEST_F(MessageWindowTest, ChoicesLieInOneOrTwoColumnsAndAreLogged) {
    const auto places = [] {
        std::vector<Point> points;
        for (const auto* button : findAll<SelectButton>()) points.push_back(button->position());
        return points;
    };
    say("[hitogata1]\nどちらへ行きますか？");
    // Places are measured up from the bottom, so the last row stays put and earlier rows are added
    // 55 above it.
    const double lowest = window().uiSelect->bottomY - 40;
    // The longest label has eight characters, which still allows two columns, at 13 and 167. Three
    // choices then make two rows, with the third alone on the lower one.
    const auto way = ui->select({"北の森", "ちょうど八文字だ", "やめる"});
    EXPECT_THROW(ui->select({"はい"}), IllegalOperationError);
    EXPECT_EQ(places(), (std::vector<Point>{{13, lowest - 55}, {167, lowest - 55}, {13, lowest}}));
    shot("message-select");
    // The buttons do not take a tap until they have been left alone for this long.
    phone().wait(SETTLE_SECONDS);
    phone().tap("やめる");
    EXPECT_EQ(finish(way), 2);
    EXPECT_THAT($log().getText(), testing::EndsWith("・やめる\n================\n\n⇒『やめる』を選択しました。\n\n"));

    // One label of nine characters is enough to put the choices in a single column.
    ui->select({"はい", "これで九文字になる"});
    EXPECT_EQ(places(), (std::vector<Point>{{20, lowest - 55}, {20, lowest}}));
    shot("message-select-large");
    ui->hideSelect();
    EXPECT_EQ(ui->pop(), nullptr);
    EXPECT_FALSE(phone().shows("はい"));
}

TEST_F(MessageWindowTest, TheHeroRepeatsTheBalloonThatWasChosenFirst) {
    const auto answer = ui->fukidashiSelect({"まかせておけ", "ちょっと考えさせて"}, BigChara::GHOST_HERO_IMAGE);
    advance(0.3);
    shot("message-balloons");
    phone().wait(SETTLE_SECONDS);
    phone().tap("ちょっと考えさせて");
    // The first balloon is tapped after the second was chosen. The page and the index 1 below show
    // that this later tap changes nothing.
    tap(findAll<FukidashiButton>().front());
    advance(0.8);
    readPage();
    shot("message-ghost");
    EXPECT_EQ(page(), "ちょっと考えさせて");
    // The choice alone does not end the future: the hero's repeated line has to be tapped away as
    // well.
    EXPECT_FALSE(answer.isCompleted());
    tapOn();
    EXPECT_EQ(finish(answer), 1);
}

TEST_F(MessageWindowTest, TheBalloonsCaptionStaysAHundredBelowTheirTopWhateverTheirNumber) {
    for (const std::vector<std::string>& answers :
         std::vector<std::vector<std::string>>{{"はい", "いいえ"}, {"あ", "い", "う"}, {"あ", "い", "う", "え"}}) {
        ui->fukidashiSelect(answers, BigChara::GHOST_HERO_IMAGE);
        advance(0.3);
        const double firstBalloon = findAll<FukidashiButton>().front()->y();
        // Two answers start 18 lower than three or four do, and the caption does not follow them.
        // It lies 88 below the first balloon's y for two answers, since 6 - 18 + 100 = 88, and 106
        // below it for more.
        const double top = firstBalloon + 6 - (answers.size() == 2 ? 18 : 0);
        EXPECT_EQ(find<BlinkAlphaText>()->y(), top + 100) << answers.size();
        phone().wait(SETTLE_SECONDS);
        tap(findAll<FukidashiButton>().front());
        advance(1);
        // Taps away the hero's repeated line, so that the next round does not start while this one
        // is still open.
        tapOn();
        advance(0.5);
    }
}

TEST_F(MessageWindowTest, TapsMeantToGoOnThroughTheTalkAreNotTakenForAnAnswer) {
    const std::vector<std::string> answers{"本人です", "ぼんやりは余計だ"};
    const std::function<Future<int>()> offers[] = {
        [&] { return ui->select(answers); },
        [&] { return ui->fukidashiSelect(answers, BigChara::GHOST_HERO_IMAGE, false); },
    };
    for (const auto& offer : offers) {
        const Future<int> answer = offer();
        ASSERT_TRUE(phone().waitUntil([] { return phone().shows("ぼんやりは余計だ"); }, 1));
        // The two kinds of choice lay out their answers differently, so the spot is taken from the
        // text on the screen.
        const Point second = ScreenText::find("ぼんやりは余計だ")->rect.center();
        for (int tap = 0; tap < 4; ++tap) {
            phone().tap(second);
            phone().wait(0.3);
        }
        EXPECT_FALSE(answer.isCompleted()) << "after the taps meant to go on";
        phone().wait(SETTLE_SECONDS);
        phone().tap(second);
        EXPECT_EQ(finish(answer), 1) << "after a rest";
        ui->hideSelect();
        ui->pop();
    }
}

TEST_F(MessageWindowTest, TheStackHidesWhatItCoversAndDeactivationReachesTheButtons) {
    const auto lower = make<UiComponent>();
    const auto upper = make<UiComponent>();
    const auto button = upper->addChild(make<ShortOkButton>());
    ui->push(lower);
    ui->push(upper);
    upper->setIsActive(false);
    EXPECT_FALSE(button->touchable());
    EXPECT_EQ(ui->prevComponent(), lower.get());

    // pop() returns the component that is now on top, not the one it took off. With nothing left
    // it returns null, and calling it again on the empty stack does the same.
    EXPECT_EQ(ui->pop(), lower.get());
    // The component below is still hidden at the moment pop() hands it back.
    EXPECT_FALSE(lower->visible());
    EXPECT_FALSE(ui->contains(upper));
    EXPECT_EQ(ui->pop(), nullptr);
    EXPECT_EQ(ui->pop(), nullptr);
}

TEST_F(MessageWindowTest, EveryCompanionsFaceIsAFrameOfOneClip) {
    // Hiding a face that was not shown must not create the message set.
    ui->hideFace();
    EXPECT_FALSE(ui->uiMessageSet());
    std::set<int> frames;
    for (int faceId = 0; faceId <= FaceId::KUROE_SMILE; ++faceId) {
        ui->showFace(faceId);
        // Ids without a face leave it hidden and are skipped. The set keeps distinct frames, so
        // two faces sharing a frame would bring the count below 13.
        if (window().face->visible()) frames.insert(find<ExAnimClip>()->currentFrame());
    }
    EXPECT_EQ(frames.size(), 13);
    // After all those calls there is still one child: the clip is moved to another frame, not
    // added again.
    EXPECT_EQ(window().face->numChildren(), 1);

    ui->showMessageWithFace(FaceId::PIRUKE_NORMAL, "[ぺけろん]\nさあ、出発です！");
    readPage();
    shot("message-face");
}

TEST_F(MessageWindowTest, TheTurtleOfTheMapStaysUntilSomebodyElseTalks) {
    // The turtle's clip comes from the scene, so a scene that can load animations must be entered
    // before genbu talks.
    struct Shore : RpgVelquinBaseScene, MapAnimations {
        Future<AnimBundlePtr> getAnimationAnim(const std::string& file) override {
            return AnimUtil::loadZip("effect/" + file);
        }
    };
    enter<Shore>();
    say("[genbu]\nわしの背に乗るがよい。");
    shot("message-turtle");
    // Child 0 is drawn first, so the turtle lies behind the rest of the window.
    EXPECT_TRUE(as<ExAnimClip>(window().getChildAt(0)));
    say("[hitogata1]\nありがとう！ たすかったよ。");
    shot("message-living");
    EXPECT_FALSE(find<ExAnimClip>());
}

/// The writer breaks every line that the code says through the message window or the guide, as the maps' lines are
/// broken: the window breaks a longer one wherever it fills, and the guide's balloon at the last place that Japanese
/// allows, which may leave 「よ。」 alone on the line below.
TEST(AuthoredLinesTest, EveryLineThatTheCodeSaysFitsALineOfTheWindow) {
    const std::regex talks(R"(\b(showMessage|showMessageWithFace|showFukidashiText|talk)\s*\()");
    // Literals side by side are one text.
    const std::regex literals(R"re("((?:[^"\\\n]|\\.)*)"(?:\s*"((?:[^"\\\n]|\\.)*)")*)re");
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    int lines = 0;
    // The path is relative, so the test has to run from the directory that holds src; the iterator
    // throws when it is not found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src/game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string source{std::istreambuf_iterator<char>(file), {}};
        // The filter works on whole files: in a file that makes one of these calls, other Japanese
        // literals are measured too.
        if (!std::regex_search(source, talks)) continue;
        for (std::sregex_iterator text(source.begin(), source.end(), literals), end; text != end; ++text) {
            std::string joined;
            // The iterators below point into this string, so it needs a name and must outlive
            // them.
            const std::string whole = text->str();
            for (std::sregex_iterator part(whole.begin(), whole.end(), literal); part != end; ++part)
                joined += (*part)[1].str();
            // Texts of plain ASCII, such as keys and paths, are skipped, and so is an empty
            // literal, for which all_of is true.
            if (std::ranges::all_of(joined, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
                continue;
            // The source holds a backslash and an n, two bytes, hence next + 2. For あ\nい the first
            // line ends at byte 3 and the second begins at 5. When no break is left, next is the
            // size, 8, and begin becomes 10, which ends the loop.
            for (std::size_t begin = 0; begin <= joined.size();) {
                const std::size_t next = std::min(joined.find("\\n", begin), joined.size());
                const std::string line = joined.substr(begin, next - begin);
                EXPECT_LE(StringUtil::getLengthIn2byteChar(line), UiMessage::CHAR_PER_LINE)
                    << entry.path().string() << ": " << line;
                ++lines;
                begin = next + 2;
            }
        }
    }
    // Keeps the test from passing with nothing measured, for instance after a rename that the
    // first pattern no longer matches.
    EXPECT_GT(lines, 300);
}

}  // namespace game
