// The table's screen capture: the screen drawn into a picture file, then the popup that shows it.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "core/table/GamePlay.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace {

// A seated table that draws, as the capture needs; skipped where no drawing context can be made.
class TableScreenshot : public testing::Test {
protected:
    void SetUp() override {
        app.open("table-seated");
        // The driver draws only for its own pictures; the window of the app always has its renderer.
        gl = eng::OffscreenContext::create(2400, 1080);
        if (!gl) GTEST_SKIP() << "no drawing context here";
        gl->attachToDirector();
        table = GamePlay::runningTable();
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override { eng::Director::get().setRenderer(nullptr); }

    drive::Driver app;
    std::unique_ptr<eng::OffscreenContext> gl;
    GamePlay* table = nullptr;
};

}  // namespace

TEST_F(TableScreenshot, TheCameraButtonWritesThePictureAndShowsItInItsPopup) {
    app.tap(drive::Target::picture("screen-ic.png"));  // the camera beside the store
    app.wait(0.5);
    eng::Node* popup = table->childByName("SCREENSHOT_LAYER");
    ASSERT_NE(popup, nullptr);
    bool written = false;
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir())) {
        written = written || entry.path().filename().string().starts_with("screenshot_");
    }
    EXPECT_TRUE(written);
}

// Each action of the popup is answered by the host, which closes the popup: the album's with its note.
TEST_F(TableScreenshot, AddToAlbumKeepsThePictureAndSaysSoAndEmailOpensAMessage) {
    table->captureScreen();
    app.expect(drive::Target::text("Add to album"), 1);
    app.tap(drive::Target::text("Add to album"));
    app.expect(drive::Target::text("Your photo has been saved."), 1);
    EXPECT_EQ(table->childByName("SCREENSHOT_LAYER"), nullptr);
    EXPECT_FALSE(std::filesystem::is_empty(std::filesystem::path(app.dataDir()) / "screenshots"));
    app.tap(drive::Target::text("OK"));

    table->captureScreen();
    app.expect(drive::Target::text("E-mail"), 1);
    app.tap(drive::Target::text("E-mail"));
    app.expectGone(drive::Target::text("E-mail"), 1);
    ASSERT_FALSE(app.openedUrls().empty());
    EXPECT_TRUE(app.openedUrls().back().starts_with("mailto:"));
    EXPECT_FALSE(app.showsText("Your photo has been saved."));
}
