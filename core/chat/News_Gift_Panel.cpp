/*
 * Lists the player's gifts and handles their collect, chat and photo buttons. Opening shows a
 * loader and, after a short delay, requests the list; the reply fills storedEntries, from which
 * showGiftData rebuilds the rows. The collect and chat buttons carry an index into storedEntries,
 * so entries and rows have to be replaced together. Collecting shows the server's answer and, on
 * success, refreshes the stored user record and then the list. Handlers that may run after the
 * panel has closed hold it by a handle and test that first.
 */
#include "core/chat/News_Gift_Panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/ChatText.h"
#include "core/common/Common.h"
#include "core/common/Palette.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using chat::kBold;
using chat::kRegular;
constexpr const char* kRowImage = "giftPanel/giftPanelsBg.png";
constexpr float kRowGap = 80;
constexpr float kFirstRowGap = 70;
constexpr int kChatZ = 100;
/// The shared Collect pictures are drawn for the referral rows' smaller scale.
constexpr float kButtonScale = 1.5f;
using look::kBody;
using look::kGold;
using look::kQuiet;

/// A text of the server's on one line of the room it has, ending in dots where it is longer.
eng::Label* keptToLine(eng::Label* label, float room) {
    Common::showOnOneLine(label, label->text(), room);
    return label;
}

/// A row's texts: when it came, the chips or the game's gift, its sender or title, and a game gift's expiry. The
/// title, the sender and the expiry end half the row from where they start, short of the Collect or chat button.
void addRowTexts(eng::Sprite* row, const TransferedListInfo& entry) {
    // Places are fractions of the row's unscaled picture, since the texts are its children and
    // scale with it.
    const eng::Size box = row->contentSize();
    const float w = box.width, h = box.height;
    auto* time =
        chat::plainLabel(Common::getUserLastChat(static_cast<long>(entry.getGiftTime()), entry.getSenderDate()),
                         kRegular, 34, kQuiet, {0.97f * w, h + 30});
    // The text ends near the row's right side and stands 30 above its top edge, in the gap between
    // rows.
    time->setAnchor({1, 0.5f});
    row->addChild(time);
    const bool user = entry.isUserRow();
    std::string first = entry.getGiftSenderName();
    const std::string headline =
        user ? fmt::format("{} chips", Common::convertNumberIntoNumberString(entry.getGiftChipsAmount(), true, 1))
             : std::string("A gift from the Tavlin!");
    row->addChild(chat::plainLabel(headline, kBold, 52, kGold, {0.25f * w, 0.7f * h}));
    const float room = 0.5f * w;
    row->addChild(
        keptToLine(chat::plainLabel(user ? fmt::format("Gift from {} recieved", Common::getUserFirstName(first))
                                         : entry.getGiftTitle(),
                                    kRegular, 34, kBody, {0.25f * w, 0.4f * h}),
                   room));
    if (!user)
        row->addChild(keptToLine(
            chat::plainLabel(entry.getGiftGetExpiryTime(), kRegular, 30, kQuiet, {0.25f * w, 0.2f * h}), room));
}

/// The greyed "Collected" button of a friend's gift already taken.
void addCollectedMark(eng::Sprite* row) {
    auto* done = CustomButton::create("giftPanel/collectBtn_Disable.png", "giftPanel/collectBtn_Disable.png",
                                      "giftPanel/collectBtn_Disable.png", "", nullptr, "", false);
    if (!done) return;
    const eng::Size box = row->contentSize();
    done->setAnimation(false);
    done->setEnabled(false);
    done->setScale(kButtonScale);
    done->setAnchor({1, 0.5f});
    done->setPosition(box.width - 40, 0.3f * box.height);
    const eng::Size own = done->contentSize();
    done->addLabel("Collected", "Roboto-Medium.ttf", 34, {own.width / 2, own.height / 2}, {255, 255, 255}, 1, false,
                   false, {0, 0, 0, 255}, {0, 0, 0, 255});
    row->addChild(done);
}

/// An id, a flag or seconds ago: a count that fits an int; 0 when missing or refused.
int whole(const eng::Json& item, const char* key) {
    return hostValue::count(item[key], hostValue::kMaxInt).value_or(0);
}

/// The scale that fits a picture of that width into room, with a margin; pictures never grow.
float fitted(float width, float room) {
    constexpr float kMargin = 120;  // the area starts under the tab buttons' right edge
    // A picture 1600 wide in a room of 1500 gets 1380 / 1600 = 0.8625, and one 1000 wide keeps 1.
    // A width of 0 or less also gives 1, which avoids dividing by zero.
    return width <= 0 ? 1.f : std::min(1.f, (room - kMargin) / width);
}

}  // namespace

// Sets neither a sender nor a chips amount, as a gift of the game's shows a title and an expiry in
// their place. Which kind of row it becomes still depends on transfer_type, taken here without a
// default.
TransferedListInfo TransferedListInfo::fromCollection(const eng::Json& item) {
    TransferedListInfo info;
    info.setCollectionType(item["collection_type"].text());
    info.setTransferType(item["transfer_type"].text());
    info.setGiftTitle(item["collection_title"].text());
    info.setGiftTime(whole(item, "diff"));
    info.setGiftGetExpiryTime(item["expire_in"].text("Unlimited"));
    info.setGiftIsCollected(whole(item, "is_collected"));
    info.setGiftTransferId(whole(item, "transfer_id"));
    info.setSenderDate(item["send_date"].text());
    return info;
}

TransferedListInfo TransferedListInfo::fromTransfer(const eng::Json& item) {
    TransferedListInfo info;
    info.setCollectionType(item["collection_type"].text());
    // A missing type counts as "user", so a transfer without one is drawn as a user's gift, with
    // its chips amount and sender.
    info.setTransferType(item["transfer_type"].text("user"));
    info.setGiftChipsAmount(hostValue::chips(item["chips_amount"]).value_or(0));
    info.setGiftTime(whole(item, "diff"));
    info.setGiftSenderImgUrl(item["profile_image"].text());
    info.setGiftSenderId(whole(item, "sender_id"));
    info.setGiftSenderName(item["name"].text());
    info.setGiftIsCollected(whole(item, "is_collected"));
    info.setGiftTransferId(whole(item, "transfer_id"));
    info.setReferalId(item["user_referral_id"].text());
    info.setSenderDate(item["send_date"].text());
    // Kept as text and compared with "1" when the row is drawn; a missing field counts as no
    // friend.
    info.setIsMyFriend(item["is_friend"].text("0"));
    return info;
}

bool TransferedListInfo::isUserRow() const {
    return Common::checkStringMatch(transferType, "user");
}

// Decides by the collection type, not by the is_collected value; drawRow asks it for user rows
// alone.
bool TransferedListInfo::isCollectedLook() const {
    return Common::checkStringMatch(collectionType, "admin");
}

News_Gift_Panel* News_Gift_Panel::create(eng::Size size) {
    auto* panel = make<News_Gift_Panel>();
    if (!panel->init(size)) return nullptr;
    return panel;
}

bool News_Gift_Panel::init(eng::Size size) {
    setColor({0, 0, 0});
    setOpacity(0);
    setContentSize(size);
    setName(kNodeName);
    createComponents();
    // The loader hangs on the scene and not on this panel, so it does not go with the panel by
    // itself. The handle is set only when the loader was really put up.
    if (auto* newLoader = LoaderLayer::create(eng::Director::get().visibleSize(), true, "")) {
        if (Common::showLayerOnScene(newLoader)) loader = newLoader;
    }
    scheduleOnce(
        "gift_list", [this] { appUpdateSchedule(kFirstRequestDelay); }, kFirstRequestDelay);
    return true;
}

void News_Gift_Panel::onExit() {
    // Whatever became of the list request, the loader never outlives the panel.
    removeLoader();
    cencelHttpsRequests();
    eng::ColorLayer::onExit();
}

void News_Gift_Panel::createComponents() {
    const eng::Size size = contentSize();
    float headerHeight = 0;
    if (auto* header = eng::Sprite::create("giftPanel/imageHeader.png")) {
        header->setAnchor({0.5f, 1});
        header->setPosition(size.width / 2, size.height);
        const eng::Size box = header->contentSize();
        header->setScale(fitted(box.width, size.width));
        addChild(header);
        // The height after scaling, because the list gets what the header leaves: a picture 150
        // high at scale 0.8 takes 120. Without a header picture the list has the full height.
        headerHeight = box.height * header->scale();
        auto* title = chat::plainLabel("YOUR GIFTS", kBold, 48, kGold, {0.08f * box.width, box.height / 2});
        header->addChild(title);
    }
    auto* newView =
        eng::ScrollView::create({size.width, size.height - headerHeight}, eng::ScrollView::Direction::Vertical);
    newView->setBounceEnabled(true);
    newView->setScrollBarEnabled(true);
    addChild(newView, 1);
    view = newView;
}

// Runs for the first load and again after a gift was collected; the second time the loader has
// already gone and removeLoader does nothing.
void News_Gift_Panel::getTotalUpdates() {
    // Refused or lost: the loader goes all the same, and the previous rows stay.
    ApiFunctions().sendRequestToGetGiftList(onResult(this, [this](const eng::Json& result) {
                                                onCompleteGetGiftOfferCompleted(result);
                                            }).whenRefused([this] {
                                                  removeLoader();
                                              }).whenLost([this] { removeLoader(); }));
}

void News_Gift_Panel::onCompleteGetGiftOfferCompleted(const eng::Json& result) {
    removeLoader();
    // The reply is the whole list, so the old entries go first; without that a refresh would show
    // gifts twice. Collections come ahead of transfers, and this order gives the rows their
    // indexes.
    storedEntries.clear();
    for (const eng::Json& item : result["collection_list"].elements())
        storedEntries.push_back(TransferedListInfo::fromCollection(item));
    for (const eng::Json& item : result["transfered_list"].elements())
        storedEntries.push_back(TransferedListInfo::fromTransfer(item));
    showGiftData();
}

void News_Gift_Panel::showGiftData() {
    if (!view) return;
    cencelHttpsRequests();
    view->removeAllChildren();
    // Made just to measure a row and not added to the view; without the picture a row counts as
    // 200 high.
    auto* probe = eng::Sprite::create(kRowImage);
    const eng::Size area = view->contentSize();
    const float rowHeight = probe ? probe->contentSize().height * fitted(probe->contentSize().width, area.width) : 200;
    // With rows 200 high, three entries need 3 * 280 + 80 = 920. In a view 600 high the container
    // is then 920 and the row tops lie at 850, 570 and 290, which leaves 90 under the last row.
    const float inner =
        std::max(area.height, static_cast<float>(storedEntries.size()) * (rowHeight + kRowGap) + kRowGap);
    view->setInnerContainerSize({area.width, inner});
    if (storedEntries.empty()) {
        auto* none = Common::makeLabel("No gifts yet.", kRegular, 44, {area.width / 2, area.height / 2}, kQuiet, 1,
                                       false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        view->addChild(none);
    }
    for (int i = 0; i < static_cast<int>(storedEntries.size()); ++i) {
        // The first row starts 70 below the container's top, which leaves space for the time text
        // standing above its picture.
        drawRow(i, inner - kFirstRowGap - static_cast<float>(i) * (rowHeight + kRowGap));
    }
    removeLoader();
}

void News_Gift_Panel::drawRow(int index, float top) {
    const TransferedListInfo& entry = storedEntries[index];
    auto* row = eng::Sprite::create(kRowImage);
    if (!row) return;
    const eng::Size box = row->contentSize();
    const float w = box.width, h = box.height;
    row->setScale(fitted(w, view->contentSize().width));
    // Anchored at its top edge, so the given top is the row's upper edge whatever the scale.
    row->setAnchor({0.5f, 1});
    row->setPosition(view->contentSize().width / 2, top);
    view->addChild(row);

    addRowTexts(row, entry);
    const bool user = entry.isUserRow();

    // Two values give three looks: a row that is not a user's gets a Collect button, a user row of
    // collection type "admin" gets the Collected mark, and the remaining user rows get the chat
    // button and the sender's photo.
    const bool collected = user && entry.isCollectedLook();
    if (auto* icon = eng::Sprite::create(user && !collected ? "giftPanel/friendGift.png" : "giftPanel/adminGift.png")) {
        icon->setPosition(0.02f * w + icon->contentSize().width / 2 - (collected ? 10.f : 0.f), 0.5f * h);
        row->addChild(icon);
    }
    if (!user) {
        if (auto* collect = CustomButton::create(
                "giftPanel/collectBtn.png", "giftPanel/collectBtn.png", "giftPanel/collectBtn.png", "",
                [this, index](eng::Node*) { clickOnCollectButton(index); }, "", false)) {
            collect->setAnimation(false);
            collect->setTag(index);
            collect->setScale(kButtonScale);
            collect->setPosition(0.85f * w, 0.3f * h);
            const eng::Size own = collect->contentSize();
            collect->addLabel("Collect", kRegular, 34, {own.width / 2, own.height / 2}, {255, 255, 255}, 1, false,
                              false, {0, 0, 0, 255}, {0, 0, 0, 255});
            row->addChild(collect);
        }
        return;
    }
    // A collected gift keeps its chat icon hidden, named "Admin"; a sender who is no friend, "NoFriend".
    if (auto* chat = CustomButton::create(
            "giftPanel/chatIcon.png", "giftPanel/chatIcon.png", "giftPanel/chatIcon.png", "",
            [this, index](eng::Node* sender) { clickOnFrienChatButton(index, sender->name()); }, "", false)) {
        chat->setAnimation(false);
        chat->setTag(index);
        // The name carries the decision to clickOnFrienChatButton, which reads it on a tap:
        // "Admin" and "NoFriend" lead to a popup, and a referral id leads to the request that
        // opens the chat.
        chat->setName(collected                      ? std::string("Admin")
                      : entry.getIsMyFriend() == "1" ? entry.getReferalId()
                                                     : std::string("NoFriend"));
        chat->setVisible(!collected);
        chat->setPosition(0.65f * w + chat->contentSize().height / 2, 0.5f * h);
        row->addChild(chat);
    }
    if (collected) return addCollectedMark(row);
    std::string picture =
        Common::checkStringMatch(entry.getGiftSenderImgUrl(), "no-image") ? std::string() : entry.getGiftSenderImgUrl();
    const std::string referral = entry.getReferalId();
    // The handler holds its own copy of the referral id and calls a static method, so a tap needs
    // neither the entry nor the panel.
    if (auto* photo = CustomButton::create(
            "userSlideDefault.png", "userSlideDefault.png", "userSlideDefault.png", picture,
            [referral](eng::Node*) { clickOnUserDetails(referral); }, "", false)) {
        photo->setAnimation(false);
        photo->setName(referral);
        photo->setAnchor({1, 0.5f});
        // Fits the photo into the row with 50 to spare, up to 1.8 times its size: in a row 300
        // high a photo of 200 gets 1.25, while one of 100 would need 2.5 and gets 1.8.
        photo->setScale(std::min(1.8f, (h - 50) / photo->contentSize().height));
        photo->setPosition(w - 60, 0.5f * h);
        row->addChild(photo);
        if (photo->pictureRequest() != 0) requests.push_back(photo->pictureRequest());
    }
}

// May be called more than once: the list's reply, the drawing and onExit each come here, and the
// cleared handle makes the later calls do nothing.
void News_Gift_Panel::removeLoader() {
    if (loader) loader->removeFromParent();
    loader = nullptr;
}

void News_Gift_Panel::cencelHttpsRequests() {
    for (const auto request : requests) eng::Http::get().cancel(request);
    requests.clear();
}

void News_Gift_Panel::clickOnCollectButton(int index) {
    if (index < 0 || index >= static_cast<int>(storedEntries.size())) return;
    const TransferedListInfo& entry = storedEntries[index];
    // Not bound to the panel: the popup and the balance come even when the panel has closed meanwhile.
    ApiFunctions().sendCollectChipsCall(
        onResult(nullptr,
                 [panel = eng::Handle<News_Gift_Panel>(this)](const ApiEnvelope& reply) {
                     if (panel)
                         panel->onCollectBtnCompleted(reply);
                     else
                         ApiFunctions().sendGetUserDetailsCall(nullptr, ApiFunctions::getUserDetails("user_token", 4),
                                                               false, false, false);
                 }),
        std::to_string(entry.getGiftTransferId()), entry.getTransferType());
}

void News_Gift_Panel::onCollectBtnCompleted(const ApiEnvelope& reply) {
    auto* newPopup = CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "", "SGreen-btn.png",
                                              "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(newPopup);
    // The server's title and message have been shown for a refusal as well; status 200 alone goes
    // on to refresh the user record and the list.
    if (reply.statusCode != 200) return;
    // The list is requested inside this reply, after the new record has been saved. The call is
    // not bound to the panel, because the record and the home balance are updated even when the
    // panel has gone.
    ApiFunctions().sendGetUserDetailsCall(
        onResult(nullptr,
                 [panel = eng::Handle<News_Gift_Panel>(this)](const eng::Json& result) {
                     // A reply without the own record keeps the stored one, and with it the login token.
                     if (!result.isObject() || result["user_token"].text().empty()) return;
                     ApiFunctions::saveUserDetails(result.write());
                     if (HomeScene* home = HomeScene::running()) home->updateUserChipsBalanceHomePage();
                     if (panel) panel->getTotalUpdates();
                 }),
        ApiFunctions::getUserDetails("user_token", 4), false, false, false);
}

bool News_Gift_Panel::checkIsMyFriend(const std::string& referralId) {
    // Searches the friends array in the stored user details, the one NewChatLayer writes as its
    // pages arrive, so a friend not stored there is not found. Text that cannot be parsed counts
    // as no friends.
    const auto friends = eng::Json::parse(ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember));
    if (!friends) return false;
    for (const eng::Json& item : friends->elements()) {
        if (Common::checkStringMatch(item["user_referral_id"].text(), referralId)) return true;
    }
    return false;
}

void News_Gift_Panel::clickOnFrienChatButton(int index, const std::string& iconName) {
    if (index < 0 || index >= static_cast<int>(storedEntries.size())) return;
    const TransferedListInfo& entry = storedEntries[index];
    if (Common::checkStringMatch(iconName, "Admin")) {
        auto* newPopup = CustomPopUpLayer::create("Messages", "Cant this is your admin.", "OK", "", "SGreen-btn.png",
                                                  "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        Common::showLayerOnScene(newPopup);
        return;
    }
    if (Common::checkStringMatch(iconName, "NoFriend")) {
        const std::string text =
            entry.getGiftSenderName() +
            " is not your friend. To initiate chat you need to be friends first. Send a Friend Request.";
        // Copied for the popup's handler, since the popup stands on the scene and may outlast the
        // panel and its entries.
        const std::string referral = entry.getReferalId();
        auto* newPopup = CustomPopUpLayer::create(
            "Messages", text.c_str(), "OK", "Cancel", "SGreen-btn.png", "", 2,
            [self = eng::Handle<News_Gift_Panel>(this), referral](eng::Node* sender) {
                if (self) return self->addFriendPopUp(sender);
                // The panel has gone with its tab: the popup still opens the profile.
                clickOnUserDetails(referral);
                CustomPopUpLayer::removePopUp(sender);
            },
            CustomPopUpLayer::removePopUp, nullptr);
        if (!newPopup) return;
        // The popup's name holds the referral id, which addFriendPopUp reads back to open the
        // profile.
        newPopup->setName(referral);
        Common::showLayerOnScene(newPopup);
        popup = newPopup;
        return;
    }
    ApiFunctions().sendGetUserDetailsCall(
        onResult(this, [this](const eng::Json& result) { onGetPersonalUserDetailsComplete(result); }),
        entry.getReferalId(), false, true, true);
}

void News_Gift_Panel::onGetPersonalUserDetailsComplete(const eng::Json& result) {
    if (!result.isObject()) return;
    cencelHttpsRequests();
    eng::Scene* scene = runningHomeLobbyOrTable();
    if (!scene) return;
    // Whether a home scene runs decides three things below: the first argument of
    // ChatLayer::create, the z order of the new panel, and whether home content is shown and
    // hidden around the exchange.
    HomeScene* home = HomeScene::running();
    ChatLayer::Partner partner = ChatLayer::Partner::fromRecord(result);
    // Replacing the chat panel removes this panel too; it lives on until the frame ends.
    if (eng::Node* old = scene->childByName(ChatLayer::kNodeName)) {
        if (home) home->showContentForPopup(old);
        old->removeFromParent();
    }
    auto* chat = ChatLayer::create(home ? 1 : 4, ChatLayer::kChatsTab, partner);
    if (!chat) return;
    // Home content is hidden only once the new panel exists; done earlier, a failed create would
    // leave it hidden with no panel above it.
    if (home) home->hideContentForPopup();
    chat->setAnchor({0, 0});
    chat->setPosition(eng::Director::get().visibleOrigin());
    scene->addChild(chat, home ? kChatZ : 0);
}

void News_Gift_Panel::addFriendPopUp(eng::Node* sender) {
    // The profile is opened while the popup is still there, because the popup's name holds the id
    // to open.
    if (popup) clickOnUserDetails(popup->name());
    if (popup) {
        popup->removeFromParent();
    } else {
        // With the handle empty there is no popup to remove through it, so the tapped button is
        // handed over to close its own popup.
        CustomPopUpLayer::removePopUp(sender);
    }
    popup = nullptr;
}

void News_Gift_Panel::appUpdateSchedule(float elapsed) {
    (void)elapsed;
    getTotalUpdates();
}

void News_Gift_Panel::clickOnUserDetails(const std::string& referralId) {
    // Does nothing when runningHomeLobbyOrTable gives no scene. A second call while a profile is
    // open closes it, as toggleProfile switches between the two states.
    if (runningHomeLobbyOrTable()) chat::toggleProfile(referralId);
}
