/*
 * Checks how a text box changes its size, its text and the moment of its callback according to the
 * name it was given. makeField builds a box on the stage and ties it to a Field, which counts the
 * callbacks and keeps the text seen in the last one. The cases then open the keyboard, end the
 * editing and run frames, because callbacks arrive only on a later step.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomTextBox.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

struct Field {
    CustomTextBox* box;
    int calls = 0;
    std::string seen;
};

/// A field named name, with the edit icon of the profile header when icon is set.
CustomTextBox* makeField(Stage& stage, const std::string& name, Field& record, bool icon = false) {
    auto* box = CustomTextBox::create("SGrey-btn.png", "Enter your name", {185, 178, 240, 255}, {255, 255, 255, 255},
                                      "Roboto-Regular.ttf", 30, [&record] {
                                          // The callback holds a reference to record and reads
                                          // record.box, which is set at the end of makeField. The
                                          // record must therefore outlive the box's callbacks, and
                                          // none may run during creation.
                                          ++record.calls;
                                          record.seen = record.box->text();
                                      });
    box->setName(name);
    box->setPosition(1200, 540);
    if (icon) {
        box->addSideIcon("check_box_mark.png", "RIGHT");
        box->updateBgImageSize({300, 140});
    }
    stage.scene()->addChild(box);
    record.box = box;
    return box;
}

eng::NineSlice* background(CustomTextBox* box) {
    return box->backgroundSprite();
}

// Measures a label with no set size, so the expected widths follow the font and need no fixed
// numbers.
float measured(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {0, 0}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255})
        ->contentSize()
        .width;
}

}  // namespace

TEST(TextField, AnEmptiedNameComesBackAndTheCallbackSeesItAStepLater) {
    Stage stage;
    Field record;
    auto* box = makeField(stage, "user_name", record, true);
    box->setText("Ravi");
    box->openKeyboard();
    // The background was set to 300 wide; opening the keyboard brings it to 440 + 90 = 530.
    EXPECT_EQ(background(box)->contentSize(), (eng::Size{440 + 1.5f * 60, 140}));  // back to its base size
    // The text is emptied while the keyboard is open, so ending the edit finds nothing and puts
    // the previous name back. The width then follows that name plus 60.
    box->setText("");
    box->endEditing(eng::EndAction::Next);
    EXPECT_EQ(record.calls, 0);  // never inside the keyboard's notification
    stage.frames(2);
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.seen, "Ravi");
    EXPECT_FLOAT_EQ(background(box)->contentSize().width, measured("Ravi", "Roboto-BoldCondensed.ttf", 40) + 60);
    EXPECT_EQ(box->lastEndActionCode(), 1);
}

TEST(TextField, ANameEmptyFromTheStartSizesItselfForThePlaceholder) {
    Stage stage;
    Field record;
    auto* box = makeField(stage, "user_name", record, true);
    box->openKeyboard();
    box->endEditing(eng::EndAction::Return);
    EXPECT_EQ(box->text(), "");
    // There is no earlier name to restore, so the text stays empty and the placeholder is measured
    // instead.
    EXPECT_FLOAT_EQ(background(box)->contentSize().width,
                    measured("Enter your name", "Roboto-BoldCondensed.ttf", 40) + 60);
    EXPECT_EQ(box->lastEndActionCode(), 3);
}

TEST(TextField, AStatusFinishedEmptyAddsTwoIconWidths) {
    Stage stage;
    Field record;
    auto* box = makeField(stage, "user_status", record, true);
    box->openKeyboard();
    box->endEditing(eng::EndAction::Next);
    stage.frames(2);
    EXPECT_EQ(record.calls, 1);
    // The status has its own font and size and adds 120 where a name adds 60.
    EXPECT_FLOAT_EQ(background(box)->contentSize().width,
                    measured("Enter your name", "Roboto-Italic.ttf", 24) + 2 * 60);
}

TEST(TextField, TheNameDecidesWhenTheCallbackRuns) {
    struct Case {
        const char* name;
        int onBegin, onEnd;
    };
    // The first two names call back at the end of editing, the third when it begins, and an
    // unlisted name not at all. Frames are run after each step so that a late call is counted in
    // the right phase.
    for (const Case& c : {Case{"USER_DESC", 0, 1}, Case{"game_play_chat_text_box", 0, 1},
                          Case{"freind_search_country", 1, 0}, Case{"some_other_field", 0, 0}}) {
        Stage stage;
        Field record;
        auto* box = makeField(stage, c.name, record);
        box->openKeyboard();
        stage.frames(2);
        EXPECT_EQ(record.calls, c.onBegin) << c.name;
        box->endEditing(eng::EndAction::Next);
        stage.frames(2);
        EXPECT_EQ(record.calls, c.onBegin + c.onEnd) << c.name;
    }
}
