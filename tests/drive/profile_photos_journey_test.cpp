// The editor's photo gallery by taps, against the local server: photos picked from the host's card, a drag,
// a deletion, and what the editor shows when it is opened again, also after the app was started again.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

EditSelfProfileLayer* editor() {
    auto* profile = childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName);
    return profile ? childNamed<EditSelfProfileLayer>(profile, EditSelfProfileLayer::kNodeName) : nullptr;
}

void openEditor(Driver& app) {
    // The home screen's own box is named by the player's token.
    const std::string ownBox = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    app.expect(Target::text(ownBox));
    app.tap(Target::text(ownBox));
    app.expect(Target::picture("UserProfile/btnEdit.png"));
    app.tap(Target::picture("UserProfile/btnEdit.png"));
    app.expect(Target::text("img1"));
}

std::vector<std::string> shownPhotos() {
    std::vector<std::string> urls;
    if (EditSelfProfileLayer* open = editor())
        for (const UserImage* image : open->galleryRecords()) urls.push_back(image->imageUrl);
    return urls;
}

Target centreOf(const eng::Node* node) {
    const eng::Vec2 at = node->worldBox().center();
    return Target::at(at.x, at.y);
}

TEST(ProfilePhotosJourney, ThreePhotosADragAndADeletionStayInTheirOrder) {
    Driver::Options options;
    options.home = true;
    Driver app(options);
    openEditor(app);
    const char* portraits[] = {"server/avatars/emoji-1f42f.png", "server/avatars/emoji-1f43a.png",
                               "server/avatars/emoji-1f43c.png"};
    for (int n = 1; n <= 3; ++n) {
        app.tap(Target::text("img" + std::to_string(n)));
        app.tap(Target::text("Choose a photo"));
        app.tap(Target::text(portraits[n - 1]));
        app.wait(1);
    }
    const std::vector<std::string> added = shownPhotos();
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(Common::splitString(ApiFunctions::getUserDetails("gallery_images", ApiFunctions::kTextMember), ','),
              added);

    const eng::Vec2 first = editor()->photoSlot(1)->worldBox().center();
    const eng::Vec2 third = editor()->photoSlot(3)->worldBox().center();
    app.drag(first, third);
    app.wait(1);
    ASSERT_EQ(shownPhotos(), (std::vector<std::string>{added[1], added[2], added[0]}));

    // The badge of the photo that now stands first.
    app.tap(centreOf(editor()->galleryRecords()[0]->node->childByName("edit")));
    app.tap(Target::text("Delete"));
    app.expect(Target::text("Gallery Image Successfully Deleted."));
    app.tap(Target::text("OK"));
    const std::vector<std::string> kept{added[2], added[0]};
    EXPECT_EQ(shownPhotos(), kept);

    app.key(eng::Key::Back);  // the editor closes, and the profile with it
    app.wait(1);
    ASSERT_FALSE(editor());
    openEditor(app);
    EXPECT_EQ(shownPhotos(), kept);

    app.restartApp();
    openEditor(app);
    EXPECT_EQ(shownPhotos(), kept);
}

}  // namespace
