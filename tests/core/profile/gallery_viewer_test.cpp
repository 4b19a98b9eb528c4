/*
 * Drives the gallery viewer on a Stage while a PictureServer answers both the picture requests and
 * the API request that deletes a photo. The Viewer fixture registers three pictures that load, and
 * Delete adds an API address and a stored own record, so its tests can compare what was sent with
 * what stays stored. A test opens the viewer with GallerySliderLayer::show, calls settle so that
 * replies and polling finish, and then looks at the content. Whether the viewer is still open is
 * asked of the running scene, because a pointer kept from show says nothing after a close.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/GallerySliderLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/core/common/PictureServer.h"
#include "tests/support/Stage.h"

namespace {

constexpr const char* kApi = "http://api.test/api";
const std::string kA = "http://pictures.test/up/uploads/gallery/a.png";
const std::string kB = "http://pictures.test/up/uploads/gallery/b.png";
const std::string kC = "http://pictures.test/up/uploads/gallery/c.png";
const std::string kThree = kA + "," + kB + "," + kC;

// Searches the running scene anew at each call, so null means that the viewer has left the scene.
GallerySliderLayer* viewer() {
    return childNamed<GallerySliderLayer>(eng::Director::get().runningScene(), GallerySliderLayer::kNodeName);
}

bool loaderShows(GallerySliderLayer* v) {
    return v->childByName(LoaderLayer::kNodeName) != nullptr;
}

// The requests finish first and the stage runs afterwards; the other way round, the last poll
// could pass before the pictures are in. The default wait is a tenth of a second longer than one
// poll interval, so a poll falls within it.
void settle(Stage& stage, float seconds = GallerySliderLayer::kPollSeconds + 0.1f) {
    eng::Http::get().waitIdle();
    stage.wait(seconds);
}

/// The control of the viewer's content that shows this picture.
CustomButton* control(GallerySliderLayer* v, const char* picture) {
    // The match is on the picture shown at the moment. A dimmed arrow shows a "Dis_" picture and
    // is not found under its usual one, so both arrows have to be fetched while both are enabled.
    for (eng::Node* child : v->contentLayer()->children())
        if (auto* button = dynamic_cast<CustomButton*>(child); button && button->normalFile() == picture) return button;
    return nullptr;
}

struct Viewer : ::testing::Test {
    Stage stage;
    std::shared_ptr<PictureServer> server = PictureServer::install();
    void SetUp() override {
        for (const auto& url : {kA, kB, kC}) server->answer(url, 200, PictureServer::png(300, 200));
    }
    // The texture cache is shared by the whole process. Clearing it makes the next test ask the
    // server for its pictures again.
    void TearDown() override { eng::TextureCache::get().clear(); }
};

TEST_F(Viewer, WaitsForEveryPhotoAndCountsAFailedOneAsFinished) {
    const std::string missing = "http://pictures.test/up/uploads/gallery/gone.png";
    const std::string notWeb = "file:///etc/passwd";
    // The hold comes before show, so the requests that show starts cannot be answered until
    // release.
    server->hold();
    auto* v = GallerySliderLayer::show(0, kA + "," + missing + "," + notWeb, true, false);
    ASSERT_EQ(v, viewer());
    // Time alone must not end the wait: after 2.5 seconds without an answer the loader still
    // covers the hidden content.
    stage.wait(2.5f);
    EXPECT_TRUE(loaderShows(v));
    EXPECT_FALSE(v->contentLayer()->isVisible());
    server->release();
    settle(stage);
    EXPECT_FALSE(loaderShows(v));
    EXPECT_TRUE(v->contentLayer()->isVisible());
    // The address that is not a web address counts as finished without a request, as the viewer
    // has settled although the server was never asked for it.
    for (const auto& asked : server->asked()) EXPECT_NE(asked, notWeb);

    // Touches below the viewer reach nothing; Back closes it alone.
    bool tapped = false;
    auto* below = CustomButton::create(
        "SGreen-btn.png", "", "", "", [&](eng::Node*) { tapped = true; }, "", false);
    below->setPosition(1200, 540);
    stage.scene()->addChild(below);
    stage.tap({1200, 540});
    EXPECT_FALSE(tapped);
    stage.key(eng::Key::Back);
    stage.frames(2);
    EXPECT_FALSE(viewer());
}

TEST_F(Viewer, BackClosesItWhileThePhotosAreStillOnTheirWay) {
    server->hold();
    GallerySliderLayer::show(0, kThree, false, false);
    stage.wait(1.5f);
    ASSERT_TRUE(viewer());
    stage.key(eng::Key::Back);
    stage.frames(2);
    EXPECT_FALSE(viewer());
    // The replies now arrive for a viewer that is already gone. The test ends with this step
    // because nothing may reach back into the closed layer.
    server->release();
    settle(stage);
}

TEST_F(Viewer, ArrowsStepFromThePageThatShowsAndDimAtTheEnds) {
    // Page 1 is the middle one of three, so both arrows are enabled and control() finds each under
    // its usual picture.
    auto* v = GallerySliderLayer::show(1, kThree, false, true);
    settle(stage);
    ASSERT_TRUE(v->contentLayer()->isVisible());
    EXPECT_EQ(v->pageView()->currentPageIndex(), 1);
    CustomButton* left = control(v, "gallery-lft-arrow.png");
    CustomButton* right = control(v, "gallery-rht-arrow.png");
    ASSERT_TRUE(left && right);

    stage.tap(right);
    stage.wait(0.5f);
    EXPECT_EQ(v->pageView()->currentPageIndex(), 2);
    EXPECT_FALSE(right->isEnabled());
    EXPECT_EQ(right->normalFile(), "Dis_gallery-rht-arrow.png");
    stage.tap(right);  // past the last page: nothing
    stage.wait(0.5f);
    EXPECT_EQ(v->pageView()->currentPageIndex(), 2);

    // A swipe back to the first page, then the right arrow steps from there.
    v->pageView()->scrollToPage(0);
    stage.wait(0.5f);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_EQ(left->normalFile(), "Dis_gallery-lft-arrow.png");
    EXPECT_TRUE(right->isEnabled());
    // An arrow that kept a count of its own would still stand at page 2 from the taps above.
    // Ending on page 1 shows that the step starts from page 0, the one scrolled to.
    stage.tap(right);
    stage.wait(0.5f);
    EXPECT_EQ(v->pageView()->currentPageIndex(), 1);
    EXPECT_TRUE(left->isEnabled());
    EXPECT_EQ(left->normalFile(), "gallery-lft-arrow.png");

    stage.tap(v->contentLayer()->childByName("close"));
    stage.frames(2);
    EXPECT_FALSE(viewer());
}

// A start outside the pages falls back to the first one: 7 with three pages and -1 both open on
// page 0. A gallery without photos still shows its content, so the player is not left with the
// loader.
TEST_F(Viewer, OddStartsAndEmptyGalleries) {
    struct Case {
        const char* what;
        int start;
        std::string images;
        std::size_t pages;
    };
    for (const Case& c : {Case{"start past the end", 7, kThree, 3}, Case{"negative start", -1, kThree, 3},
                          Case{"no photos", 0, "", 0}}) {
        SCOPED_TRACE(c.what);
        auto* v = GallerySliderLayer::show(c.start, c.images, false, false);
        settle(stage);
        EXPECT_TRUE(v->contentLayer()->isVisible());
        EXPECT_EQ(v->pageView()->pageCount(), c.pages);
        EXPECT_EQ(v->pageView()->currentPageIndex(), 0);
        // Each round closes its viewer and runs the frames that remove it, so the next show meets
        // a scene without one.
        v->removeLayer(nullptr);
        stage.frames(2);
    }
}

struct Delete : Viewer {
    void SetUp() override {
        // The base set-up registers the three pictures; without it every photo of the delete tests
        // would fail to load.
        Viewer::SetUp();
        Common::setPHPApiBaseURL(kApi);
        // Photos and face areas are two lists matched by position, so b.png belongs to f2 and both
        // entries must go together.
        ApiFunctions::saveUserDetails(R"({"user_token":"own","profile_image":"http://pictures.test/p.png",)"
                                      R"("gallery_images":")" +
                                      kThree + R"(","gallery_face_area":"f1,f2,f3"})");
    }
    /// The confirmation's Delete button, or null when no confirmation shows.
    static eng::Node* confirmButton() {
        // The confirmation hangs from the scene and not from the viewer, which is why it can
        // outlive the viewer.
        for (eng::Node* child : eng::Director::get().runningScene()->children())
            if (dynamic_cast<CustomPopUpLayer*>(child))
                if (eng::Node* yes = child->findPath("Canvas/MessagePopups/ExitPopup/yesBtn")) return yes;
        return nullptr;
    }
    /// Opens on page 1, asks to delete it and confirms.
    GallerySliderLayer* deleteSecond() {
        // After an accepted deletion the viewer is closed, so the returned pointer may be used
        // only once viewer() has been seen to return the same one.
        auto* v = GallerySliderLayer::show(1, kThree, true, true);
        settle(stage);
        v->showDeleteImageConfirmBox(nullptr);
        stage.frames(2);
        eng::Node* yes = confirmButton();
        // ASSERT_TRUE returns without a value and does not compile in a function that returns a
        // pointer, hence EXPECT_TRUE and the separate check before the tap.
        EXPECT_TRUE(yes);
        if (yes) stage.tap(yes);
        settle(stage, 0.2f);
        return v;
    }
    // Gives the body of the first request to the API address. An empty result means that no such
    // request with a body was made.
    std::string sentPicture() {
        for (const auto& request : server->requests())
            if (request.url == kApi && request.body) return *request.body;
        return {};
    }
};

TEST_F(Delete, TheShownPhotoGoesAndTheOwnRecordFollowsTheServer) {
    server->answer(kApi, 200,
                   R"({"status":1,"message":"Gallery Image Successfully Deleted.","result":{"user_token":"own",)"
                   R"("profile_image":"http://pictures.test/p.png","gallery_images":")" +
                       kA + "," + kC + R"(","gallery_face_area":"f1,f3"}})");
    deleteSecond();
    // Encoding the pair x and kB gives "x=" and the escaped address; substr(2) cuts off "x=",
    // leaving the value as it must stand in the body.
    EXPECT_NE(sentPicture().find("gallery_image=" + eng::HttpRequest::encodeForm({{"x", kB}}).substr(2)),
              std::string::npos)
        << sentPicture();
    EXPECT_FALSE(viewer());
    EXPECT_EQ(ApiFunctions::getUserDetails("gallery_images", ApiFunctions::kTextMember), kA + "," + kC);
    EXPECT_EQ(ApiFunctions::getUserDetails("gallery_face_area", ApiFunctions::kTextMember), "f1,f3");
}

TEST_F(Delete, AConfirmationThatOutlivesTheViewerOnlyCloses) {
    auto* v = GallerySliderLayer::show(1, kThree, true, true);
    settle(stage);
    v->showDeleteImageConfirmBox(nullptr);
    stage.frames(2);
    // Only the viewer is removed here; the confirmation stays open and its button still works.
    v->removeLayer(nullptr);
    stage.frames(2);
    ASSERT_FALSE(viewer());
    eng::Node* yes = confirmButton();
    ASSERT_TRUE(yes);
    stage.tap(yes);
    settle(stage, 0.2f);
    EXPECT_FALSE(confirmButton());
    EXPECT_EQ(sentPicture(), "");
    EXPECT_EQ(ApiFunctions::getUserDetails("gallery_images", ApiFunctions::kTextMember), kThree);
}

TEST_F(Delete, ARefusalOrALostReplyLeavesViewerAndRecord) {
    struct Case {
        const char* what;
        long code;
        std::string body;
    };
    // The lost case runs while nothing is registered for the API address. The refusal arrives with
    // HTTP status 200, so only "status":0 in the body tells it from a success.
    for (const Case& c :
         {Case{"lost", 0, ""}, Case{"refused", 200, R"({"status":0,"message":"No such photo","result":{}})"}}) {
        SCOPED_TRACE(c.what);
        if (c.code != 0) server->answer(kApi, c.code, c.body);
        auto* v = deleteSecond();
        EXPECT_EQ(viewer(), v);
        EXPECT_EQ(ApiFunctions::getUserDetails("gallery_images", ApiFunctions::kTextMember), kThree);
        v->removeLayer(nullptr);
        stage.frames(2);
    }
}

}  // namespace
