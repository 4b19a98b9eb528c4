/*
 * Drives an EditBox the way a player would, with taps, typed text and key presses sent through the
 * stage's director, then compares its text, caret, focus and notifications with what is expected.
 * The fixture puts one box at (600, 500) with a Recorder as its delegate, so the order of
 * notifications can be checked as one list of strings. Typed text goes to the box that holds the
 * director's text focus, so a test first taps the box or calls openKeyboard. Several tests empty
 * the log midway so that the later comparison covers just the steps after it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;

namespace {

/// Writes down every notification in order.
struct Recorder : EditBoxDelegate {
    // One string per notification, with its argument where it matters. Comparing the whole vector
    // catches a missing, repeated or misplaced call alike.
    std::vector<std::string> log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxEditingDidEndWithAction(EditBox*, EndAction a) override {
        // The enum is logged as its number, so "action 1" in an expected list goes with
        // EndAction::Next.
        log.push_back("action " + std::to_string(int(a)));
    }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

class EditBoxTest : public ui_test::UiStage {
protected:
    EditBox* box = nullptr;
    Recorder recorder;

    // The base set-up runs first because the box is added to the stage's scene at the end.
    void SetUp() override {
        UiStage::SetUp();
        box = EditBox::create({500, 80}, ui_test::UiStage::picture("field.png", 50, 50, {39, 35, 73, 255}));
        box->setPosition(600, 500);
        box->setPlaceholder("Say something");
        box->setDelegate(&recorder);
        scene->addChild(box);
    }
    // Text enters through the director and not through the box, so focus routing is tested along
    // with the editing itself.
    void type(const std::string& text) { director.textInput(text); }
};

TEST_F(EditBoxTest, ATapFocusesItAndTypingReportsEveryKeystroke) {
    EXPECT_EQ(box->describe().text, "Say something") << "the placeholder shows while it is empty";
    tap({600, 500});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(director.textFocus(), box);
    EXPECT_EQ(platform.textInput, std::vector<bool>{true});
    type("h");
    type("i");
    // Backspace counts as a change of text, so it gives the second "changed h" in the log below.
    director.keyPressed(Key::Backspace);
    type("o");
    EXPECT_EQ(box->text(), "ho");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"began", "changed h", "changed hi", "changed h", "changed ho"}));
}

TEST_F(EditBoxTest, EnterEndsWithActionNextBeforeReturn) {
    tap({600, 500});
    type("hello");
    // Drops "began" and "changed hello", leaving only what Enter causes.
    recorder.log.clear();
    director.keyPressed(Key::Enter);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"action 1", "ended", "return"}));
    EXPECT_EQ(box->lastEndAction(), EndAction::Next);
    EXPECT_EQ(director.textFocus(), nullptr);
    // One request to show the keyboard and one to hide it; a repeated request would add an entry.
    EXPECT_EQ(platform.textInput, (std::vector{true, false}));
}

TEST_F(EditBoxTest, BeganAndEndedComeStrictlyInPairs) {
    auto* other = EditBox::create({500, 80});
    other->setPosition(600, 200);
    scene->addChild(other);
    tap({600, 500});
    tap({600, 500});  // again while editing: no second "began"
    tap({600, 200});  // the other box takes the focus
    EXPECT_TRUE(other->isEditing());
    box->endEditing();  // no longer editing: nothing
    box->openKeyboard();
    box->removeFromParent();  // leaving the stage ends editing
    // Two full rounds of four. The first is closed by the tap on the other box, the second is
    // opened by openKeyboard and closed by removeFromParent. The second tap on the box and the
    // endEditing call on a box that had lost focus add nothing.
    std::vector<std::string> expected{"began", "action 0", "ended", "return", "began", "action 0", "ended", "return"};
    EXPECT_EQ(recorder.log, expected);
}

TEST_F(EditBoxTest, ATapElsewhereEndsEditingAfterThatTapHasCounted) {
    // The Send button slides away when editing ends, as the chat's does.
    picture("send.png", 120, 80);
    auto* send = Button::create("send.png");
    send->setPosition(1000, 500);
    scene->addChild(send);
    int sent = 0;
    send->onClick([&](Widget*) { ++sent; });
    // The shift of 172 is more than the button's width of 120, so once it has moved the tapped
    // point is no longer on it. If editing ended before the tap was delivered, the click would be
    // lost and sent would stay 0.
    box->onEditingDidEnd([&](EditBox*) { send->setPositionX(send->position().x + 172); });

    tap({600, 500});
    type("gg");
    tap({1000, 500});
    // Checked before another frame runs: the click has counted by now, while the end of editing is
    // only required after the next frame.
    EXPECT_EQ(sent, 1);
    frames(1);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder.log.back(), "return") << "return fires whenever editing ends";
    EXPECT_EQ(box->lastEndAction(), EndAction::Unknown);
    EXPECT_EQ(send->position().x, 1172);
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes) {
    box->setMaxLength(4);
    tap({600, 500});
    type("\u0928\u092e");      // two Devanagari letters, six bytes
    type("\xF0\x9F\x98\x80");  // an emoji, four bytes
    type("ab");                // only one more fits
    EXPECT_EQ(box->text(),
              "\u0928\u092e\xF0\x9F\x98\x80"
              "a");
    // The box holds four characters (two letters, the emoji and "a"), so "z" is refused and the
    // last log entry is still the one from the previous key.
    type("z");
    EXPECT_EQ(recorder.log.back(),
              "changed \u0928\u092e\xF0\x9F\x98\x80"
              "a")
        << "a refused key changes nothing";
    // The first press removes "a", the second the whole four-byte emoji. Removing single bytes
    // would leave a broken UTF-8 sequence.
    director.keyPressed(Key::Backspace);
    director.keyPressed(Key::Backspace);
    EXPECT_EQ(box->text(), "\u0928\u092e") << "backspace takes whole characters";
    // The limit holds for text set from code too: eight characters are cut to the first four.
    box->setText("abcdefgh");
    EXPECT_EQ(box->text(), "abcd");
}

TEST_F(EditBoxTest, APasswordIsShownMasked) {
    box->setInputFlag(EditBox::InputFlag::Password);
    tap({600, 500});
    type("s3cr\u00e9t");
    EXPECT_EQ(box->text(), "s3cr\u00e9t");
    // Six bullets for six characters, though the text takes seven bytes because the accented
    // letter needs two.
    EXPECT_EQ(box->shownText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    // The description must not give away the typed text either, so its beginning is searched for
    // there.
    EXPECT_EQ(box->describe().text.find("s3cr"), std::string::npos);
}

TEST_F(EditBoxTest, PasteAndCompositionGoWhereTheCaretIs) {
    platform.clipboard = "pasted";
    tap({600, 500});
    type("ab");
    // Moves the caret between "a" and "b"; a paste that merely appended would give "abpasted".
    // After the paste the caret stands behind "pasted", which is where the composition appears.
    director.keyPressed(Key::Left);
    director.keyPressed(Key::Paste);
    EXPECT_EQ(box->text(), "apastedb");
    director.textEditing("\u306b");  // an input method composing
    EXPECT_EQ(box->shownText(), "apasted\u306bb");
    EXPECT_EQ(box->text(), "apastedb") << "composition is not text yet";
    // Committed text takes the place of the composition, so the composed character is gone from
    // the result and composition() is empty again.
    type("\u65e5");
    EXPECT_EQ(box->text(), "apasted\u65e5b");
    EXPECT_EQ(box->composition(), "");
}

TEST_F(EditBoxTest, InputModesAndLines) {
    struct Case {
        const char* what;
        EditBox::InputMode mode;
        bool multiline;
        std::string typed, kept;
    };
    const Case cases[] = {
        {"numeric takes a minus", EditBox::InputMode::Numeric, false, "-12a3", "-123"},
        {"one line drops line breaks", EditBox::InputMode::Any, false, "one\ntwo", "onetwo"},
        {"several lines keep them", EditBox::InputMode::Any, true, "one\ntwo", "one\ntwo"},
        {"e-mail", EditBox::InputMode::EmailAddress, false, "a@b.c", "a@b.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one box, so each starts by clearing the text and setting both mode and
        // line setting, leaving nothing over from the case before.
        box->setText("");
        box->setInputMode(c.mode);
        box->setMultiline(c.multiline);
        box->openKeyboard();
        type(c.typed);
        EXPECT_EQ(box->text(), c.kept);
        box->endEditing();
    }
}

TEST_F(EditBoxTest, SettingTheTextFromCodeRaisesNothingEvenInsideTextChanged) {
    box->onTextChanged([](EditBox* b, const std::string& text) {
        // For "abcd" this calls setText("abc") from inside the notification. If setText notified
        // as well, the log would also hold "changed abc".
        if (text.size() > 3) b->setText(text.substr(0, 3));
    });
    tap({600, 500});
    type("abcd");
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"began", "changed abcd"}));
}

TEST_F(EditBoxTest, TheCaretFollowsTheTextAndStaysInTheBox) {
    tap({600, 500});
    float start = box->caretBox().minX();
    type("hello");
    float afterHello = box->caretBox().minX();
    // The 40 points are a loose lower bound for the width of "hello", so the test does not depend
    // on exact glyph widths.
    EXPECT_GT(afterHello, start + 40);
    director.keyPressed(Key::Home);
    EXPECT_NEAR(box->caretBox().minX(), start, 1);
    director.keyPressed(Key::End);
    EXPECT_NEAR(box->caretBox().minX(), afterHello, 1);
    // Ten times 37 characters, far more than the 500-point box can show at once.
    for (int i = 0; i < 10; ++i) type("a long line that runs out of the box ");
    Rect caret = box->caretBox();
    EXPECT_LE(caret.maxX(), box->contentSize().width);
    EXPECT_GT(caret.minX(), box->contentSize().width / 2) << "the text slid left to keep the caret in view";

    // The same box is emptied and made taller for the second half, with editing stopped while its
    // settings change.
    box->endEditing();
    box->setText("");
    box->setMultiline(true);
    box->setContentSize({500, 300});
    box->openKeyboard();
    float firstLine = box->caretBox().minY();
    type("one\ntwo");
    // Y grows upwards, so a caret one line down has its top near or below the first line's bottom;
    // 5 points of overlap are allowed.
    EXPECT_LT(box->caretBox().maxY(), firstLine + 5) << "the caret went down a line";
}

TEST_F(EditBoxTest, TheCaretBlinksWhileEditing) {
    tap({600, 500});
    // Looks for the blink's scheduled task by its key. It has to go when editing ends, or it would
    // keep running for a box without a caret.
    EXPECT_TRUE(box->isScheduled("editbox-caret"));
    director.keyPressed(Key::Enter);
    EXPECT_FALSE(box->isScheduled("editbox-caret"));
}

TEST_F(EditBoxTest, ADisabledOrHiddenBoxCannotBeFocusedByATap) {
    box->setEnabled(false);
    tap({600, 500});
    EXPECT_FALSE(box->isEditing());
    // Enabled again before it is hidden, so the second tap tests visibility alone.
    box->setEnabled(true);
    box->setVisible(false);
    tap({600, 500});
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(recorder.log.empty());
}

}  // namespace
