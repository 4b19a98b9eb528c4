/*
 * Fills two scrolling friend lists page by page and turns a tap on a row's button into an
 * invitation or an unblock question. A request passes through requestPage, its reply through
 * onFriendPage, and redraw then rebuilds that list's rows from the stored data. Each list keeps
 * its own FriendList state, in which mayRequest is the lock on requests and armed lets a scroll to
 * the bottom ask for more. Taps come to clickOnCard, which finds the friend by the token that
 * addRow gave the row as its name. Views and hidden row templates must be in place before the
 * first replies are drawn.
 */
#include "core/social/InviteFriendLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendPushes.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

// Height reserved per friend when the scroll area is sized; the rows themselves step by the
// template's height.
constexpr float kRowPitch = 162;
// A share of the view's height, not pixels: a view 1000 high leaves 4 above the first row.
constexpr float kTopGap = 0.004f;
// clickOnCard acts only on the two invite tags declared in the class, so a photo, tagged 2, can
// share its tap handler without inviting anyone.
constexpr int kRowTag = 1, kPhotoTag = 2, kInviteLabelTag = 100, kSpinnerTag = 1232;
constexpr float kPause = 0.3f;
constexpr float kSpinnerScale = 0.4f;
constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kMedium = "Roboto-Medium.ttf";
constexpr const char* kInviteButton = "creator/inviteUser/invite butten.png";
constexpr const char* kInvitedMark = "yellow-checkbox.png";
constexpr const char* kTableName = "VAZEV OZUZE";

// The text is centred vertically in the box and starts at its left edge, so callers position a
// label by its left middle point.
eng::Label* rowLabel(const std::string& text, const char* font, float size, eng::Size box) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                    {0, 0, 0, 255});
    label->setDimensions(box);
    // One line as tall as its box: the row's boxes are lower than the font's own line, not than its letters.
    label->setLineHeight(box.height);
    label->setAnchor({0, 0.5f});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    return label;
}

// The number is padded to two characters, so 7 gives "Online :  7" with two spaces. The longest
// 64-bit value takes 20 characters, and with the longer prefix the text still fits the 48 bytes.
std::string countText(bool online, std::int64_t count) {
    char text[48];
    std::snprintf(text, sizeof text, online ? "Online : %2lld" : "Offline : %2lld", static_cast<long long>(count));
    return text;
}

}  // namespace

// The chip balance stays text here; addRow turns it into a number when it draws the row.
InviteLIstInfo InviteLIstInfo::fromReply(const eng::Json& item) {
    InviteLIstInfo user;
    user.invitUserToken = item["user_token"].text();
    user.blockedToken = item["is_blocked"].text();
    user.userImage = item["profile_image"].text();
    user.userName = item["name"].text();
    user.userChipsBalance = item["chips_amount"].text();
    user.UserSessionId = item["session_id"].text();
    user.userReferralId = item["user_referral_id"].text();
    return user;
}

InviteFriendLayer* InviteFriendLayer::create() {
    auto* layer = make<InviteFriendLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

// Returns true even when the layout yields no root node; the popup then has its dim and its back
// key but no lists, and sends no request.
bool InviteFriendLayer::init() {
    // The layout's size: the opener scales it to fit the visible area. The dim reaches past it, so that the
    // strips the scaled layout leaves free are dimmed too.
    const eng::Size design = eng::Director::get().designSize();
    setContentSize(design);
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    // Three times the layout in both directions and shifted back by one layout size: for a width
    // of 1000 it starts at -1000 and is 3000 wide. The order of -1 keeps it behind the content.
    auto* dim = eng::ColorLayer::create(kModalDim, {design.width * 3, design.height * 3});
    dim->setPosition(-design.width, -design.height);
    addChild(dim, -1);
    claimAllTouches(this);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    setName(kLayerName);
    createComponents();
    return true;
}

// Binds the nodes of the layout by name, then starts both lists. The requests come last because
// their replies draw into the views and copy the templates bound here.
void InviteFriendLayer::createComponents() {
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* canvas = adoptCanvas(blocker, "creator/InviteUser.ccreator");
    eng::Node* root = canvas ? canvas->child<eng::Node>("InviteUser") : nullptr;
    if (!root) return;
    if (auto* back = root->find<eng::Button>("bg/btnBack")) back->onTap([this] { removeLayer(nullptr); });
    // A missing panel or scroll view leaves that list's handles empty. Its pages are still
    // requested and stored, but redraw then has nothing to draw into.
    for (const bool newOnline : {true, false}) {
        auto* panel = root->child<eng::Node>(newOnline ? "onlinePanel" : "offlinePanel");
        if (!panel) continue;
        FriendList& friends = list(newOnline);
        // The count label has this same name in both panels, the offline one included.
        friends.count = panel->child<eng::Label>("lblOnline");
        if (auto* view = panel->child<eng::ScrollView>("scroll")) {
            view->setBounceEnabled(false);
            view->setDirection(eng::ScrollView::Direction::Vertical);
            if (newOnline) {
                view->onScroll([this](eng::ScrollView* sender, eng::ScrollEvent event) {
                    onlineFriendScrollListner(sender, event);
                });
            } else {
                view->onScroll([this](eng::ScrollView* sender, eng::ScrollEvent event) {
                    offlineFriendScrollListner(sender, event);
                });
            }
            friends.view = view;
        }
    }
    // The templates stay in the layout, merely hidden: addRow and markInvited read textures,
    // positions and colours from them later. Without rowTemplate no row is drawn.
    rowTemplate = root->child<eng::Sprite>("tempBlock");
    invitedTemplate = root->child<eng::Sprite>("tempBlock2");
    for (eng::Sprite* hidden : {rowTemplate.get(), invitedTemplate.get()}) {
        if (hidden) hidden->setVisible(false);
    }
    // Only the online list's first request asks for the loader; the offline one goes out beside it
    // without.
    getOnlineUserFriendsList(false, true);
    getOfflineUserFriendsList(false, false);
}

void InviteFriendLayer::getOnlineUserFriendsList(bool sendImmediately, bool showLoader) {
    requestPage(true, sendImmediately, showLoader);
}

void InviteFriendLayer::getOfflineUserFriendsList(bool sendImmediately, bool showLoader) {
    requestPage(false, sendImmediately, showLoader);
}

void InviteFriendLayer::onOnlineFriendRequestCompleted(const eng::Json& result) {
    onFriendPage(true, result);
}

void InviteFriendLayer::onOfflineFriendRequestCompleted(const eng::Json& result) {
    onFriendPage(false, result);
}

void InviteFriendLayer::onlineFriendScrollListner(eng::ScrollView*, eng::ScrollEvent) {
    onListScrolled(true);
}

void InviteFriendLayer::offlineFriendScrollListner(eng::ScrollView*, eng::ScrollEvent) {
    onListScrolled(false);
}

void InviteFriendLayer::showOnlineUserFriend() {
    redraw(true);
}

void InviteFriendLayer::showOfflineUserFriend() {
    redraw(false);
}

eng::ScrollView* InviteFriendLayer::listView(bool newOnline) const {
    return list(newOnline).view.get();
}

// Asks for the page at pageIndex and locks the list, so at most one request per list is under way.
// The lock is opened by a reply with rows or by pageLost; an empty page leaves it closed, which
// ends the paging.
void InviteFriendLayer::requestPage(bool newOnline, bool sendImmediately, bool showLoader) {
    FriendList& friends = list(newOnline);
    if (!friends.mayRequest) return;
    friends.mayRequest = false;
    // Copied now, because pageLost compares it with the pageIndex of the time when the loss is
    // reported.
    const int page = friends.pageIndex;
    // A refused page keeps the rows shown; the list asks for nothing more while the popup is open.
    ApiFunctions().getInviteFriendList(onResult(this,
                                                [this, newOnline](const eng::Json& result) {
                                                    if (newOnline) {
                                                        onOnlineFriendRequestCompleted(result);
                                                    } else {
                                                        onOfflineFriendRequestCompleted(result);
                                                    }
                                                })
                                           .whenLost([this, newOnline, page] { pageLost(newOnline, page); }),
                                       friends.pageIndex, kPageSize, newOnline ? "online" : "offline", showLoader,
                                       sendImmediately);
}

// A page that never came is asked for again at the next scroll to the bottom.
void InviteFriendLayer::pageLost(bool newOnline, int page) {
    FriendList& friends = list(newOnline);
    // A loss counts only while its page is still the awaited one. If page 2 is reported lost when
    // pageIndex is already 3, or the list is unlocked, nothing changes.
    if (friends.mayRequest || page != friends.pageIndex) return;
    friends.mayRequest = true;
    // Both flags are needed: onListScrolled ignores the bottom of the list while either is false.
    friends.armed = true;
}

void InviteFriendLayer::showCount(bool newOnline, const eng::Json& result) {
    if (eng::Label* count = list(newOnline).count.get())
        count->setText(countText(newOnline, static_cast<std::int64_t>(result["friends_count"].number())));
}

// Appends one page and decides how paging goes on. Page 1 is followed at once by a request for
// page 2, without waiting for a scroll; from page 2 on, the next request waits until the player
// reaches the bottom.
void InviteFriendLayer::onFriendPage(bool newOnline, const eng::Json& result) {
    const eng::Json& page = result["friends_list"];
    FriendList& friends = list(newOnline);
    // An empty page marks the end. Exactly 10 friends give a full first page and an empty second
    // one; the redraw here then takes away the spinner that the full page had left.
    if (!page.isArray() || page.elements().empty()) {
        showCount(newOnline, result);
        friends.armed = false;
        friends.more = false;
        showList(newOnline);
        return;
    }
    for (const eng::Json& item : page.elements()) friends.rows.push_back(InviteLIstInfo::fromReply(item));
    // A total that is a multiple of the page size may have more behind it: 20 rows keep the
    // spinner, 13 rows do not.
    friends.more = friends.rows.size() % kPageSize == 0;
    if (friends.pageIndex != 1) {
        friends.armed = true;
        friends.mayRequest = true;
        // Page 2 was requested without a scroll, so no offset has been kept yet and the player may
        // have moved meanwhile. With an inner height of 1782, a view of 1000 and 50 percent
        // scrolled, the offset is 391. It must be taken before showList, which resizes the inner
        // container.
        if (friends.pageIndex == 2 && friends.view) {
            const eng::ScrollView* view = friends.view.get();
            friends.keptOffset = (view->innerContainerSize().height - view->contentSize().height) *
                                 view->scrolledPercentVertical() / 100.f;
        }
        showList(newOnline);
        ++friends.pageIndex;
        return;
    }
    showCount(newOnline, result);
    showList(newOnline);
    // The lock and the index must be set before askNextPage: requestPage returns at once while
    // mayRequest is false, and it reads the page number from pageIndex.
    friends.mayRequest = true;
    friends.pageIndex = 2;
    askNextPage(newOnline);
}

// Runs at every scroll event but acts only at exactly 100 percent. Clearing armed makes one
// arrival at the bottom count once, until a further page or a lost request arms the list again.
void InviteFriendLayer::onListScrolled(bool newOnline) {
    FriendList& friends = list(newOnline);
    const eng::ScrollView* view = friends.view.get();
    if (!friends.armed || !view || view->scrolledPercentVertical() != 100.f || !friends.mayRequest) return;
    friends.armed = false;
    // A last page that came short proves the end without another request: with 13 rows the lock
    // closes and stays closed.
    if (friends.rows.size() % kPageSize != 0) {
        friends.mayRequest = false;  // the list is complete
        return;
    }
    // At the bottom the offset is the whole scrollable distance. drawRows uses it to keep the
    // player at the same rows after the list has grown.
    friends.keptOffset = view->innerContainerSize().height - view->contentSize().height;
    friends.mayRequest = true;
    askNextPage(newOnline);
}

void InviteFriendLayer::showList(bool newOnline) {
    newOnline ? showOnlineUserFriend() : showOfflineUserFriend();
}

// Later pages go out at once and without the loader.
void InviteFriendLayer::askNextPage(bool newOnline) {
    newOnline ? getOnlineUserFriendsList(true, false) : getOfflineUserFriendsList(true, false);
}

// Disables the view, rebuilds its rows, and enables it again after kPause.
void InviteFriendLayer::redraw(bool newOnline) {
    eng::ScrollView* view = list(newOnline).view.get();
    if (!view) return;
    // The list takes no touch until its new rows have settled. A schedule, not an action, gives it back: the
    // table stops an overlay's actions when it slides it away for the own turn, which would leave it untouchable.
    view->setTouchEnabled(false);
    view->setEnabled(false);
    drawRows(newOnline);
    // Each list has its own schedule name, so the online and offline lists settle independently.
    // The callback holds a handle and checks it, because the view may be gone by then.
    scheduleOnce(
        newOnline ? "online-settled" : "offline-settled",
        [view = eng::Handle(view)] {
            if (!view) return;
            view->setEnabled(true);
            view->setTouchEnabled(true);
        },
        kPause);
}

// Rebuilds the whole list from the stored rows, also when only one page was added, then restores
// the scroll position.
void InviteFriendLayer::drawRows(bool newOnline) {
    FriendList& friends = list(newOnline);
    eng::ScrollView* view = friends.view.get();
    if (!view || !rowTemplate) return;
    if (eng::Node* spinner = view->childByTag(kSpinnerTag)) spinner->stopActions();
    view->stopActions();
    view->removeAllChildren();
    const eng::Size area = view->contentSize();
    // One pitch more than the rows need leaves room for the spinner: 10 rows give 11 * 162 = 1782.
    // The inner area is never lower than the view itself.
    const float inner = std::max(area.height, static_cast<float>(friends.rows.size() + 1) * kRowPitch);
    view->setInnerContainerSize({area.width, inner});
    // Heights count upwards from the bottom, so y starts near the top of the inner area and falls.
    // It is the top edge of the next row, and after the loop the place where the spinner begins.
    float y = inner - kTopGap * area.height;
    const float rowHeight = rowTemplate->contentSize().height;
    for (const InviteLIstInfo& user : friends.rows) {
        addRow(newOnline, user, y);
        y -= rowHeight;
    }
    if (friends.more) {
        if (auto* spinner = eng::Sprite::create("loaderSecond.png")) {
            spinner->setScale(kSpinnerScale);
            spinner->setPosition(area.width / 2, y - spinner->boundingBox().size.height / 2);
            view->addChild(spinner, 0, kSpinnerTag);
            spinner->run(eng::forever(eng::rotateBy(2, 360)));
        }
    }
    // Turns the kept distance from the top into a percentage of the new scroll range. In a view
    // 1000 high, an offset of 782 kept from 10 rows becomes about 32.6 percent with 20 rows, whose
    // range is 3402 - 1000 = 2402. The condition also avoids dividing by zero when everything
    // fits.
    if (inner > area.height)
        view->jumpToPercentVertical(std::clamp(friends.keptOffset / (inner - area.height) * 100.f, 0.f, 100.f));
}

// Builds one row from the hidden template's texture and slots; top is the row's upper edge in the
// inner container. A slot missing from the template leaves out the photo or the button, while the
// name and balance fall back to fixed shares of the row.
void InviteFriendLayer::addRow(bool newOnline, const InviteLIstInfo& user, float top) {
    eng::ScrollView* view = list(newOnline).view.get();
    const eng::Sprite* model = rowTemplate.get();
    auto* row = eng::Sprite::create(eng::Ref<eng::Texture>(model->texture()));
    const eng::Size box = row->contentSize();
    row->setPosition(box.width / 2, top - box.height / 2);
    // clickOnCard looks the friend up by this name, so it must remain the friend's token.
    row->setName(user.invitUserToken);
    row->setTag(kRowTag);
    view->addChild(row);

    std::string photoAddress = user.userImage;
    if (!photoAddress.empty()) photoAddress = Common::getThumbProfileImage(photoAddress, "thumbs");
    auto tap = [this](eng::Node* sender) { clickOnCard(sender); };
    float nameX = box.width * 0.2f;
    const auto* icon = model->child<eng::Sprite>("userIcon");
    if (auto* photo = CustomButton::create("dflt_img_100.png", "dflt_img_100.png", "dflt_img_100.png", photoAddress,
                                           tap, "img-border-100.png", false);
        photo && icon) {
        photo->setPosition(icon->position());
        photo->setName(user.invitUserToken);
        photo->setTag(kPhotoTag);
        photo->setAnimation(false);
        const float width = photo->contentSize().width;
        // Scales the photo to the icon slot's width: a slot of 90 and a photo of 100 give 0.9. A
        // width of zero would divide by zero, so the scale is then left alone.
        if (width > 0) photo->setScale(icon->contentSize().width / width);
        addStencilledPhoto(row, icon, photo);
        // The text begins 0.9 of the photo's unscaled width to the right of the photo's position:
        // x 80 and width 100 give 170. Without a photo it stays at a fifth of the row.
        nameX = photo->position().x + width * 0.9f;
    }
    if (const auto* place = model->child<eng::Node>("btnInvite")) {
        if (auto* invite = CustomButton::create(kInviteButton, kInviteButton, "", "", tap, "", false)) {
            invite->setPosition(place->position());
            invite->setName(user.invitUserToken);
            // The tag tells clickOnCard which of the two lists to search.
            invite->setTag(newOnline ? kOnlineInviteTag : kOfflineInviteTag);
            invite->addLabel("Invite", kRegular, 48,
                             {invite->contentSize().width / 2, invite->contentSize().height / 2}, {255, 255, 255}, 1,
                             false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
            // The caption is found by its type among the button's children and tagged, so that
            // markInvited can remove it later.
            for (const auto& child : invite->children()) {
                if (dynamic_cast<eng::Label*>(child.get())) child->setTag(kInviteLabelTag);
            }
            row->addChild(invite);
        }
    }
    std::string first = user.userName;
    first = Common::descaped(Common::getUserFirstName(first));
    const eng::Size nameBox{box.width * 0.5f, box.height * 0.3f};
    auto* name = rowLabel("", kMedium, Common::checkUserNameLength(first) ? 36 : 48, nameBox);
    Common::showOnOneLine(name, first, nameBox.width);
    const auto* nameSlot = model->child<eng::Node>("lblName");
    name->setPosition(nameX, nameSlot ? nameSlot->position().y : box.height * 0.62f);
    row->addChild(name);
    // A balance that yields no number is shown as 0.
    const auto chips = hostValue::chips(user.userChipsBalance).value_or(0);
    auto* balance = rowLabel(Common::convertNumberIntoNumberString(chips, true, 1), kRegular, 40,
                             {box.width * 0.5f, box.height * 0.2256f});
    const auto* balanceSlot = model->child<eng::Node>("lblBalance");
    balance->setPosition(nameX, balanceSlot ? balanceSlot->position().y : box.height * 0.32f);
    row->addChild(balance);
}

// The sender must be a direct child of the row, since the row's name is read from its parent. A
// friend whom the player has blocked leads to the unblock question and is not invited by this tap.
void InviteFriendLayer::clickOnCard(eng::Node* sender) {
    if (!sender || (sender->tag() != kOnlineInviteTag && sender->tag() != kOfflineInviteTag)) return;
    eng::Node* row = sender->parent();
    if (!row) return;
    const auto& rows = list(sender->tag() == kOnlineInviteTag).rows;
    const auto user = std::find_if(rows.begin(), rows.end(), [&](const InviteLIstInfo& info) {
        return Common::checkStringMatch(info.invitUserToken, row->name());
    });
    if (user == rows.end()) return;
    const std::string own = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    // The empty check comes first, so a friend without a blocker never counts as blocked, even if
    // the own token were empty too.
    if (!user->blockedToken.empty() && Common::checkStringMatch(user->blockedToken, own)) {
        askToUnblock(user->invitUserToken);
        return;
    }
    // The row changes at once, before the invitation is sent, and does not wait for an answer.
    // With its button hidden, the row offers no second tap.
    markInvited(row, sender);
    sendInvitation(*user);
}

// Gives the row its invited look by swapping the texture and adding the label and tick from
// invitedTemplate. Without that template only the button changes.
void InviteFriendLayer::markInvited(eng::Node* row, eng::Node* button) {
    // Hidden, not removed: this button is the sender of the tap still being handled.
    button->setVisible(false);
    if (auto* invite = dynamic_cast<CustomButton*>(button)) {
        if (eng::Node* label = invite->childByTag(kInviteLabelTag)) label->removeFromParent();
        invite->loadPictures(kInvitedMark, kInvitedMark);
    }
    const eng::Sprite* model = invitedTemplate.get();
    auto* look = dynamic_cast<eng::Sprite*>(row);
    if (!model || !look) return;
    look->setTexture(eng::Ref<eng::Texture>(model->texture()));
    if (const auto* slot = model->child<eng::Label>("lblInvited")) {
        auto* invited = Common::makeLabel("Invited", kRegular, 48, slot->position(), {255, 255, 255}, 1, false, false,
                                          {0, 0, 0, 255}, {0, 0, 0, 255});
        invited->setTextColor(slot->textColor());
        row->addChild(invited);
    }
    if (const auto* tick = model->child<eng::Sprite>("tic")) {
        auto* mark = eng::Sprite::create(eng::Ref<eng::Texture>(tick->texture()));
        mark->setPosition(tick->position());
        row->addChild(mark);
    }
}

// Addresses the friend by token and session id, while the attached data carries the player's own
// first name, referral id and session id. Title and text read on as one sentence.
void InviteFriendLayer::sendInvitation(const InviteLIstInfo& user) {
    const std::string first = FriendPushes::ownFirstName();
    FriendPushes::send(
        user.invitUserToken, user.UserSessionId, FriendPushes::kTableInvitation, fmt::format("{} INVITES", first),
        fmt::format("YOU TO {}", kTableName),
        {{"friendName", first},
         {"inviteFriendId", ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember)},
         {"inviteFriendSessionId", ApiFunctions::getUserDetails("session_id", ApiFunctions::kTextMember)}});
}

void InviteFriendLayer::askToUnblock(const std::string& token) {
    // Only one question is tracked at a time, so an earlier one is taken down before its handle is
    // overwritten.
    closeUnblockPopup();
    auto* popup = CustomPopUpLayer::create(
        "Messages", "You need to Unblock this user to invite on this table.", "Cancel", "Unblock", "SOrange-btn.png",
        "SGreen-btn.png", 2, CustomPopUpLayer::removePopUp,
        [this, self = eng::Handle<eng::Node>(this), token](eng::Node*) {
            if (self) callToUnblockUser(token);
        },
        nullptr);
    if (!popup) return;
    unblockPopup = popup;
    popup->setBackEnableStatus(false);
    popup->hideCloseBtn();
    Common::showLayerOnScene(popup);
}

// Can be called at any time, also with no question open; the handle is empty afterwards.
void InviteFriendLayer::closeUnblockPopup() {
    if (CustomPopUpLayer* popup = unblockPopup.get()) popup->removeFromParent();
    unblockPopup.reset();
}

// The argument is the token of the friend to unblock, an invitUserToken, and not the blockedToken
// field of a row, which holds the blocker's token.
void InviteFriendLayer::callToUnblockUser(const std::string& blockedToken) {
    // The token travels in the callback: the reply must name whom it concerns.
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this,
                 [this, blockedToken](const ApiEnvelope& reply) { onUnblockRequestCompleted(blockedToken, reply); }),
        blockedToken, true);
}

void InviteFriendLayer::onUnblockRequestCompleted(const std::string& token, const ApiEnvelope& reply) {
    // Both lists are searched for the friend. With blockedToken cleared, the next tap on that
    // row's button sends the invitation; the rows need no redraw, since the field is read only at
    // the tap.
    for (bool newOnline : {true, false}) {
        for (InviteLIstInfo& row : list(newOnline).rows) {
            if (Common::checkStringMatch(row.invitUserToken, token)) row.blockedToken.clear();
        }
    }
    // This message is not kept in unblockPopup, so the call below closes the question and leaves
    // the message open.
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
    closeUnblockPopup();
}

void InviteFriendLayer::removeLayer(eng::Node*) {
    // The question is shown on the scene and not inside this layer, so it would remain after the
    // layer has gone. It is closed first, while the layer's members can still be used.
    closeUnblockPopup();
    removeFromParent();
}
