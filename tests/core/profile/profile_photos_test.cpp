// The editor's photo section, driven by real touches against a web server that answers as each case says:
// what a reorder and a deletion send, and what refused replies and cancelled touches leave behind.

#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/GallerySliderLayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// The number alone fixes both forms the tests compare: photo(2) is the full address held in
// records, and its last segment, p2.png, is the name a reorder sends.
std::string photo(int n) {
    return "http://game.test/up/uploads/gallery/p" + std::to_string(n) + ".png";
}

// Joins full addresses with commas and leaves no trailing one, unlike the order a reorder sends,
// which ends in a comma. An empty list gives an empty string.
std::string galleryOf(std::initializer_list<int> photos) {
    std::string list;
    for (int n : photos) list += (list.empty() ? "" : ",") + photo(n);
    return list;
}

// Both arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
// The profile image is photo 1 whatever the gallery contains.
std::string recordWith(const std::string& gallery, const std::string& faces) {
    return R"({"user_token":"own-token","name":"Asha","gender":"Female","dob":"","hide_dob":"0","about":"",)"
           R"("profile_image":")" +
           photo(1) + R"(","gallery_images":")" + gallery + R"(","gallery_face_area":")" + faces +
           R"(","friends":[],"bookmarks":[]})";
}

// A successful reply carries the whole user record in its result, so a test chooses here which
// gallery and face areas the editor is told to keep.
std::string accepted(const std::string& gallery, const std::string& faces) {
    return R"({"status":1,"message":"Done","messageTitle":"","result":)" + recordWith(gallery, faces) + "}";
}

// Status 0 with no result: there is no record to adopt, and the message is the text the tests look
// for on screen.
const std::string kRefused = R"({"status":0,"message":"Those are not your photos.","messageTitle":"Refused"})";
// Areas for the first two photos only, with different numbers in each, so a test can follow an
// area as its photo moves and see what stands in for a photo without one.
const std::string kFaces = "x1:1#y1:1#x2:9#y2:9,x1:2#y1:2#x2:8#y2:8";

// Each test sets the server's replies, calls open() and then acts through held. The helpers that
// read the gallery go through held, so open() has to come first.
class ProfilePhotos : public AppTest {
protected:
    ProfilePhotos() {
        setAddresses();
        server->onPurpose("getProfileOptions", 200, R"({"status":1,"message":"","messageTitle":"","result":[]})");
        scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        run(0.1f);
    }
    // The record is saved before the editor is created, because the gallery shown comes from that
    // record. A second call adds another editor to the same scene and points held at the new one.
    EditSelfProfileLayer* open(const std::string& gallery, const std::string& faces = kFaces) {
        ApiFunctions::saveUserDetails(recordWith(gallery, faces));
        auto* editor = EditSelfProfileLayer::create();
        editor->setAnchor({0, 0});
        scene->addChild(editor, 1000);
        run(0.1f);
        held = editor;
        return editor;
    }
    // Reads the order of the editor's records, not where the nodes stand, so tests that care about
    // places compare positions separately.
    [[nodiscard]] std::vector<std::string> shownOrder() const {
        std::vector<std::string> urls;
        for (const UserImage* image : held->galleryRecords()) urls.push_back(image->imageUrl);
        return urls;
    }
    // Slots are numbered from 1, and the number stays with the node, not the place: after a
    // reorder, slot 1's centre is wherever that node now rests.
    [[nodiscard]] eng::Vec2 slotCentre(int number) const { return held->photoSlot(number)->worldBox().center(); }
    /// A finger from one point to another in steps, then lifted (or taken away by the system).
    void drag(eng::Vec2 from, eng::Vec2 to, bool cancelled = false) {
        auto& director = eng::Director::get();
        director.touchBegan(0, director.designToWindow(from));
        stage.frames();
        constexpr int kSteps = 8;
        // The last step has i equal to kSteps, so the finger lands exactly on the target; a 200
        // unit drag moves 25 units a step. Frames run between steps so that the scene sees each
        // move separately.
        for (int i = 1; i <= kSteps; ++i) {
            director.touchMoved(0, director.designToWindow(from + (to - from) * (float(i) / kSteps)));
            stage.frames();
        }
        if (cancelled) {
            director.touchCancelled(0);
        } else {
            director.touchEnded(0, director.designToWindow(to));
        }
        // Tests read the sent requests and the stored record straight after a drag, so the time
        // for the reply to be handled has to pass here.
        run(0.1f);
    }
    [[nodiscard]] bool showsText(const std::string& text) const { return labelWith(running(), text) != nullptr; }
    // Searches depth first for an exact match and returns null when there is none. A matching
    // label that is not shown is passed over, so text left in a hidden popup does not count.
    static eng::Label* labelWith(eng::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(node); label && label->text() == text && label->isShown())
            return label;
        for (const auto& child : node->children())
            if (eng::Label* found = labelWith(child.get(), text)) return found;
        return nullptr;
    }
    [[nodiscard]] std::string record(const char* key) const {
        return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
    }
    // A missing scroll view counts as locked, so a check that scrolling is free fails plainly
    // instead of calling through a node that is not there.
    [[nodiscard]] bool scrollLocked() const {
        return !held->findPath("Canvas/editProfile/scrollview") ||
               !held->find<eng::ScrollView>("Canvas/editProfile/scrollview")->isTouchEnabled();
    }

    eng::Scene* scene = nullptr;
    eng::Handle<EditSelfProfileLayer> held;
};

TEST(EditorGallery, FileNamesReorderStepsAndTheSentOrder) {
    // The name is whatever follows the last slash: dots in the host or in the name itself do not
    // cut it, and an address with no slash is returned whole.
    for (const auto& [url, name] : std::vector<std::pair<std::string, std::string>>{
             {"http://127.0.0.1:47800/up/uploads/gallery/ab-12.png", "ab-12.png"},
             {"https://photos.example.co.uk/u/3/face.v2.jpg", "face.v2.jpg"},
             {"plain.png", "plain.png"}})
        EXPECT_EQ(galleryFileName(url), name) << url;

    struct Case {
        int selected, target;
        std::vector<int> order;
    };
    // The moved photo ends at the index its target held. Going forward, 2 onto 4 lands behind the
    // target; going back, 5 onto 1 lands ahead of it; a photo dropped on itself changes nothing.
    for (const Case& c : {Case{2, 4, {1, 3, 4, 2, 5}}, Case{2, 1, {2, 1, 3, 4, 5}}, Case{5, 1, {5, 1, 2, 3, 4}},
                          Case{3, 3, {1, 2, 3, 4, 5}}}) {
        // Sized once up front, because shown keeps pointers into this vector and growing it would
        // leave them dangling.
        std::vector<UserImage> images(5);
        std::vector<UserImage*> shown;
        for (int i = 0; i < 5; ++i) {
            images[i].slot = i + 1;
            shown.push_back(&images[i]);
        }
        moveBefore(shown, &images[c.selected - 1], &images[c.target - 1]);
        std::vector<int> order;
        order.reserve(shown.size());
        for (const UserImage* image : shown) order.push_back(image->slot);
        EXPECT_EQ(order, c.order) << c.selected << " onto " << c.target;
    }

    // Photos beyond the nine shown go along after them, so that a reorder drops none.
    std::vector<std::string> images, faces{"f1", "f2"};
    for (int n = 1; n <= 11; ++n) images.push_back(photo(n));
    std::vector<UserImage> records(2);
    records[0] = {.slot = 1, .imageUrl = photo(2), .faceArea = "f2"};
    records[1] = {.slot = 2, .imageUrl = photo(1), .faceArea = "f1"};
    // The two records are swapped, so their names and areas lead in that order, and photos 3 to 11
    // follow from the full list. Having no areas of their own, those nine get kNoFaceArea.
    const GalleryOrder order = galleryOrder({&records[0], &records[1]}, images, faces);
    EXPECT_EQ(order.images, "p2.png,p1.png,p3.png,p4.png,p5.png,p6.png,p7.png,p8.png,p9.png,p10.png,p11.png,");
    EXPECT_EQ(
        order.faces, "f2,f1," + [] {
            std::string rest;
            for (int n = 3; n <= 11; ++n) rest += std::string(n > 3 ? "," : "") + kNoFaceArea;
            return rest;
        }());
}

TEST_F(ProfilePhotos, NinePhotosAtMostAreShownAndAnEmptySlotTappedInPlaceAddsOne) {
    open(galleryOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(held->galleryRecords().size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(held->photoSlot(n)->childByName("cliping")) << n;
        EXPECT_TRUE(held->photoSlot(n)->childByName("edit")->isVisible()) << n;
    }

    open(galleryOf({1, 2}));
    EXPECT_FALSE(held->photoSlot(3)->childByName("cliping"));
    EXPECT_FALSE(held->photoSlot(3)->childByName("edit")->isVisible());
    drag(slotCentre(3), slotCentre(3) + eng::Vec2{25, 0});  // too far for a tap
    EXPECT_FALSE(held->childByName("avatarCategoryLayerObj"));
    EXPECT_FALSE(scrollLocked());
    stage.tap(slotCentre(3));
    run(0.1f);
    EXPECT_TRUE(held->childByName("avatarCategoryLayerObj"));
    // Opening the chooser for a new photo must not send anything, unlike a tap on a filled slot,
    // which sends the order.
    EXPECT_TRUE(server->sentWith("updateUserDetails").empty());
}

TEST_F(ProfilePhotos, APhotosPictureOpensTheViewerAtItsOwnPlaceWithTheWholeGallery) {
    open(galleryOf({1, 2, 3}));
    eng::Node* picture = held->photoSlot(2)->findPath("cliping");
    ASSERT_TRUE(picture && !picture->children().empty());
    held->showLargerImage(picture->children()[0].get());
    run(0.1f);
    auto* viewer = running()->child<GallerySliderLayer>(GallerySliderLayer::kNodeName);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->urls(), (std::vector<std::string>{photo(1), photo(2), photo(3)}));
    // Slots count from 1 but this tag from 0, so the picture in slot 2 carries 1.
    EXPECT_EQ(picture->children()[0]->tag(), 1);  // the second photo, counted from 0
}

TEST_F(ProfilePhotos, TenPhotosRefuseAnotherWithTheLimitPopup) {
    open(galleryOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Called directly because ten photos fill all nine slots, leaving no empty one to tap.
    held->openSelectCategoryPopUp(nullptr);
    run(0.1f);
    EXPECT_TRUE(showsText("You can have maximum 10 images in gallery."));
    EXPECT_FALSE(held->childByName("avatarCategoryLayerObj"));
}

TEST_F(ProfilePhotos, DraggingTheFirstOntoTheThirdSendsTheNewOrderAndKeepsItInTheRecord) {
    const std::string moved = galleryOf({2, 3, 1});
    server->onPurpose("updateUserDetails", 200, accepted(moved, ""));
    open(galleryOf({1, 2, 3}));
    const eng::Vec2 thirdPlace = held->photoSlot(3)->position();
    drag(slotCentre(1), slotCentre(3));

    const auto sent = server->sentWith("updateUserDetails");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.at("request_type"), "swap_profileimage");
    EXPECT_EQ(sent[0].form.at("user_token"), "own-token");
    EXPECT_EQ(sent[0].form.at("gallery_images"), "p2.png,p3.png,p1.png,");
    // Areas travel with their photos: photo 2's comes first, photo 3 had none and gets the filler,
    // and photo 1's goes last.
    EXPECT_EQ(sent[0].form.at("gallery_face_area"),
              std::string("x1:2#y1:2#x2:8#y2:8,") + kNoFaceArea + ",x1:1#y1:1#x2:9#y2:9");
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{photo(2), photo(3), photo(1)}));
    EXPECT_EQ(held->galleryRecords()[2]->node->position(), thirdPlace);  // the dragged photo rests in place
    EXPECT_FALSE(scrollLocked());
    EXPECT_EQ(record("gallery_images"), moved);

    // A plain tap on a filled slot sends the order as it stands.
    stage.tap(slotCentre(1));
    run(0.1f);
    ASSERT_EQ(server->sentWith("updateUserDetails").size(), 2u);
}

TEST_F(ProfilePhotos, ARefusedReorderShowsWhyAndPutsTheRecordsOrderBack) {
    server->onPurpose("updateUserDetails", 200, kRefused);
    open(galleryOf({1, 2, 3}));
    const eng::Vec2 firstPlace = held->photoSlot(1)->position();
    drag(slotCentre(1), slotCentre(3));
    EXPECT_TRUE(showsText("Those are not your photos."));
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{photo(1), photo(2), photo(3)}));
    EXPECT_EQ(held->photoSlot(1)->position(), firstPlace);
    // Positions alone could match by chance of layout; this checks that the first record is tied
    // to slot 1's own node again.
    EXPECT_EQ(held->galleryRecords()[0]->node.get(), held->photoSlot(1));
    EXPECT_EQ(record("gallery_images"), galleryOf({1, 2, 3}));
}

TEST_F(ProfilePhotos, ACancelledDragPutsEverythingBackAndSendsNothing) {
    open(galleryOf({1, 2, 3}));
    const eng::Vec2 firstPlace = held->photoSlot(1)->position();
    drag(slotCentre(1), slotCentre(3), true);
    EXPECT_TRUE(server->sentWith("updateUserDetails").empty());
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{photo(1), photo(2), photo(3)}));
    EXPECT_EQ(held->photoSlot(1)->position(), firstPlace);
    EXPECT_TRUE(held->photoSlot(1)->childByName("edit")->isVisible());
    EXPECT_FALSE(scrollLocked());
}

TEST_F(ProfilePhotos, ARebuildAfterAReorderStartsFromTheSlotsOwnPlaces) {
    server->onPurpose("updateUserDetails", 200, accepted(galleryOf({2, 3, 1}), ""));
    open(galleryOf({1, 2, 3}));
    std::vector<eng::Vec2> places;
    for (int n = 1; n <= 9; ++n) places.push_back(held->photoSlot(n)->position());
    drag(slotCentre(1), slotCentre(3));
    // Proves the drag really moved the node; otherwise the position checks after the rebuild would
    // pass without testing anything.
    ASSERT_NE(held->photoSlot(1)->position(), places[0]);
    held->onImageUploadCallBack();
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(held->photoSlot(n)->position(), places[n - 1]) << n;
        EXPECT_EQ(held->photoSlot(n)->tag(), n);
    }
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{photo(2), photo(3), photo(1)}));
}

TEST_F(ProfilePhotos, TheBadgeDeletesItsOwnPhotoAfterAReorderAndTheSectionShowsTheServersGallery) {
    server->onPurpose("updateUserDetails", 200, accepted(galleryOf({2, 1, 3}), ""));
    // These face values differ from the ones the editor opened with, so finding them in the record
    // later shows that the deletion's reply was stored.
    server->onPurpose("deleteGalleryImage", 200, accepted(galleryOf({2, 3}), "f2,f3"));
    open(galleryOf({1, 2, 3}));
    drag(slotCentre(1), slotCentre(2));
    ASSERT_EQ(shownOrder(), (std::vector<std::string>{photo(2), photo(1), photo(3)}));

    // The badge on the photo that now stands second still names photo 1.
    stage.tap(held->galleryRecords()[1]->node->childByName("edit"));
    run(0.1f);
    ASSERT_TRUE(held->deletePopup());
    EXPECT_TRUE(showsText("Are you sure you want to delete this image ?"));
    stage.tap(held->deletePopup()->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(0.1f);
    const auto sent = server->sentWith("deleteGalleryImage");
    ASSERT_EQ(sent.size(), 1u);
    // A deletion names the photo by its full address, whereas a reorder sends bare file names.
    EXPECT_EQ(sent[0].form.at("gallery_image"), photo(1));
    EXPECT_TRUE(showsText("Gallery Image Successfully Deleted."));
    EXPECT_EQ(record("gallery_images"), galleryOf({2, 3}));
    EXPECT_EQ(record("gallery_face_area"), "f2,f3");
    EXPECT_EQ(shownOrder(), (std::vector<std::string>{photo(2), photo(3)}));
    EXPECT_FALSE(held->photoSlot(3)->childByName("cliping"));
}

TEST_F(ProfilePhotos, ARefusedOrStaleDeletionChangesNothing) {
    server->onPurpose("deleteGalleryImage", 200, kRefused);
    open(galleryOf({1, 2, 3}));
    held->showDeletePopup(2);
    held->deleteImageFromGallery(nullptr);
    run(0.1f);
    EXPECT_EQ(server->sentWith("deleteGalleryImage").size(), 1u);
    EXPECT_TRUE(showsText("Those are not your photos."));
    EXPECT_EQ(shownOrder().size(), 3u);
    EXPECT_EQ(record("gallery_images"), galleryOf({1, 2, 3}));

    // An upload's rebuild under the open popup shifts the list: the badge's index now names another photo.
    held->showDeletePopup(2);
    // Only the stored record changes here; the rebuild on the next line brings the editor's list
    // into step while the popup is still open.
    ApiFunctions::updateUserDetails(galleryOf({2, 3}), "gallery_images", ApiFunctions::kTextMember);
    held->onImageUploadCallBack();
    held->deleteImageFromGallery(nullptr);
    run(0.1f);
    // Still the one request from the refused attempt: confirming after the list has shifted sends
    // nothing, yet the popup closes.
    EXPECT_EQ(server->sentWith("deleteGalleryImage").size(), 1u);
    EXPECT_FALSE(held->deletePopup());
}

}  // namespace
}  // namespace apptest
