// The notification banner's text, picture address and colour, from the record alone.

#include <gtest/gtest.h>

#include "core/home/NotificationLayer.h"
#include "tests/support/Stage.h"

namespace {

TEST(NotificationLayer, ShowsTheTitlesFirstWordBeforeTheText) {
    Stage stage;
    struct Case {
        const char* title;
        const char* text;
        const char* shown;
    };
    // The first title is cut at its first space. The second has no space, so its first word is cut
    // to ten letters: "Bartholome". The third is a raw string whose title really holds a
    // backslash, and the shown name drops it.
    for (const Case& c : {Case{"Meera Iyer Rao", "says hi", "Meera says hi"},
                          Case{"Bartholomew-James", "is online", "Bartholome is online"},
                          Case{R"(O\'Neil)", "accepted", "O'Neil accepted"}}) {
        auto* banner = NotificationLayer::create({{"title", c.title}, {"text", c.text}, {"image", ""}});
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->shownText(), c.shown) << c.title;
    }
}

TEST(NotificationLayer, FetchesTheThumbnailOfThePictureAndNothingWithoutOne) {
    Stage stage;
    auto* none = NotificationLayer::create({{"title", "A"}, {"text", "b"}, {"image", ""}});
    EXPECT_EQ(none->pictureAddress(), "");
    // No scheme: nothing is fetched from outside during the test.
    auto* some = NotificationLayer::create({{"title", "A"}, {"text", "b"}, {"image", "up/p/a.jpg"}});
    // The thumbnail's address puts "thumbs/" between the folder and the file name.
    EXPECT_EQ(some->pictureAddress(), "up/p/thumbs/a.jpg");
}

TEST(NotificationLayer, IsTintedByItsKind) {
    struct Case {
        const char* kind;  // null: no kind in the record
        std::optional<eng::Color3> tint;
    };
    // A record without a kind and one with an unknown kind differ: the first gets a colour of its
    // own, the second gets none.
    for (const Case& c :
         {Case{nullptr, eng::Color3{0, 110, 153}}, Case{"ACCEPT_FRIEND_REQUEST", eng::Color3{158, 148, 21}},
          Case{"invite_friend_on_table", eng::Color3{86, 38, 165}},
          Case{"SEND_FRIEND_REQUEST", eng::Color3{144, 44, 128}}, Case{"friend_online", eng::Color3{244, 123, 15}},
          Case{"chat_friend_reply", eng::Color3{74, 128, 93}}, Case{"something_else", std::nullopt}}) {
        HostEventRecord record{{"title", "A"}};
        // For a null kind the key is left out of the record, which is not the same as an empty
        // kind.
        if (c.kind) record["typeOfNotification"] = c.kind;
        auto tint = NotificationLayer::tintOf(record);
        // Must stop the test on a mismatch, because the lines below read c.tint whenever the
        // result has a colour.
        ASSERT_EQ(tint.has_value(), c.tint.has_value()) << (c.kind ? c.kind : "none");
        if (tint) {
            EXPECT_EQ(tint->r, c.tint->r);
            EXPECT_EQ(tint->g, c.tint->g);
            EXPECT_EQ(tint->b, c.tint->b);
        }
    }
}

}  // namespace
