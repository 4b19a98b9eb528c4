/*
 * Checks the stored settings and the names and paths Common derives from them. Each case that
 * touches storage makes a TempData first, and its restart() shows which values reached the disk.
 * The thumbnail helpers at the end work on plain text and need no storage.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "engine/io/Files.h"
#include "tests/support/TempData.h"

TEST(CommonSettings, TextsAreFlushedAtOnceIntegersAtTheNextFlush) {
    TempData data;
    Common::setUserDefaultIntegerValue("po_selected_theme", 3);
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_selected_theme", 1), 3);
    // Writing a text flushes the store, and the integer set before it goes along; that is why both
    // survive the restart.
    Common::setUserDefaultStringValue("po_game_selected", "2");
    data.restart();
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_selected_theme", 1), 3);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_game_selected", ""), "2");
    EXPECT_EQ(Common::getUserDefaultStringValue("missing", "NOT_SET"), "NOT_SET");
}

TEST(CommonSettings, TablePicturesAreNamedWithoutSeparator) {
    TempData data;
    EXPECT_EQ(Common::getSelectedTheme(), "theme_1");
    const std::string dir = eng::Files::get().writableDir();
    EXPECT_EQ(Common::getSavedImagePath(1), dir + "theme_1chair-1.png");
    // Number 10 is the background, 11 the table, and 12 has no picture, so only the prefix comes
    // back.
    EXPECT_EQ(Common::getSavedImagePath(10), dir + "theme_1mainBg.jpg");
    EXPECT_EQ(Common::getSavedImagePath(12), dir + "theme_1");
    // The flag replaces the theme name as prefix.
    Common::isProTable = true;
    EXPECT_EQ(Common::getSavedImagePath(3), dir + "pro-tablechair-3.png");
    EXPECT_EQ(Common::getSavedImagePath(11), dir + "pro-tabletable.png");
}

TEST(CommonSettings, EmojiFolderIsGirlOnlyForOne) {
    TempData data;
    EXPECT_EQ(Common::getEmojiFolderName(), "boy");
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", -1);
    EXPECT_EQ(Common::getEmojiFolderName(), "boy");
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", 1);
    EXPECT_EQ(Common::getEmojiFolderName(), "girl");
}

TEST(CommonSettings, ThumbnailVariantsSitBesideThePicture) {
    std::string url = "http://h/up/uploads/p/12.jpg";
    EXPECT_EQ(Common::getThumbProfileImage(url, "thumbs"), "http://h/up/uploads/p/thumbs/12.jpg");
    // The argument is rewritten as well as returned, so a caller that still needs the plain
    // address must keep a copy.
    EXPECT_EQ(url, "http://h/up/uploads/p/thumbs/12.jpg");
    std::string repeated = "c.png/b/c.png";
    // The folder goes in before the last piece, even when the same file name occurs earlier in the
    // path.
    EXPECT_EQ(Common::getThumbProfileImage(repeated, "medium"), "c.png/b/medium/c.png");
    std::string folder = "a/b/";
    EXPECT_EQ(Common::getThumbProfileImage(folder, "medium"), "a/b/medium/");
    std::string bare = "c.png";
    EXPECT_EQ(Common::getThumbProfileImage(bare, "thumbs"), "thumbs/c.png");
    EXPECT_EQ(Common::removeTHumbString(".../p/thumbs/a.jpg"), ".../p/a.jpg");
    EXPECT_EQ(Common::removeTHumbString("p/a.jpg"), "p/a.jpg");
}
