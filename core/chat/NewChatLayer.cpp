/*
 * Lets the player pick a friend to start a conversation with. Opening wires the panel's nodes and
 * requests the first page; replies append to storedFriends, and the rows are redrawn from there.
 * Typing redraws the same records through a filter, and reaching the bottom requests a further
 * page unless pagesBlocked holds it back. Rows know their friend by the index in storedFriends, so
 * that vector may grow but must not be reordered while rows are shown.
 */
#include "core/chat/NewChatLayer.h"

#include "core/chat/ChatLayer.h"
#include "core/chat/ChatText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/Palette.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/home/HomeScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace {

using chat::kBold;
using chat::kRegular;
constexpr float kRowHeight = 138;
constexpr float kRowGap = 12;
constexpr const char* kRowPicture = "chatLayer/selectChatBg_new.png";
constexpr const char* kPhotoMask = "chatLayer/face profile_new.png";
constexpr eng::Color3 kRed = look::kStop;

// A shared text field named "new_chat_search_friend" filters the screen two levels above it, which it cannot see.
[[maybe_unused]] const bool kSearchFriendsSet = [] {
    upperHooks().searchFriends = [](eng::Node* holder, const std::string& text) {
        if (auto* screen = dynamic_cast<NewChatLayer*>(holder)) screen->showFriendsListToChat(text);
    };
    return true;
}();

// An empty filter lets everyone through. The name is unescaped before the comparison, so that
// typed characters meet its readable form, while the referral id is compared as it came.
bool matches(const eng::Json& record, const std::string& filter) {
    return filter.empty() || Common::checkStringIsAvailable(filter, Common::descaped(record["name"].text())) ||
           Common::checkStringIsAvailable(filter, record["user_referral_id"].text());
}

/// Seconds since the partner was last seen; 0 when missing or refused.
long secondsAgo(const eng::Json& record) {
    return hostValue::count(record["last_active_time_diff"], hostValue::kMaxInt).value_or(0);
}

std::string statusText(const eng::Json& record) {
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    // The field is_blocked is compared with a user token, not read as a flag: the row says Blocked
    // when it matches the player's own token. This is tested first, so a blocked friend who is
    // online still shows Blocked.
    if (!own.empty() && Common::checkStringMatch(record["is_blocked"].text(), own)) return "Blocked";
    if (record["is_online"].text("0") == "1") return "Online";
    const long ago = secondsAgo(record);
    return "Last Seen - " + Common::getUserLastChat(ago, record["last_active_date"].text());
}

}  // namespace

NewChatLayer* NewChatLayer::create(eng::Size size, eng::Node* panel, eng::Node* rowTemplate) {
    auto* layer = make<NewChatLayer>();
    if (!layer->init(size, panel, rowTemplate)) return nullptr;
    return layer;
}

bool NewChatLayer::init(eng::Size size, eng::Node* panel, eng::Node* newRowTemplate) {
    if (!panel || !newRowTemplate) return false;
    // Transparent: the chat panel's own picker panel shows beneath, and the chat panel takes stray touches.
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setContentSize(size);
    setName(kNodeName);
    rowTemplate = newRowTemplate;
    // Wired at once: a failed first page leaves a picker that still closes and searches.
    createComponents(panel);
    getUserFriendsList();
    return true;
}

void NewChatLayer::createComponents(eng::Node* panel) {
    // Each of the three children is optional: a missing box, button or list leaves its handle
    // empty, which unwire and the drawing code check for.
    if (auto* newSearch = panel->find<eng::EditBox>("searchPanel/editbox")) {
        newSearch->onTextChanged([this](eng::EditBox*, const std::string& text) { showFriendsListToChat(text); });
        newSearch->onReturn([this](eng::EditBox* box) { showFriendsListToChat(box->text()); });
        search = newSearch;
    }
    if (auto* newCancel = panel->find<eng::Button>("searchPanel/btnCanal")) {
        newCancel->onTap([this] { removeLayer(); });
        cancel = newCancel;
    }
    consumeBackKey(this, [this] { removeLayer(); });
    if (auto* newView = panel->child<eng::ScrollView>("scrollview")) {
        cencelHttpsRequests();
        newView->removeAllChildren();
        newView->setBounceEnabled(false);
        newView->setScrollBarEnabled(false);
        newView->setDirection(eng::ScrollView::Direction::Vertical);
        newView->onScroll([this](eng::ScrollView*, eng::ScrollEvent) { ChatLayerScroll(); });
        view = newView;
    }
}

// The handlers capture this, so a keystroke or scroll after the picker has gone would call into a
// removed layer. The rows are cleared too, since they sit in the panel's view and their taps also
// capture this.
void NewChatLayer::unwire() {
    if (search) {
        search->onTextChanged(nullptr);
        search->onReturn(nullptr);
    }
    if (auto* newCancel = dynamic_cast<eng::Button*>(cancel.get())) newCancel->onTap(std::function<void()>{});
    if (view) {
        view->onScroll(nullptr);
        view->removeAllChildren();
    }
}

void NewChatLayer::getUserFriendsList() {
    // Blocked from the moment of asking, because further scroll events at the bottom would request
    // the same page again while the reply is on its way.
    pagesBlocked = true;
    const int page = pageIndex;
    ApiFunctions().getChatFriendList(
        onResult(this, [this](const eng::Json& result) { onFriendRequestCompleted(result); })
            .whenRefused([this] { showAfterPage(); })
            .whenLost([this, page] {
                // The page that never came is asked for again at the bottom.
                if (page == pageIndex) pagesBlocked = false;
            }),
        pageIndex, kPageSize, true, true);
}

void NewChatLayer::onFriendRequestCompleted(const eng::Json& result) {
    // A list of records and an object whose members are records are both accepted; the members'
    // keys are dropped.
    std::vector<eng::Json> page = result.elements();
    for (const auto& member : result.members()) page.push_back(member.value);
    lastCount = static_cast<int>(page.size());
    // The page number moves on only after a page with records. An empty reply sets lastCount to 0,
    // which leaves pagesBlocked set and ends the paging: after a first page of 50 and an empty
    // second one, pageIndex stays 2.
    if (!page.empty()) {
        ++pageIndex;
        storedFriends.insert(storedFriends.end(), page.begin(), page.end());
        storeFriends();
    }
    showAfterPage();
}

// After any reply, a refused one too: a full last page lets the next be asked for at the bottom.
void NewChatLayer::showAfterPage() {
    // A refused reply does not touch lastCount, so the previous page's count decides: 50 allows
    // another try at the bottom, while a refusal of the first page finds 0 and keeps paging
    // blocked.
    if (lastCount >= kPageSize) {
        pagesBlocked = false;
        keepPosition = true;
    }
    showFriendsListToChat(std::string());
}

void NewChatLayer::storeFriends() const {
    // Every page so far: a later page, or an empty last one, must not erase the friends already stored.
    std::string array = "[";
    for (std::size_t i = 0; i < storedFriends.size(); ++i) array += (i ? "," : "") + storedFriends[i].write();
    array += "]";
    ApiFunctions::updateUserDetails(array, "friends", ApiFunctions::kArrayMember);
    if (HomeScene* home = HomeScene::running()) home->showPageViewItems("friend_list");
}

void NewChatLayer::cencelHttpsRequests() {
    for (const auto request : downloads) eng::Http::get().cancel(request);
    downloads.clear();
}

void NewChatLayer::showFriendsListToChat(const std::string& filter) {
    if (!view || storedFriends.empty()) return;
    cencelHttpsRequests();
    view->removeAllChildren();
    const eng::Size area = view->contentSize();
    // Holds indexes into storedFriends, not positions in the filtered list: if the friends at 2
    // and 7 match, the two rows open friends 2 and 7.
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(storedFriends.size()); ++i) {
        if (matches(storedFriends[i], filter)) shown.push_back(i);
    }
    const float step = kRowHeight + kRowGap;
    // Rows are placed from the container's top down, so it is at least as tall as the view. Three
    // friends need 450; in a view 600 high the container stays 600 and the row middles lie at 531,
    // 381 and 231.
    const float inner = std::max(area.height, static_cast<float>(shown.size()) * step);
    view->setInnerContainerSize({area.width, inner});
    if (shown.empty()) {
        auto* none = Common::makeLabel("Invite friends and find new ones in any of our games!", kRegular, 48,
                                       {area.width / 2, area.height / 2}, {201, 201, 205}, 1, false, false,
                                       {0, 0, 0, 255}, {0, 0, 0, 255});
        none->setDimensions({area.width * 0.8f, 0});
        none->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        view->addChild(none);
    }
    float y = inner;
    for (const int index : shown) {
        addRow(index, y - kRowHeight / 2);
        y -= step;
    }
    // After a further page the rows that were at the bottom stay in view.
    if (keepPosition && inner > area.height && savedHeight > 0) {
        // The percentage is of the distance that can be scrolled. With a view 600 high, going from
        // 50 to 100 rows changes the height from 7500 to 15000, so 6900 of 14400 gives about 47.9,
        // the place where the old bottom was.
        view->jumpToPercentVertical((savedHeight - area.height) / (inner - area.height) * 100);
    }
    if (lastCount < kPageSize) keepPosition = false;
}

void NewChatLayer::addRow(int index, float middle) {
    const eng::Json& record = storedFriends[index];
    const eng::Node* model = rowTemplate.get();
    if (!model) return;
    const float width = view->contentSize().width;
    // The row's places are the template's, measured from its lower left corner.
    const eng::Vec2 origin{width / 2 - model->contentSize().width / 2, middle - model->contentSize().height / 2};
    const auto place = [&](const char* part, eng::Vec2 fallback) {
        const eng::Node* node = model->childByName(part);
        return origin + (node ? node->position() : fallback);
    };
    if (auto* row = CustomButton::create(
            kRowPicture, kRowPicture, kRowPicture, "", [this, index](eng::Node*) { clickOnChatBtn(index); }, "",
            false)) {
        row->setAnimation(false);
        row->setName(record["user_token"].text());
        row->setTag(index);
        row->setPosition(width / 2, middle);
        view->addChild(row, 1);
    }
    std::string picture = record["profile_image"].text();
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");
    if (auto* photo = maskedPhoto("defaultProfileImg.png", picture, kPhotoMask, 1, 0)) {
        photo->setName("cliping");
        photo->setPosition(place("img", {90, kRowHeight / 2}));
        view->addChild(photo, 2);
        if (const auto request = maskedPhotoRequest(photo)) downloads.push_back(request);
    }
    std::string name = Common::descaped(record["name"].text());
    // One line, whatever breaks the server's name came with, as on a seat.
    auto* nameLabel = chat::labelLike(model->child<eng::Label>("name"),
                                      Common::oneLine(Common::descaped(Common::getUserFirstName(name))), kBold);
    // labelLike copied the template part's position, which is relative to the template; adding
    // origin moves it to this row.
    nameLabel->setPosition(origin + nameLabel->position());
    view->addChild(nameLabel, 2);
    const std::string status = statusText(record);
    auto* statusLabel = chat::labelLike(model->child<eng::Label>("message"), status, kRegular);
    if (status == "Blocked") statusLabel->setTextColor({kRed.r, kRed.g, kRed.b, 255});
    statusLabel->setDimensions({width - 240, 40});
    statusLabel->setOverflow(eng::Overflow::Clamp);
    statusLabel->setPosition(origin + statusLabel->position());
    view->addChild(statusLabel, 2);
}

void NewChatLayer::ChatLayerScroll() {
    if (!view || pagesBlocked || view->scrolledPercentVertical() < 100) return;
    // The height is remembered before asking, since the redraw after the reply changes it and
    // needs the old value to keep the place.
    savedHeight = view->innerContainerSize().height;
    getUserFriendsList();
}

void NewChatLayer::clickOnChatBtn(int index) {
    if (index < 0 || index >= static_cast<int>(storedFriends.size())) return;
    // The parent and the friend's record are read before removeLayer, which detaches the picker;
    // the conversation then opens from these local values.
    auto* chat = dynamic_cast<ChatLayer*>(parent());
    ChatLayer::Partner partner = ChatLayer::Partner::fromRecord(storedFriends[index]);
    partner.lastSeen = Common::timeCalculator(secondsAgo(storedFriends[index]));
    removeLayer();
    if (chat) chat->openConversationWith(partner);
}

void NewChatLayer::searchFriendClick(eng::Node* sender) {
    if (!sender || !sender->parent()) return;
    eng::Node* holder = sender->parent();
    // The home scene is looked for through the holder's parent, so this has to come before the
    // holder is detached; the running home scene is the fallback.
    auto* home = dynamic_cast<HomeScene*>(holder->parent());
    if (!home) home = HomeScene::running();
    holder->removeFromParent();
    if (home) home->showFriendsLayer(0);
}

void NewChatLayer::removeLayer() {
    cencelHttpsRequests();
    unwire();
    // The chat panel is told while parent() still leads to it; after removeFromParent it could not
    // be found this way.
    if (auto* chat = dynamic_cast<ChatLayer*>(parent())) chat->showListAgain();
    removeFromParent();
}
