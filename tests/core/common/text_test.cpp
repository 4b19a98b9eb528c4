/*
 * Pins down the text helpers of Common: matching, splitting, trimming, escaping, number reading,
 * shortening, form encoding, JSON parsing and preparing text for labels. Nearly all cases are
 * plain input and output pairs that need neither a stage nor stored data. The last one lays out a
 * real label, because where a text is cut depends on the measured font.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"

using Pieces = std::vector<std::string>;

TEST(CommonText, MatchingIgnoresAsciiCaseOnly) {
    EXPECT_TRUE(Common::checkStringMatch("HOME_SCENE", "home_scene"));
    EXPECT_TRUE(Common::checkStringMatch("", ""));
    // Letters outside ASCII are not folded, so the two cases of an accented letter count as
    // different.
    EXPECT_FALSE(Common::checkStringMatch("É", "é"));
    // This one looks for the first text inside the second, ignoring case; an empty text is found
    // in anything.
    EXPECT_TRUE(Common::checkStringIsAvailable("", "anything"));
    EXPECT_TRUE(Common::checkStringIsAvailable("LIN", "tavlin"));
    // Unlike the matchers above, only the exact lower case "true" counts.
    EXPECT_FALSE(Common::getBoolFromString("TRUE"));
    EXPECT_TRUE(Common::getBoolFromString("true"));
    EXPECT_TRUE(Common::caseInSensStringCompare("AbC", "aBc"));
    EXPECT_FALSE(Common::caseInSensStringCompare("abc", "abcd"));
}

TEST(CommonText, SplittingKeepsTheEmptyPiecesALineReaderWould) {
    EXPECT_EQ(Common::splitString("a,,b", ','), (Pieces{"a", "", "b"}));
    // splitString drops an empty piece after the last separator and gives nothing for an empty
    // text. splitpath below keeps that last piece, so "p/" gives two pieces and "" gives one empty
    // piece.
    EXPECT_EQ(Common::splitString("a,b,", ','), (Pieces{"a", "b"}));
    EXPECT_EQ(Common::splitString(",a", ','), (Pieces{"", "a"}));
    EXPECT_EQ(Common::splitString("", ','), Pieces{});
    EXPECT_EQ(Common::splitpath("/p/a.jpg", {'/'}), (Pieces{"", "p", "a.jpg"}));
    EXPECT_EQ(Common::splitpath("p/", {'/'}), (Pieces{"p", ""}));
    EXPECT_EQ(Common::splitpath("", {'/'}), Pieces{""});
}

TEST(CommonText, TrimmingAndEscaping) {
    EXPECT_EQ(Common::ltrim(" \tx "), "x ");
    EXPECT_EQ(Common::rtrim(" \tx "), " \tx");
    EXPECT_EQ(Common::ltrim(" \n\t"), "");
    EXPECT_TRUE(Common::checkAllStringWhiteSpace(""));
    EXPECT_EQ(Common::escaped("a/b"), "a\\/b");
    EXPECT_EQ(Common::escaped("say \"hi\" \\ it's"), "say \\\"hi\\\" \\\\ it\\'s");
    EXPECT_EQ(Common::descaped(Common::escaped("a/b")), "a/b");
    EXPECT_TRUE(Common::checkTextSpecialCharactor("a\\b"));
    EXPECT_FALSE(Common::checkTextSpecialCharactor("Ana María"));
}

TEST(CommonText, NumbersDropFullStops) {
    EXPECT_EQ(Common::convertStringValueInt("1.250"), 1250);
    // Full stops are removed before reading, so "2.0.7" becomes 207. Leading blanks are skipped,
    // reading ends at the first other character, and a text that starts with a letter gives 0.
    EXPECT_EQ(Common::convertStringValueInt("2.0.7"), 207);
    EXPECT_EQ(Common::convertStringValueInt("x1"), 0);
    EXPECT_EQ(Common::convertStringValueInt("  42abc"), 42);
}

TEST(CommonText, ShorteningCountsCharactersNotBytes) {
    const std::string twenty = "abcdefghijklmnopqrst";
    // The dots count towards the limit: nine letters and three dots make twelve. A text of exactly
    // twelve is left whole, and a limit of -1 means no cut.
    EXPECT_EQ(Common::getTextWithLength(twenty, 12, true), "abcdefghi...");
    EXPECT_EQ(Common::getTextWithLength(twenty, 12, false), "abcdefghijkl");
    EXPECT_EQ(Common::getTextWithLength("abcdefghijkl", 12, true), "abcdefghijkl");
    EXPECT_EQ(Common::getTextWithLength("ÀÉÎÕÜàéîõüçñ😀", 12, true), "ÀÉÎÕÜàéîõ...");
    EXPECT_EQ(Common::getTextWithLength("abc", -1, true), "abc");
    // Bytes that are not valid UTF-8 give an empty text, not a partial one.
    EXPECT_EQ(Common::getTextWithLength("bad\xff", 2, false), "");
}

TEST(CommonText, FormBodyIsSortedAndPercentEncoded) {
    EXPECT_EQ(Common::getPostData({}), "");
    EXPECT_EQ(Common::getPostData({{"purpose", "getOffers"}, {"name", "Tom & Jerry"}}),
              "name=Tom+%26+Jerry&purpose=getOffers");
    // A blank becomes "+", and "~" is encoded while ".", "_", "-" and "*" stay. Other characters
    // are encoded byte by byte, so "é" takes two groups.
    EXPECT_EQ(Common::getPostData({{"k", "a=b~c.d_e-f*g+h"}}), "k=a%3Db%7Ec.d_e-f*g%2Bh");
    EXPECT_EQ(Common::getPostData({{"n", "é"}}), "n=%C3%A9");
}

TEST(CommonText, ServerPopupRecordsAskForNoPopupOnlyWithNoAction) {
    eng::Json reply;
    ASSERT_TRUE(Common::parseJsonData(R"({"response":{"type":"NO_ACTION"},"other":{"title":"x"}})", reply));
    EXPECT_TRUE(Common::isResponseEnableCall(reply["response"]));
    EXPECT_FALSE(Common::isResponseEnableCall(reply["other"]));
    EXPECT_FALSE(Common::isResponseEnableCall(reply["missing"]));
    EXPECT_FALSE(Common::parseJsonData("", reply));
    EXPECT_FALSE(Common::parseJsonData("{oops", reply));
    // A failed parse leaves the earlier document in reply untouched.
    EXPECT_TRUE(reply.has("response"));
}

TEST(CommonText, OneLineTurnsBreaksAndControlCharactersIntoBlanks) {
    struct Case {
        std::string text, shown;
    };
    // A run of line breaks shrinks to one blank, but blanks already in the text are kept, hence
    // two in "a  b". The Unicode breaks U+0085, U+2028 and U+2029 count as breaks too. The case
    // with a null byte passes its length, as the text would otherwise end at that byte.
    const Case cases[] = {
        {"Meera\nIyer", "Meera Iyer"},
        {"a\r\n\r\nb\tc", "a b c"},
        {"a \n b", "a  b"},
        {std::string("x\0y", 3), "x y"},
        {"\x1b[31mred\x7f", " [31mred "},
        {"next\xc2\x85line\xe2\x80\xa8sep\xe2\x80\xa9par", "next line sep par"},
        {"Ana María — 😀", "Ana María — 😀"},
        {"\xc2", "\xc2"},  // half a character is the label's to show
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Common::oneLine(c.text), c.shown) << c.text;
}

TEST(CommonText, ACutLabelEndsInDotsAfterWhatShows) {
    const eng::Ref<eng::Label> label = eng::Label::create("", "Roboto-Regular.ttf", 24, {200, 0});
    label->setMaxLines(2);
    label->setOverflow(eng::Overflow::Clamp);

    label->setText("a short one");
    Common::endInDots(label.get());
    EXPECT_EQ(label->text(), "a short one");

    const std::string words = "every word of this message takes its room on the line and there are many of them";
    label->setText(words);
    // Makes sure the sentence really overflows two lines of width 200; otherwise the checks below
    // would prove nothing.
    ASSERT_TRUE(label->cutShort());
    Common::endInDots(label.get());
    EXPECT_FALSE(label->cutShort());
    EXPECT_EQ(label->lineCount(), 2);
    ASSERT_TRUE(label->text().ends_with("...")) << label->text();
    // Taking off the three dots leaves the part that was kept, and rfind from position 0 checks
    // that the sentence begins with it.
    const std::string kept = label->text().substr(0, label->text().size() - 3);
    EXPECT_EQ(words.rfind(kept, 0), 0u) << label->text();
    // One character more would not have shown.
    label->setText(words.substr(0, kept.size() + 1) + "...");
    // A blank as the next character is let through, since one more blank need not change what
    // shows.
    EXPECT_TRUE(label->cutShort() || words[kept.size()] == ' ') << label->text();

    // Without any blank there is no word boundary to cut at, so the dots follow a letter directly.
    label->setText(std::string(400, 'W'));
    Common::endInDots(label.get());
    EXPECT_FALSE(label->cutShort());
    EXPECT_TRUE(label->text().ends_with("W...")) << label->text();
}
