#include "core/social/FriendsRequestLayer.h"

#include <algorithm>

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/FriendPushes.h"
#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr float kHeaderHeight = 70;
constexpr float kRowGap = 16;
constexpr int kProfileZ = 50;
constexpr const char* kInviteLog = "po_table_invites";
constexpr float kJoinRight = 60;

/// The stored table invitations, oldest first; an unreadable log holds none.
eng::Json storedInvitations() {
    const std::string log = Common::getUserDefaultStringValue(kInviteLog, "");
    if (log.empty()) return eng::Json();
    auto parsed = eng::Json::parse("[" + log + "]");
    return parsed && parsed->isArray() ? *parsed : eng::Json();
}

void showOneButtonPopup(const char* message) {
    Common::showLayerOnScene(CustomPopUpLayer::create("", message, "OK", "", "SGreen-btn.png", "", 1,
                                                      CustomPopUpLayer::removePopUp, nullptr, nullptr));
}

eng::Label* rowLabel(const std::string& text, const char* font, float size, eng::Color3 colour) {
    auto* label =
        Common::makeLabel(text.c_str(), font, size, {}, colour, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0, 0.5f});
    return label;
}

/// "Age, gender" and the place of a request's sender; a hidden or unknown birthday gives no age.
std::string requestLine(const eng::Json& sender) {
    const std::string dob = sender["dob"].text();
    const int age = dob.empty() || dob.starts_with("0000") ? 0 : Common::getUserAge(dob);
    std::string line = age > 0 && age <= 120 ? std::to_string(age) : "";
    const std::string gender = sender["gender"].text();
    if (!gender.empty()) line += (line.empty() ? "" : ", ") + gender;
    const std::string place = Common::getUserLocation(sender["city"].text(), sender["country"].text());
    if (!place.empty()) line += (line.empty() ? "" : "  \xc2\xb7  ") + place;
    return line;
}

}  // namespace

FriendsRequestLayer* FriendsRequestLayer::create(eng::Size size, int origin) {
    auto* list = make<FriendsRequestLayer>();
    if (!list->init(size, origin)) return nullptr;
    return list;
}

FriendsRequestLayer::~FriendsRequestLayer() {
    isAlive_ = false;
}

bool FriendsRequestLayer::init(eng::Size size, int origin) {
    origin_ = origin;
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setContentSize(size);
    setName(kNodeName);
    isAlive_ = true;
    auto* view = eng::ScrollView::create(size, eng::ScrollView::Direction::Vertical);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    addChild(view);
    view_ = view;
    ApiFunctions().getFriendRequestList(onReply(this,
                                                [this](const eng::HttpResponse& reply) {
                                                    onRequestLists(ApiFunctions::getResponseDataIntoChar(reply));
                                                }),
                                        true);
    redraw();
    return true;
}

void FriendsRequestLayer::keepLists(const eng::Json& result) {
    // A reply without its lists keeps the ones shown.
    if (result["list"].isObject()) lists_ = result["list"];
}

void FriendsRequestLayer::onRequestLists(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    if (auto envelope = eng::Json::parse(body)) keepLists((*envelope)["result"]);
    redraw();
}

void FriendsRequestLayer::answer(const std::string& purpose, const std::string& requestToken) {
    if (requestToken.empty()) return;
    ApiFunctions().callFriendRequestAcceptedDeclined(
        onReply(this,
                [this, accepted = purpose == "acceptFriendshipRequest"](const eng::HttpResponse& reply) {
                    onAnswered(ApiFunctions::getResponseDataIntoChar(reply), accepted);
                }),
        purpose, requestToken);
}

void FriendsRequestLayer::onAnswered(const std::string& body, bool accepted) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    Common::totalNotifications = std::max(0, Common::totalNotifications - 1);
    if (accepted) welcomeNewFriend((*envelope)["result"]);
    keepLists((*envelope)["result"]);
    redraw();
}

float FriendsRequestLayer::addSection(const char* title, const eng::Json& entries, bool waiting, float y) {
    const float width = view_->contentSize().width;
    auto* header = rowLabel(title, kBold, 34, {255, 200, 74});
    header->setPosition(30, y - kHeaderHeight / 2);
    view_->addChild(header);
    y -= kHeaderHeight;
    if (!entries.isArray()) return y;
    for (const eng::Json& entry : entries.elements()) {
        auto* row = eng::Sprite::create("friendsLayer/requestRow.png");
        if (!row) break;
        const eng::Size box = row->contentSize();
        row->setScale(std::min(1.f, (width - 40) / box.width));
        row->setPosition(width / 2, y - box.height * row->scale() / 2);
        view_->addChild(row);
        const eng::Json sender = entry["sender_details"];
        std::string name = sender["name"].text();
        std::erase(name, '\\');
        if (auto* photo = CustomButton::create(
                "friend-default-image.png", "friend-default-image.png", "friend-default-image.png",
                sender["profile_image"].text(), [this](eng::Node* tapped) { openSender(tapped); }, "", false)) {
            photo->setName(sender["user_token"].text());
            photo->setAnimation(false);
            const float side = std::max(1.f, photo->contentSize().height);
            photo->setScale(120 / side);
            photo->setPosition(90, box.height / 2);
            row->addChild(photo);
        }
        auto* nameLabel = rowLabel(Common::getUserFirstName(name), kBold, 32, {255, 255, 255});
        nameLabel->setPosition(180, box.height * 0.66f);
        row->addChild(nameLabel);
        std::string line = requestLine(sender);
        if (!waiting)
            line = "accepted your request " + Common::timeCalculator(static_cast<long>(entry["time_diff"].number()));
        auto* about = rowLabel(line, kRegular, 26, {210, 206, 240});
        about->setPosition(180, box.height * 0.32f);
        row->addChild(about);
        if (waiting) {
            const std::string token = entry["friendship_request_token"].text();
            float x = box.width - 120;
            for (const auto& [picture, purpose] :
                 {std::pair{"friendsLayer/declineBtn.png", "declineFriendshipRequest"},
                  std::pair{"friendsLayer/acceptBtn.png", "acceptFriendshipRequest"}}) {
                std::string what = purpose;
                auto* button = CustomButton::create(
                    picture, picture, picture, "", [this, what, token](eng::Node*) { answer(what, token); }, "", false);
                if (!button) continue;
                button->setName(token);
                button->setPosition(x, box.height / 2);
                row->addChild(button);
                x -= 220;
            }
        }
        (waiting ? drawnPending_ : drawnAccepted_)++;
        y -= box.height * row->scale() + kRowGap;
    }
    return y;
}

void FriendsRequestLayer::redraw() {
    if (!view_) return;
    view_->removeAllChildren();
    drawnPending_ = drawnAccepted_ = 0;
    const eng::Size area = view_->contentSize();
    const eng::Json none;
    const eng::Json pending = lists_ ? (*lists_)["pendingRequests"] : none;
    const eng::Json accepted = lists_ ? (*lists_)["acceptedRequests"] : none;
    const auto rows = [](const eng::Json& list) { return list.isArray() ? list.elements().size() : 0u; };
    const eng::Json invitations = storedInvitations();
    float rowHeight = 162;
    if (auto* sample = eng::Sprite::create("friendsLayer/requestRow.png")) {
        rowHeight = sample->contentSize().height * std::min(1.f, (area.width - 40) / sample->contentSize().width);
    }
    const float used = 3 * kHeaderHeight +
                       static_cast<float>(rows(pending) + rows(accepted) + rows(invitations)) * (rowHeight + kRowGap);
    const float inner = std::max(area.height, used + 40);
    view_->setInnerContainerSize({area.width, inner});
    drawnInvitations_ = 0;
    emptyText_ = nullptr;
    // Declined entries are never drawn: with nothing else the list says it is empty instead of staying blank.
    if (rows(pending) + rows(accepted) + rows(invitations) == 0) {
        view_->setInnerContainerSize(area);
        auto* empty = rowLabel(kEmptyText, kRegular, 34, {201, 201, 205});
        empty->setAnchor({0.5f, 0.5f});
        empty->setPosition(area.width / 2, area.height / 2);
        view_->addChild(empty);
        emptyText_ = empty;
        return;
    }
    float y = addSection("Friends Requests", pending, true, inner);
    y = addInvitations(invitations, y);
    addSection("Friends Requests Accepted", accepted, false, y);
    view_->jumpToTop();
}

void FriendsRequestLayer::openSender(eng::Node* photo) {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene || !photo || photo->name().empty()) return;
    if (auto* open = childNamed<eng::Node>(scene, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    if (auto* profile = UserProfileLayer::create(1, 0, photo->name())) {
        profile->setAnchor({0, 0});
        scene->addChild(profile, kProfileZ);
    }
}

void FriendsRequestLayer::welcomeNewFriend(const eng::Json& result) {
    const eng::Json& other = result["accepted_user_details"];
    FriendPushes::send(other["user_referral_id"].text(), other["session_id"].text(), FriendPushes::kFriendAccepted,
                       FriendPushes::ownFirstName(), "IS NOW YOUR FRIEND");
    // A reply without the list keeps the stored one.
    if (result["friends_list"].isArray()) {
        ApiFunctions::updateUserDetails(ApiFunctions::convertJsonObjectArrayToString(result["friends_list"]), "friends",
                                        ApiFunctions::kArrayMember);
        if (auto* home = runningSceneAs<HomeScene>("HOME_SCENE")) home->showPageViewItems("friend_list");
    }
}

float FriendsRequestLayer::addInvitations(const eng::Json& invitations, float y) {
    if (!invitations.isArray()) return y;
    const float width = view_->contentSize().width;
    for (const eng::Json& invitation : invitations.elements()) {
        auto* row = eng::Sprite::create("friendsLayer/requestRow.png");
        if (!row) break;
        const eng::Size box = row->contentSize();
        row->setScale(std::min(1.f, (width - 40) / box.width));
        row->setPosition(width / 2, y - box.height * row->scale() / 2);
        view_->addChild(row);
        // The invitation names no one the photo could open: it shows the inviter and takes no tap.
        if (auto* photo =
                CustomButton::create("friend-default-image.png", "friend-default-image.png", "friend-default-image.png",
                                     invitation["image"].text(), nullptr, "", false)) {
            photo->setAnimation(false);
            photo->setTouchEnabled(false);
            const float side = std::max(1.f, photo->contentSize().height);
            photo->setScale(120 / side);
            photo->setPosition(90, box.height / 2);
            row->addChild(photo);
        }
        std::string name = invitation["friendName"].text();
        auto* nameLabel = rowLabel(Common::getUserFirstName(name), kBold, 32, {255, 255, 255});
        nameLabel->setPosition(180, box.height / 2);
        row->addChild(nameLabel);
        if (auto* join = CustomButton::create(
                "invitePlayButton.png", "invitePlayButton.png", "invitePlayButton.png", "",
                [this](eng::Node* sender) { tablePlayClick(sender); }, "", false)) {
            join->setName(invitation["inviteFriendId"].text());
            join->setExtraText(invitation["inviteFriendSessionId"].text());
            join->setAnimation(false);
            join->setAnchor({1, 0.5f});
            join->setPosition(box.width - kJoinRight, box.height / 2);
            const eng::Size size = join->contentSize();
            join->addLabel("Play", kBold, 30, {size.width / 2, size.height / 2}, {255, 255, 255}, 1, false, false,
                           {0, 0, 0, 255}, {0, 0, 0, 255});
            row->addChild(join);
        }
        ++drawnInvitations_;
        y -= box.height * row->scale() + kRowGap;
    }
    return y;
}

void FriendsRequestLayer::tablePlayClick(eng::Node* sender) {
    auto* join = dynamic_cast<CustomButton*>(sender);
    if (!join) return;
    auto* table = runningSceneAs<GamePlay>(GamePlay::kSceneName);
    if (table && table->ownPlayer()) {
        showOneButtonPopup("You can't join table, you are already playing.");
        return;
    }
    // The badge drops only for a join that goes to the host, and never below nothing.
    Common::totalNotifications = std::max(0, Common::totalNotifications - 1);
    CppToAndroid::getUserZoneAndRoom(join->name(), join->getExtraText());
    Common::setUserDefaultStringValue(kInviteLog, "");
}

void FriendsRequestLayer::showFriendInvite(HostEventRecord record) {
    Common::updateInvitefriendJson(record);
    redraw();
}

void FriendsRequestLayer::showPlayerNotAvailPopUp() {
    redraw();
    showOneButtonPopup("The friend who invited you is not playing on the table now");
}
