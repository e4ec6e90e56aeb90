#include "platform/native/StageText.h"

#include "platform/core/Runtime.h"
#include "platform/host/UserInput.h"
#include "platform/native/Desktop.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/TextEditor.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

/// A field of 150 by 24 units at (20, 20), whose full-width characters are 14 wide.
class StageTextTest : public ScreenTest {
protected:
    StageTextTest() : ScreenTest({.screen = {640, 960}}) {
        Stage::current().setColor(0xFFFFFF);
        field->setViewPort({40, 40, 300, 48});
        field->setFontSize(28);
        field->attach();
        field->sigChange.add(&owner, [this] { events += "change "; });
        field->sigSoftKeyboardActivating.add(&owner, [this] { events += "coming "; });
        field->sigSoftKeyboardActivate.add(&owner, [this] { events += "up "; });
        field->sigSoftKeyboardDeactivate.add(&owner, [this] { events += "down "; });
    }

    Ref<StageText> field = make<StageText>();
    std::string events;
};

TEST_F(StageTextTest, ATouchElsewhereEndsTheEditingAndKeepsTheComposition) {
    phone().type("勇者");
    field->compose("たろ", 2);
    EXPECT_EQ(field->text(), "勇者");
    EXPECT_TRUE(phone().shows("勇者たろ"));

    phone().tap({200, 200});
    EXPECT_EQ(field->text(), "勇者たろ");
    EXPECT_EQ(events, "coming up change change down ");
}

TEST_F(StageTextTest, TheFingerSelectsAndTheKeysEdit) {
    field->setText("あいう𠮷お");
    phone().drag({20 + 14, 32}, {20 + 3 * 14, 32});
    shot("text-selection");
    field->press(EditKey::CUT);
    EXPECT_EQ(Desktop::current().clipboardText(), "いう");

    field->press(EditKey::DELETE);
    field->press(EditKey::END);
    // Control characters are dropped, and so are the invisible ones that would turn or hide the text.
    Desktop::current().setClipboardText("か\r\n\u202Eき\u200B");
    field->press(EditKey::PASTE);
    field->press(EditKey::LEFT, true);
    field->type("く");
    field->press(EditKey::HOME);
    field->press(EditKey::BACKSPACE);
    EXPECT_EQ(field->text(), "あおかく");
}

TEST(TextEditor, KeepsAJoinerOnlyBetweenTwoEmoji) {
    const Runtime runtime;  // whose typefaces tell what they draw
    struct Edit {
        const char* text;
        std::size_t stepsBack;  // of the caret from the end
        const char* typed;
        const char* kept;
    };
    const Edit edits[] = {
        {"", 0, "👨\u200D👩\u200D👧", "👨\u200D👩\u200D👧"},
        {"", 0, "❤\uFE0F\u200D🔥", "❤\uFE0F\u200D🔥"},
        {"👨👩", 1, "\u200D", "👨\u200D👩"},
        {"", 0, "す\u200Dけ", "すけ"},
        {"", 0, "\u200D👨\u200D", "👨"},
        {"👨", 0, "\u200D", "👨"},
        {"", 0, "👨\u200D\u200D👩", "👨👩"},
        {"", 0, "👨\u200Dけ", "👨け"},
    };
    for (const auto& [text, stepsBack, typed, kept] : edits) {
        TextEditor editor(false);
        editor.setText(text);
        for (std::size_t step = 0; step < stepsBack; ++step) editor.press(EditKey::LEFT, false);
        editor.insert(typed);
        EXPECT_EQ(editor.text(), kept) << typed;
    }
}

// A character that shows nothing would make a name that looks like another, and one that no typeface has a box.
TEST(TextEditor, DropsWhatShowsNothingByItselfAndWhatNoTypefaceDrawsAndSaysSo) {
    const Runtime runtime;  // whose typefaces tell what they draw
    const std::pair<const char*, const char*> edits[] = {
        {"た\uFE0Fろ", "たろ"},        // a selector after a kana, which has one form
        {"た\u00ADろ\u034F", "たろ"},  // a soft hyphen, a grapheme joiner
        {"た\u061Cろ", "たろ"},        // a mark of direction
        {"た\u3164ろ\uFFA0", "たろ"},  // fillers that are drawn as blanks
        {"た\U000E0067ろ", "たろ"},    // a tag outside a flag
        {"た\u0378", "た"},            // no character yet
        {"た\U0001FADC", "た"},        // an emoji newer than the colour typeface
        {"た\U00031350", "た"},        // an ideograph that no typeface has
    };
    for (const auto& [typed, kept] : edits) {
        TextEditor editor(false);
        editor.insert(typed);
        EXPECT_EQ(editor.text(), kept) << typed;
        EXPECT_EQ(editor.refusals(), 1) << typed;
    }
    for (const char* typed :
         {"❤\uFE0F⚠\uFE0E", "1\uFE0F\u20E3#\u20E3", "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
          "葛\U000E0100", "🫨🩷🪿🫸🏾", "🇦🏽"}) {
        TextEditor editor(false);
        editor.insert(typed);
        EXPECT_EQ(editor.text(), typed);
        EXPECT_EQ(editor.refusals(), 0) << typed;
    }
}

TEST(TextEditor, StepsOverAnEmojiAndErasesItWhole) {
    const Runtime runtime;  // whose typefaces tell what they draw
    TextEditor editor(false);
    editor.setText("あ👨\u200D👩\u200D👧🇯🇵1\uFE0F\u20E3");
    editor.press(EditKey::BACKSPACE, false);
    EXPECT_EQ(editor.text(), "あ👨\u200D👩\u200D👧🇯🇵");
    editor.press(EditKey::LEFT, false);
    EXPECT_EQ(editor.caret(), 6);
    editor.press(EditKey::DELETE, false);
    EXPECT_EQ(editor.text(), "あ👨\u200D👩\u200D👧");
    editor.press(EditKey::LEFT, false);
    editor.press(EditKey::RIGHT, true);
    EXPECT_EQ(editor.selection().end, 6) << "a selection takes the family whole";
    editor.moveCaret(3, false);
    EXPECT_EQ(editor.caret(), 6) << "a tap inside the picture puts the caret after it";
    editor.insert("い");
    EXPECT_EQ(editor.text(), "あ👨\u200D👩\u200D👧い");
}

TEST(TextEditor, KeepsACharacterWithTheMarksWrittenAfterIt) {
    const Runtime runtime;  // whose typefaces tell what they draw
    TextEditor editor(false);
    editor.setText("🪿\u0301ぴe\u0301\u0308");
    editor.press(EditKey::BACKSPACE, false);
    EXPECT_EQ(editor.text(), "🪿\u0301ぴ");
    editor.press(EditKey::LEFT, false);
    EXPECT_EQ(editor.caret(), 2);
    editor.press(EditKey::BACKSPACE, false);
    EXPECT_EQ(editor.text(), "ぴ");
    editor.setText("か\u3099き");
    editor.moveCaret(1, false);
    EXPECT_EQ(editor.caret(), 2) << "a tap between them puts the caret after the mark";
}

TEST(TextEditor, StepsOverALetterOfAShapedScriptWithItsMarksOrConjunct) {
    const Runtime runtime;  // whose typefaces shape the letters
    struct Edit {
        const char* text;
        /// What each backspace from the end leaves.
        std::vector<const char*> left;
    };
    const Edit edits[] = {
        {"नमस्ते", {"नम", "न", ""}},                           // a conjunct with its vowel sign
        {"क्षि", {""}},                                       // a conjunct with a vowel sign drawn before it
        {"ที่นี่", {"ที่", ""}},                                   // a Thai letter with its vowel and tone marks
        {"عربي", {"عرب", "عر", "ع"}},                        // joined Arabic letters go one by one
        {"たろうதமிழ்", {"たろうதமி", "たろうத", "たろう"}},  // kana before Tamil
    };
    for (const auto& [text, left] : edits) {
        TextEditor editor(false);
        editor.setText(text);
        for (const char* expected : left) {
            editor.press(EditKey::BACKSPACE, false);
            EXPECT_EQ(editor.text(), expected) << text;
        }
    }
    TextEditor editor(false);
    editor.setText("नमस्ते");
    editor.press(EditKey::LEFT, false);
    EXPECT_EQ(editor.caret(), 2);
    editor.moveCaret(4, false);
    EXPECT_EQ(editor.caret(), 6) << "a tap inside the conjunct puts the caret after it";
}

TEST_F(StageTextTest, TheCaretGoesLeftAsAStretchWrittenRightToLeftIsTyped) {
    field->setText("たろう");
    const double afterKana = field->caretBounds().left();
    field->type("עב");
    EXPECT_NEAR(field->caretBounds().left(), afterKana, 1) << "the letters go on at the caret's right";
    field->press(EditKey::LEFT);
    const double betweenLetters = field->caretBounds().left();
    EXPECT_GT(betweenLetters, afterKana + 3) << "stepping back goes right, to between the two letters";
    field->press(EditKey::LEFT);
    EXPECT_NEAR(field->caretBounds().left(), afterKana, 1) << "and before the first, after the kana";
    field->press(EditKey::LEFT);
    EXPECT_LT(field->caretBounds().left(), afterKana - 3) << "then back among the kana";
    field->press(EditKey::END);
    field->press(EditKey::LEFT, true);
    field->type("ד");
    EXPECT_EQ(field->text(), "たろうעד");
}

TEST_F(StageTextTest, SaysSoWhenItDropsWhatShowsNothingOrNoTypefaceDraws) {
    field->sigRefuse.add(&owner, [this] { events += "refused "; });
    field->assignFocus();
    events.clear();
    const std::pair<const char*, const char*> typings[] = {
        {"た\uE000", "change refused "},   // a private use, which no typeface draws
        {"\U000F0001\u202E", "refused "},  // another, and a mark that turns the text around
        {"ろ\uFFFF", "change refused "},   // a noncharacter
        {"う\r\n", "change "},             // line ends are dropped without a word
        {"🫠👨\u200D👩", "change "},       // a joiner between emoji is kept
    };
    for (const auto& [typed, heard] : typings) {
        field->type(typed);
        EXPECT_EQ(std::exchange(events, ""), heard) << typed;
    }
    EXPECT_EQ(field->text(), "たろう🫠👨\u200D👩");
}

TEST_F(StageTextTest, ALongTextScrollsToKeepTheCaretInTheBox) {
    const Rectangle box{20, 20, 150, 24};
    phone().type("じゅげむじゅげむごこうのすりきれかいじゃりすいぎょの");
    EXPECT_NEAR(field->caretBounds().right(), box.right(), 0.01);
    field->press(EditKey::HOME);
    EXPECT_NEAR(field->caretBounds().left(), box.left(), 0.01);
    EXPECT_TRUE(box.contains(field->caretBounds()));
}

TEST_F(StageTextTest, TakesNoTypingWhileHiddenCoveredReadOnlyOrDisposed) {
    NativeDialogs::current().show(nullptr, {"", "待って"});
    EXPECT_EQ(UserInput::keyboardTarget(), nullptr);
    phone().back();
    EXPECT_EQ(UserInput::keyboardTarget(), field);

    for (const auto set : {&StageText::setVisible, &StageText::setEditable}) {
        (field.get()->*set)(false);
        EXPECT_EQ(UserInput::keyboardTarget(), nullptr);
        (field.get()->*set)(true);
    }
    field->dispose();
    EXPECT_EQ(UserInput::keyboardTarget(), nullptr);
}

}  // namespace
}  // namespace platform
