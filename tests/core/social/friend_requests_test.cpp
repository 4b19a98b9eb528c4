/*
 * Drives the friend-request list against a faked server and checks what it draws and which shared
 * values it changes. A test registers a JSON body for a named request, makes the list send that
 * request, lets a frame pass for the reply, and then reads the list's counters or walks its node
 * tree for buttons, labels and named strips. The badge count and the stored invitations live in
 * Common, outside the list, so cases set them up themselves. The first half works on fixed replies
 * through a fixture; the second generates replies of a chosen size to test collapsing, expanding,
 * photos and the neighbouring scenes.
 */
#include <algorithm>
#include <cctype>
#include <functional>

#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// Holds one entry of a kind the list must leave out: of five, two count as pending, one as
// accepted, and the declined one is not drawn. The entries also differ in completeness, with an
// all-zero birth date on the first and no user token on the last two.
constexpr const char* kTwoWaiting =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"pendingRequests":[)"
    R"({"friendship_request_token":"r1","sender_details":{"name":"Maya Lind","user_token":"p1","dob":"0000-00-00"}},)"
    R"({"friendship_request_token":"r2","sender_details":{"name":"Omar","user_token":"p2"}}],)"
    R"("acceptedRequests":[{"friendship_request_token":"r3","time_diff":120,"sender_details":{"name":"Lena"}}],)"
    R"("declinedRequests":[{"friendship_request_token":"r4","sender_details":{"name":"Jonas"}}]}}})";
// Serves as the reply to a decline: it brings the remaining requests with it, so the list can drop
// from two rows to one without fetching its lists again.
constexpr const char* kOneWaiting =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"pendingRequests":[)"
    R"({"friendship_request_token":"r2","sender_details":{"name":"Omar","user_token":"p2"}}]},)"
    R"("friends_list":[]}})";
// The refusal sits in the body alone. The fake sends it with HTTP status 200, so a list that
// looked just at the transport status would take it for a success.
constexpr const char* kRefused =
    R"({"status":0,"statusCode":404,"message":"This friend request is no longer open.","messageTitle":"Friends",)"
    R"("result":{}})";
// Has a list object with content but neither pending nor accepted requests, which clears the page,
// unlike an empty list object, which leaves the rows alone.
constexpr const char* kOnlyDeclined =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"declinedRequests":[)"
    R"({"friendship_request_token":"r4","sender_details":{"name":"Jonas"}}]}}})";

/// The server answers the list's request for its lists with body, asked for anew as a signed-in player's; the
/// reply comes.
void listsArrive(FriendsRequestLayer* list, apptest::FakeWeb& web, Stage& stage, const std::string& body) {
    // Saves a player only when no token is stored, so an identity that is already there stays as
    // it is.
    if (ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember).empty())
        ApiFunctions::saveUserDetails(R"({"user_token":"own-token","name":"Ana"})");
    // The body has to be registered before the list sends its request, and the frame afterwards
    // gives the reply its chance to arrive; checks made earlier would see the old rows.
    web.server->onPurpose("getFriendshipRequestLists", 200, body);
    list->getFriendRequestList();
    stage.frames(1);
}

/// The player declines the request r1 and the server answers body.
void declineAnswered(FriendsRequestLayer* list, apptest::FakeWeb& web, Stage& stage, const std::string& body) {
    web.server->onPurpose("declineFriendshipRequest", 200, body);
    auto* button = eng::Node::create();
    // The name is where the request token travels. The fake's reply is registered for the purpose
    // of the call, so the body passed in decides the outcome even in tests whose generated lists
    // hold no r1.
    button->setName("r1");
    list->declineFriendRequestStatus(button);
    stage.frames(1);
}

// Starts its tests with the two pending rows and the accepted one already drawn. The stage and the
// fake web are members, so both exist before the constructor body creates the list and outlast the
// test body; the list itself is held by plain pointer.
class FriendRequestsTest : public ::testing::Test {
protected:
    FriendRequestsTest() {
        list = FriendsRequestLayer::create({1000, 600}, 1);
        stage.scene()->addChild(list, 10);
        listsArrive(list, web, stage, kTwoWaiting);
    }
    Stage stage;
    apptest::FakeWeb web;
    FriendsRequestLayer* list = nullptr;
};

TEST_F(FriendRequestsTest, BadgeDropsOnlyForAnswersTheServerTook) {
    ASSERT_EQ(list->drawnPending(), 2);
    EXPECT_EQ(list->drawnAccepted(), 1);
    struct Case {
        const char* reply;
        int badgeBefore, badgeAfter, pendingAfter;
    };
    // The cases share one list, so their order counts: the two unusable replies leave 2 rows, the
    // first good one brings 1, and the last starts from that 1. That last case also starts with a
    // badge of 0 and expects 0, so the count must not fall to -1.
    for (const Case& c :
         {Case{kRefused, 2, 2, 2}, Case{"[]", 2, 2, 2}, Case{kOneWaiting, 2, 1, 1}, Case{kOneWaiting, 0, 0, 1}}) {
        // The badge is set afresh for each case, since the previous case's decline may have
        // lowered it.
        Common::totalNotifications = c.badgeBefore;
        declineAnswered(list, web, stage, c.reply);
        EXPECT_EQ(Common::totalNotifications, c.badgeAfter) << c.reply;
        EXPECT_EQ(list->drawnPending(), c.pendingAfter) << c.reply;
    }
    stage.frames(2);
}

TEST_F(FriendRequestsTest, RepliesWithoutListsKeepTheRowsAndDeclinedOnesAreNotDrawn) {
    listsArrive(list, web, stage, R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{}})");
    EXPECT_EQ(list->drawnPending(), 2);
    // Differs from the reply before it in two ways: the status is a string instead of a number,
    // and the list object is present but empty. Neither may wipe the rows.
    listsArrive(list, web, stage, R"({"status":"1","result":{"list":{}}})");
    EXPECT_EQ(list->drawnPending(), 2);
    EXPECT_FALSE(list->showsEmptyText());
    // Here the list does name requests, just none that are drawn, so the old rows go and the empty
    // text appears.
    listsArrive(list, web, stage, kOnlyDeclined);
    EXPECT_EQ(list->drawnPending(), 0);
    EXPECT_EQ(list->drawnAccepted(), 0);
    EXPECT_TRUE(list->showsEmptyText());  // not a blank page
    // The next redraw with rows takes the empty text away.
    listsArrive(list, web, stage, kTwoWaiting);
    EXPECT_EQ(list->drawnPending(), 2);
    EXPECT_FALSE(list->showsEmptyText());
}

}  // namespace

namespace {

/// A reply with the given numbers of waiting and accepted requests, every sender born on dob.
std::string requestLists(int pending, int accepted, const std::string& dob = "1990-05-01") {
    // Numbers the entries from zero behind a prefix, so requestLists(2, 1) yields the ids p0, p1
    // and a0. Token, user token, name and picture file all derive from the id, which lets tests
    // look for u-p0 or p0.png. A count of 0 gives an empty array, not a missing key.
    const auto entries = [&dob](const char* prefix, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) {
            if (!out.empty()) out += ",";
            const std::string id = prefix + std::to_string(i);
            out += R"({"friendship_request_token":"t-)" + id +
                   R"(","time_diff":7200,"sender_details":{"name":"Player\\ )" + id + R"( Long","user_token":"u-)" +
                   id + R"(","gender":"female","relationship_status":"Single","dob":")" + dob +
                   R"(","profile_image":"http://127.0.0.1:9/pics/)" + id + R"(.png"}})";
        }
        return out;
    };
    return R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"pendingRequests":[)" +
           entries("p", pending) + R"(],"acceptedRequests":[)" + entries("a", accepted) + "]}}}";
}

// Walks depth first and adds a match before looking into its children, so results come in tree
// order, which tests use when they index them. The starting node itself is not tested, it must not
// be null, and found is appended to, not cleared.
void collect(eng::Node* node, const std::function<bool(eng::Node*)>& wanted, std::vector<eng::Node*>& found) {
    for (const auto& child : node->children()) {
        if (wanted(child.get())) found.push_back(child.get());
        collect(child.get(), wanted, found);
    }
}

/// The buttons showing picture.
std::vector<eng::Node*> withPicture(eng::Node* root, const std::string& picture) {
    std::vector<eng::Node*> found;
    collect(
        root,
        [&picture](eng::Node* node) {
            // The cast comes first because describe() is compared for custom buttons alone;
            // another kind of node with the same picture does not count. The picture name must
            // match exactly.
            return dynamic_cast<CustomButton*>(node) && node->describe().picture == picture;
        },
        found);
    return found;
}

std::vector<std::string> texts(eng::Node* root) {
    std::vector<eng::Node*> labels;
    collect(
        root, [](eng::Node* node) { return dynamic_cast<eng::Label*>(node) != nullptr; }, labels);
    std::vector<std::string> out;
    // The static cast relies on the filter above, which lets only labels through.
    for (eng::Node* label : labels) out.push_back(static_cast<eng::Label*>(label)->text());
    return out;
}

// Finds the first node below the list with the given name, or null. Null is a result tests check
// for, as an expanded section has no strip. It serves for other named nodes too, such as a join
// button.
eng::Node* strip(FriendsRequestLayer* list, const char* name) {
    std::vector<eng::Node*> found;
    collect(
        list, [name](eng::Node* node) { return node->name() == name; }, found);
    return found.empty() ? nullptr : found.front();
}

// Puts invitations into Common's store, not into a list. The tests here call it before creating
// the list and fetching its requests, so the first drawing already counts them.
void storeInvitations(int count) {
    for (int i = 0; i < count; ++i) {
        const std::string id = "inv" + std::to_string(i);
        Common::updateInvitefriendJson({{"friendName", "Host " + id},
                                        {"image", "http://127.0.0.1:9/pics/" + id + ".png"},
                                        {"inviteFriendId", id + "-id"},
                                        {"inviteFriendSessionId", id + "-session"}});
    }
}

constexpr const char* kAccept = "NewsLayer/acceptFriendBtn.png";
constexpr const char* kDecline = "NewsLayer/declineFriendBtn.png";
// Strip faces use a different default picture from the photos of full rows, so counting by picture
// keeps the two apart.
constexpr const char* kFace = "u-details-default-image.png";

// Requests and invitations share one section, which shows a single full row when collapsed, while
// the accepted section shows up to three. The rest goes to a strip whose text counts them all,
// though it shows at most four faces in these cases: 6 requests give one row, "5 Others" and 4
// faces.
TEST(FriendRequestSections, CollapsedSectionsShowAFewRowsAndAStripOfFacesWithTheRestCounted) {
    struct Case {
        int pending, invitations, accepted;
        // A request takes the section's single row ahead of any invitation: 1 request with 3
        // invitations expects one request row, no invitation row and 3 faces. An invitation gets
        // the row when no request is waiting.
        std::size_t requestRows, inviteRows, requestFaces;
        // A null text means that no strip may exist at all, which is how a section that fits its
        // full rows is described.
        const char* requestText;
        // The share is 0.05 where the first face belongs to a request and 0.0243 where it belongs
        // to an invitation. It is 0 and unused in cases without a request strip.
        float stripStart;
        std::size_t acceptedFaces;
        const char* acceptedText;
    };
    for (const Case& c : {
             Case{1, 0, 0, 1, 0, 0, nullptr, 0, 0, nullptr},
             Case{6, 0, 0, 1, 0, 4, "and 5 Others sent you requests", 0.05f, 0, nullptr},
             Case{1, 3, 0, 1, 0, 3, "and 3 Others sent you requests", 0.0243f, 0, nullptr},
             Case{0, 2, 3, 0, 1, 1, "and 1 Others sent you requests", 0.0243f, 0, nullptr},
             Case{0, 0, 5, 0, 0, 0, nullptr, 0, 2, " And 2 Others sent you a friend request"},
             Case{2, 0, 9, 1, 0, 1, "and 1 Others sent you requests", 0.05f, 4,
                  " And 6 Others sent you a friend request"},
         }) {
        Stage stage;
        apptest::FakeWeb web;
        storeInvitations(c.invitations);
        auto* list = FriendsRequestLayer::create({1000, 600}, 1);
        stage.scene()->addChild(list);
        listsArrive(list, web, stage, requestLists(c.pending, c.accepted));
        const std::string what =
            std::to_string(c.pending) + "/" + std::to_string(c.invitations) + "/" + std::to_string(c.accepted);
        EXPECT_FALSE(list->showsEmptyText()) << what;
        EXPECT_EQ(withPicture(list, kAccept).size(), c.requestRows) << what;
        EXPECT_EQ(withPicture(list, "invitePlayButton.png").size(), c.inviteRows) << what;
        // Full rows of the collapsed form: accept first, then decline; at most three accepted rows.
        for (eng::Node* accept : withPicture(list, kAccept)) EXPECT_FLOAT_EQ(accept->position().x, 1850) << what;
        for (eng::Node* decline : withPicture(list, kDecline)) EXPECT_FLOAT_EQ(decline->position().x, 2113) << what;
        const std::size_t fullRows = withPicture(list, "NewsLayer/friendDefaultIMage.png").size();
        // Adds up the full rows of both sections. For 2 requests and 9 acceptances that is 1 + 0 +
        // 3 = 4.
        EXPECT_EQ(fullRows, c.requestRows + c.inviteRows + std::min(c.accepted, 3)) << what;

        eng::Node* requests = strip(list, FriendsRequestLayer::kRequestStrip);
        // Compares presence with expectation both ways, so a strip that is missing or one too many
        // fails here instead of slipping past the condition below.
        ASSERT_EQ(requests != nullptr, c.requestText != nullptr) << what;
        if (requests) {
            EXPECT_EQ(withPicture(requests, kFace).size(), c.requestFaces) << what;
            const auto words = texts(requests);
            EXPECT_NE(std::find(words.begin(), words.end(), c.requestText), words.end()) << what;
            // The first face's offset starts at a share of the strip's width, depending on what it shows.
            const eng::Node* first = withPicture(requests, kFace).front();
            // The face's parent carries the position and stands one drawn face width beyond the
            // offset, so that width is subtracted. The content size is unscaled and must be
            // multiplied by the scale first.
            const float faceWidth = first->contentSize().width * first->scale();
            EXPECT_NEAR(first->parent()->position().x - faceWidth, c.stripStart * requests->contentSize().width, 0.5f)
                << what;
        }
        eng::Node* accepted = strip(list, FriendsRequestLayer::kAcceptedStrip);
        ASSERT_EQ(accepted != nullptr, c.acceptedText != nullptr) << what;
        if (accepted) {
            EXPECT_EQ(withPicture(accepted, kFace).size(), c.acceptedFaces) << what;
            const auto words = texts(accepted);
            EXPECT_NE(std::find(words.begin(), words.end(), c.acceptedText), words.end()) << what;
        }
        // Empties the store so that the next case has just the invitations it puts in itself.
        Common::setUserDefaultStringValue("po_table_invites", "");
    }
}

/// Opaque pixels of the frames drawn over a clip's photo that fall where its stencil lets nothing through, and
/// the pixels looked at: a frame of another shape than the mask shows only pieces of itself.
std::pair<int, int> frameCutByMask(eng::Clip& clip) {
    auto* stencil = dynamic_cast<eng::Sprite*>(clip.stencil());
    // Without a mask picture nothing can be compared. The pair of zeros makes the caller's check
    // for looked-at pixels fail, so such a clip does not pass as well framed.
    if (!stencil || !stencil->texture()) return {0, 0};
    const eng::Texture& mask = *stencil->texture();
    const eng::Size maskSize = stencil->contentSize();
    int cut = 0;
    int looked = 0;
    std::vector<eng::Node*> frames;
    // Frames are told from the photo by their drawing order: sprites with a z above 0 lie over it.
    collect(
        &clip, [](eng::Node* node) { return node->localZ() > 0 && dynamic_cast<eng::Sprite*>(node); }, frames);
    for (eng::Node* node : frames) {
        auto* frame = static_cast<eng::Sprite*>(node);
        if (!frame->texture()) continue;
        const eng::Texture& picture = *frame->texture();
        const eng::Size size = frame->contentSize();
        // Sampling every third pixel in both directions looks at about a ninth of the picture,
        // enough for a proportion and far fewer transforms.
        constexpr int kStep = 3;
        for (int row = 0; row < picture.height(); row += kStep) {
            for (int column = 0; column < picture.width(); column += kStep) {
                // Pixels less than about half opaque are left out, so soft edges and the hole in
                // the middle of a frame do not count as looked at.
                if (picture.alphaAt(column, row) < 128) continue;
                ++looked;
                // Takes the centre of a texture pixel into the sprite's own space. Texture rows
                // count down from the top while node y grows upwards, hence the flip: in a picture
                // 100 pixels high shown 50 high, row 0 lands at y = 99.5 * 50 / 100 = 49.75.
                const eng::Vec2 local{(column + 0.5f) * size.width / float(picture.width()),
                                      (float(picture.height()) - row - 0.5f) * size.height / float(picture.height())};
                // The stencil has no parent: its toLocal reads a point of the clip's own space.
                const eng::Vec2 onMask = stencil->toLocal(clip.toLocal(frame->toWorld(local)));
                const int x = int(onMask.x * float(mask.width()) / maskSize.width);
                // Undoes the flip for the mask: with a mask of the same sizes, y = 49.75 gives 100
                // - 99.5 = 0.5, which is row 0 again.
                const int y = int(float(mask.height()) - onMask.y * float(mask.height()) / maskSize.height);
                // Only a fully transparent mask pixel counts as cut, so the mask's soft rim is not
                // held against the frame.
                if (mask.alphaAt(x, y) == 0) ++cut;
            }
        }
    }
    return {cut, looked};
}

TEST(FriendRequestSections, EveryPhotoFrameHasTheRoundShapeOfItsMask) {
    Stage stage;
    apptest::FakeWeb web;
    storeInvitations(2);
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    // Six of each overfill both sections, so both strips exist; the face counts below search
    // inside them and need them not to be null.
    listsArrive(list, web, stage, requestLists(6, 6));
    stage.frames(1);
    std::vector<eng::Node*> clips;
    collect(
        list,
        [](eng::Node* node) {
            auto* clip = dynamic_cast<eng::Clip*>(node);
            // Clips may also have stencils that are no sprites; those have no mask picture and are
            // left out.
            return clip && dynamic_cast<eng::Sprite*>(clip->stencil());
        },
        clips);
    const std::size_t faces = withPicture(strip(list, FriendsRequestLayer::kRequestStrip), kFace).size() +
                              withPicture(strip(list, FriendsRequestLayer::kAcceptedStrip), kFace).size();
    ASSERT_GT(faces, 0u);
    // Having more masked clips than strip faces shows that photos in full rows are masked as well
    // and get checked too.
    ASSERT_GT(clips.size(), faces) << "rows and strip faces alike";
    for (eng::Node* clip : clips) {
        const auto [cut, looked] = frameCutByMask(*static_cast<eng::Clip*>(clip));
        EXPECT_GT(looked, 0) << "every masked photo is framed";
        // Allows 2 percent for rounding at the rim. The division is on integers, so 120 pixels
        // allow 2 and fewer than 50 allow none.
        EXPECT_LE(cut, looked / 50) << cut << " of " << looked << " frame pixels lie outside the mask";
    }
    Common::setUserDefaultStringValue("po_table_invites", "");
}

TEST(FriendRequestSections, AStripExpandsItsSectionForGoodAndTheViewStaysWhereItWas) {
    Stage stage;
    apptest::FakeWeb web;
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    listsArrive(list, web, stage, requestLists(6, 5));
    eng::ScrollView* view = list->scrollView();
    ASSERT_NE(view, nullptr);
    view->jumpToPercentVertical(60);
    const auto offset = [](eng::ScrollView* v) {
        // Turns the percentage into a distance, because an expanded section makes the content
        // taller and the same percentage would then mean another place. With a view 600 high, 60
        // percent of content 1600 high is 600 down; at 2600 high the same distance is 30 percent.
        return v->scrolledPercentVertical() * (v->innerContainerSize().height - v->contentSize().height) / 100;
    };
    const float before = offset(view);
    ASSERT_GT(before, 0);
    // The strip is passed as the clicked node, so it has to be looked up while its section is
    // still collapsed.
    list->onClickarrowBtn(strip(list, FriendsRequestLayer::kRequestStrip));
    EXPECT_EQ(list->expandedSections(), FriendsRequestLayer::kRequestsExpanded);
    EXPECT_EQ(strip(list, FriendsRequestLayer::kRequestStrip), nullptr);
    ASSERT_EQ(withPicture(list, kAccept).size(), 6u);
    // The expanded form swaps the buttons: decline first, then accept.
    for (eng::Node* accept : withPicture(list, kAccept)) EXPECT_FLOAT_EQ(accept->position().x, 2113);
    for (eng::Node* decline : withPicture(list, kDecline)) EXPECT_FLOAT_EQ(decline->position().x, 1850);
    // Asks the list for its scroll view again, so the check does not depend on the earlier pointer
    // outliving the redraw.
    EXPECT_NEAR(offset(list->scrollView()), before, 1);

    list->onClickarrowBtn(strip(list, FriendsRequestLayer::kAcceptedStrip));
    // The sections are separate bits: opening the second adds its bit and must keep the first.
    EXPECT_EQ(list->expandedSections(),
              FriendsRequestLayer::kRequestsExpanded | FriendsRequestLayer::kAcceptedExpanded);
    EXPECT_EQ(withPicture(list, "NewsLayer/friendDefaultIMage.png").size(), 11u);
    // A new reply keeps both sections open.
    listsArrive(list, web, stage, requestLists(2, 4));
    EXPECT_EQ(withPicture(list, "NewsLayer/friendDefaultIMage.png").size(), 6u);
    // Four acceptances are more than the three a collapsed section shows, so a strip would be here
    // had the new reply closed it.
    EXPECT_EQ(strip(list, FriendsRequestLayer::kAcceptedStrip), nullptr);
}

TEST(FriendRequestSections, AnUnknownBirthdayShowsNoAgeInAnyRow) {
    for (const auto& [dob, showsAge] :
         {std::pair{"0000-00-00", false}, std::pair{"", false}, std::pair{"1990-05-01", true}}) {
        Stage stage;
        apptest::FakeWeb web;
        auto* list = FriendsRequestLayer::create({1000, 600}, 1);
        stage.scene()->addChild(list);
        listsArrive(list, web, stage, requestLists(2, 1, dob));
        for (int expand : {0, 1}) {
            // The collapsed list is checked first, as the same list is then expanded for the
            // second pass.
            if (expand) list->onClickarrowBtn(strip(list, FriendsRequestLayer::kRequestStrip));
            int descriptions = 0;
            for (const std::string& text : texts(list)) {
                if (text.find("Single") == std::string::npos) continue;
                ++descriptions;
                // An age would stand at the front of the description. The text holds "Single", so
                // it has a first character, and the cast is needed because isdigit is undefined
                // for negative char values.
                EXPECT_EQ(std::isdigit(static_cast<unsigned char>(text.front())) != 0, showsAge) << dob << " " << text;
            }
            // Guards the loop against passing with no description found. Collapsed there is one
            // request row and one accepted row, 2 in all; expanded, both requests show, which
            // makes 3.
            EXPECT_EQ(descriptions, expand ? 3 : 2) << dob;
        }
    }
}

TEST(FriendRequestSections, PhotosAreAskedForOnceAndAcceptedOnesAsThumbnails) {
    Stage stage;
    apptest::FakeWeb web;
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    listsArrive(list, web, stage, requestLists(3, 1));
    // A row photo each for the first request and the acceptance, two faces for the other requests.
    EXPECT_EQ(list->pictureRequests(), 4u);
    std::vector<eng::Node*> photos = withPicture(list, "NewsLayer/friendDefaultIMage.png");
    ASSERT_EQ(photos.size(), 2u);
    // Tree order puts the request before the acceptance. The request's photo keeps its address,
    // while the accepted one gets "thumbs/" inserted before the file name.
    EXPECT_EQ(static_cast<CustomButton*>(photos[0])->pictureAddress(), "http://127.0.0.1:9/pics/p0.png");
    EXPECT_EQ(static_cast<CustomButton*>(photos[1])->pictureAddress(), "http://127.0.0.1:9/pics/thumbs/a0.png");
    listsArrive(list, web, stage, requestLists(1, 0));
    EXPECT_EQ(list->pictureRequests(), 1u);  // the old rows' downloads went with them
}

TEST(FriendRequestSections, APhotoOnHomeOpensTheSendersProfileOrClosesTheOpenOne) {
    Stage stage;
    apptest::FakeWeb web;
    showScene<HomeScene>(HomeScene::kSceneName);
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    listsArrive(list, web, stage, requestLists(1, 0));
    std::vector<eng::Node*> photos = withPicture(list, "NewsLayer/friendDefaultIMage.png");
    ASSERT_EQ(photos.size(), 1u);
    // The photo button carries the sender's user token as its name, which ties the click to a
    // player.
    EXPECT_EQ(photos[0]->name(), "u-p0");
    list->userDetailClickProfile(photos[0]);
    stage.frames(1);
    auto* profile = childNamed<eng::Node>(stage.scene(), "USER_DETAILS_LAYER");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->localZ(), 10000);
    // The same click again acts as a toggle, so the open profile goes and no second one appears.
    list->userDetailClickProfile(photos[0]);
    stage.frames(1);
    EXPECT_EQ(childNamed<eng::Node>(stage.scene(), "USER_DETAILS_LAYER"), nullptr);
    // Elsewhere than home the photo opens nothing.
    stage.scene()->setName(GameTableSelectionScene::kSceneName);
    // Renaming the scene is enough to change the outcome, so the list goes by the scene's name. No
    // profile is open at this point, which makes a null result mean that nothing was opened.
    list->userDetailClickProfile(photos[0]);
    EXPECT_EQ(childNamed<eng::Node>(stage.scene(), "USER_DETAILS_LAYER"), nullptr);
}

TEST(FriendRequestSections, AnAnswerTheServerTookLowersTheOpenChatPanelsBadge) {
    Stage stage;
    apptest::FakeWeb web;
    showScene<HomeScene>(HomeScene::kSceneName);
    auto* chat = ChatLayer::create(1, ChatLayer::kRequestsTab);
    ASSERT_NE(chat, nullptr);
    stage.scene()->addChild(chat, 10, ChatLayer::kNodeName);
    // Uses the list the chat panel made for its requests tab, not one created by the test, so that
    // list and badge belong to the same panel.
    auto* list = childNamed<FriendsRequestLayer>(chat, FriendsRequestLayer::kNodeName);
    ASSERT_NE(list, nullptr);
    listsArrive(list, web, stage, requestLists(2, 0));
    Common::totalNotifications = 2;
    chat->updateNotificationTag();
    auto* count = chat->find<eng::Label>("Canvas/MessagePanel/topBar/friendRequestBox/bage/txt");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "2");
    declineAnswered(list, web, stage, kRefused);
    EXPECT_EQ(count->text(), "2");
    // The test does not refresh the label after a decline, so its change from 2 to 1 shows that
    // the list has the panel updated itself. The refusal before it must leave both alone.
    declineAnswered(list, web, stage, requestLists(1, 0));
    EXPECT_EQ(Common::totalNotifications, 1);
    EXPECT_EQ(count->text(), "1");
}

TEST(FriendRequestSections, AnInvitationArrivingWhileTheListShowsJoinsTheStripAfterTheRequests) {
    Stage stage;
    apptest::FakeWeb web;
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    listsArrive(list, web, stage, requestLists(1, 0));
    // One request just fills the collapsed section, so the strip found further down can only come
    // from the invitation.
    EXPECT_EQ(strip(list, FriendsRequestLayer::kRequestStrip), nullptr);
    // No frame and no server reply lies between this call and the checks, so the list has to
    // redraw and store the invitation within the call.
    list->showFriendInvite({{"friendName", "Meera Kapoor"},
                            {"image", "http://127.0.0.1:9/pics/meera.png"},
                            {"inviteFriendId", "meera-id"},
                            {"inviteFriendSessionId", "meera-session"}});
    eng::Node* requests = strip(list, FriendsRequestLayer::kRequestStrip);
    ASSERT_NE(requests, nullptr);
    const std::vector<eng::Node*> faces = withPicture(requests, kFace);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(static_cast<CustomButton*>(faces[0])->pictureAddress(), "http://127.0.0.1:9/pics/meera.png");
    EXPECT_EQ(list->drawnInvitations(), 1);
    EXPECT_NE(Common::getUserDefaultStringValue("po_table_invites", "").find("meera-id"), std::string::npos);
    // Expanded, the invitation has its join button, which carries the inviter's two ids.
    list->onClickarrowBtn(requests);
    // The button is found by the inviter's id as its name. The cast gives null both when no such
    // node exists and when it is no custom button, so one assertion covers both.
    auto* join = dynamic_cast<CustomButton*>(strip(list, "meera-id"));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->getExtraText(), "meera-session");
}

}  // namespace
