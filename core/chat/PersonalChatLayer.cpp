/*
 * Shows one private conversation with a friend: it asks for the history, builds its controls when
 * the reply arrives, and then draws messages upward from the newest at the bottom. Every message
 * passes through appendRecord, which keeps storedRecords and storedDetails in step, and is then
 * drawn by a full addChatMessage or the cheaper appendChatMessage. Messages received before the
 * history wait in early. Blocking hangs on blockedToken alone, which decides whether Send sends or
 * offers to unblock, what the menu lists and whether the notice shows. Clearing the chat drops the
 * drawn nodes, so the next message causes a full drawing.
 */
#include "core/chat/PersonalChatLayer.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "core/chat/ChatFriendCard.h"
#include "core/chat/ChatLayer.h"
#include "core/chat/ChatText.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/common/ClockText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/Palette.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomSprite.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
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
// Room between the text and each edge of its bubble, so a label of 100 by 36 gets a bubble of 144
// by 80.
constexpr float kBubblePad = 22;
// Free space above each bubble, counted into the height that placeMessage returns.
constexpr float kGap = 18;
constexpr int kPopupZ = 10;
// Must stay above kPopupZ and the canvas, since the menu's overlay is a child of the conversation
// just as the clearing popup is.
constexpr int kMenuZ = 200;
constexpr int kMenuBoxZ = 22;
constexpr float kMenuSlop = 10;  ///< a touch that moves farther than this from its start taps nothing
constexpr eng::Size kMenuBox{350, 320};
constexpr eng::Size kMenuItem{350, 150};
constexpr const char* kMenuPicture = "chatLayer/WhiteBackground.png";
constexpr const char* kPhotoMask = "creator/editProfile/face profile.png";
constexpr float kPhotoMaskScale = 0.35f;
constexpr const char* kHeart = "chatLayer/likeMessageHeart.png";
constexpr const char* kHeartLiked = "chatLayer/likeHeartSelelcted.png";
constexpr float kClockRoom = 30;   ///< the clock line under each bubble
constexpr float kDayRoom = 56;     ///< a day separator's line
constexpr float kNoticeRoom = 60;  ///< the blocked notice under the newest message
constexpr float kShrinkSeconds = 0.1f;
// Applied as a relative move, so the way back has to use the same amount or Send ends up off its
// place.
constexpr float kSendSlide = 172;  ///< Send, while typing; the input box moves half as far
constexpr eng::Color3 kDayColour{160, 154, 205};
constexpr std::array<const char*, 12> kMonths = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                                 "July", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only the first letter of the format counts: 'd' gives the date, anything else the clock. The
// clock is what remains after the whole days are taken off, so 90000 seconds leave 3600 and give
// "01:00:00".
std::string utcNow(const char* format) {
    const auto now = std::chrono::system_clock::from_time_t(Common::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(now - day);
    if (format[0] == 'd') {
        return fmt::format("{:04d}-{:02d}-{:02d}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    }
    return fmt::format("{:02d}:{:02d}:{:02d}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// A missing key reads as an empty string, so callers can't tell it from a key that holds nothing.
std::string value(const PersonalChatLayer::ChatRecord& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// Whatever is not marked "receive" counts as the player's own, a record without a type included;
// this picks the side, the picture and the runs of bubbles.
bool received(const PersonalChatLayer::ChatRecord& record) {
    return Common::checkStringMatch(value(record, "chatType"), "receive");
}

/// The local moment of a record; a record without a date counts as of today.
std::tm localMoment(const PersonalChatLayer::ChatRecord& record, const std::string& today) {
    // The date is replaced before the conversion, because getChatTime needs a date to go with the
    // clock. The caller passes today in, so a whole drawing uses one and the same day even if
    // midnight falls within it.
    std::string date = value(record, "chatTime");
    if (Common::getDateFromString(date).year <= 0) date = today;
    return Common::getChatTime(date, value(record, "message_timing"));
}

// Also serves as the key by which placeMessage tells two days apart, so it must hold year, month
// and day. In std::tm years count from 1900 and months from 0, hence the two additions.
std::string numericDay(const std::tm& t) {
    return fmt::format("{:04d}-{:02d}-{:02d}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// tm_mon counts from 0, so it indexes the table directly: day 7 with tm_mon 3 begins "07-Apr-".
// The remainder keeps a month above 11 inside the table.
std::string namedDay(const std::tm& t) {
    return fmt::format("{:02d}-{}-{:04d}", t.tm_mday, kMonths[static_cast<std::size_t>(t.tm_mon % 12)],
                       t.tm_year + 1900);
}

// Compares text, side and date but not message_timing, so an early message and its copy in the
// history match even when their clocks differ.
bool sameMessage(const PersonalChatLayer::ChatRecord& a, const PersonalChatLayer::ChatRecord& b) {
    return value(a, "chatMsg") == value(b, "chatMsg") && value(a, "chatType") == value(b, "chatType") &&
           value(a, "chatTime") == value(b, "chatTime");
}

// A reply with neither title nor message shows nothing; one of the two is enough for the popup.
void showServerWord(const ApiEnvelope& reply) {
    if (!reply.title.empty() || !reply.message.empty()) Common::showErrorMessage(reply.message, reply.title);
}

}  // namespace

// Returns null when init fails. The fields are filled before init because init already sends the
// request, which needs storedFriendToken.
PersonalChatLayer* PersonalChatLayer::create(eng::Size size, const std::string& friendToken,
                                             const std::string& friendName, const std::string& friendSessionId,
                                             const std::string& blockedToken, const std::string& lastSeen,
                                             const std::string& friendPicture) {
    (void)size;  // the conversation always covers the window
    auto* screen = make<PersonalChatLayer>();
    screen->storedFriendToken = friendToken;
    screen->friendName = Common::descaped(friendName);
    screen->friendSessionId = friendSessionId;
    screen->blockedToken = blockedToken;
    screen->lastSeen = lastSeen;
    screen->friendPicture = friendPicture;
    if (!screen->init()) return nullptr;
    return screen;
}

// Only sends the request; the canvas, the list and the footer stay null until createComponents
// runs, which is why the other methods check them before use.
bool PersonalChatLayer::init() {
    // Transparent and without controls until the history arrives; the request's loader covers the window.
    setColors({0, 100, 100, 0}, {0, 100, 100, 0});
    setContentSize(eng::Director::get().visibleSize());
    setName(kNodeName);
    callGetUserChat();
    return true;
}

void PersonalChatLayer::onEnter() {
    // Whoever holds the conversation, it spans what the window shows, so its panel is laid out about that middle.
    coverVisibleArea(this);
    ColorLayer::onEnter();
}

void PersonalChatLayer::callGetUserChat() {
    ApiFunctions().sendGetUserPersonalChatListCall(
        onResult(this, [this](const eng::Json& result) { onChatRequestCompleted(result); }), storedFriendToken);
}

void PersonalChatLayer::onChatRequestCompleted(const eng::Json& result) {
    createComponents(result["chats"]);
}

// The first reply builds the controls, a later one only replaces the messages. Both lists are
// emptied and refilled here, so like marks set before do not survive another reply.
void PersonalChatLayer::createComponents(const eng::Json& chats) {
    // The canvas is remembered only once its panel is found. Without a panel the method ends here,
    // the early messages stay queued and the history does not count as loaded.
    if (!canvas) {
        eng::Node* newCanvas = adoptCanvas(this, kLayoutFile);
        eng::Node* panel = newCanvas ? newCanvas->childByName("chatPanel") : nullptr;
        if (!panel) return;
        canvas = newCanvas;
        // Built, the conversation covers the list beneath and takes its touches and its Back key.
        setColors({0x14, 0x11, 0x2b, 255}, {0x14, 0x11, 0x2b, 255});
        // Claimed only now, so that the still transparent conversation does not take touches
        // before it has a back button to leave by.
        claimAllTouches(this);
        consumeBackKey(this, [this] { close(); });
        // The list has to be found before fitToDisplay, which gives it the height gained.
        view = panel->find<eng::ScrollView>("midPanel/scrollview");
        if (view) view->setBounceEnabled(false);
        fitToDisplay(panel);
        if (eng::Node* top = panel->childByName("topPanel")) createTopPanel(top);
        if (eng::Node* newFooter = panel->childByName("footerPanel")) createFooter(newFooter);
    }
    std::vector<ChatRecord> history;
    if (chats.isArray()) {
        for (const eng::Json& item : chats.elements()) {
            history.push_back({{"chatMsg", item["message"].text()},
                               {"chatTime", item["message_time"].text()},
                               {"chatType", item["type"].text()},
                               {"senderReferralId", storedFriendToken},
                               {"message_timing", item["message_timing"].text()}});
        }
    }
    // What came before the history and is not in it follows it.
    for (const ChatRecord& newEarly : early) {
        // If "hi" came in while the history was on its way and the history lists it with the same
        // date, the early copy is dropped; otherwise it goes to the end as the newest.
        if (std::none_of(history.begin(), history.end(), [&](const ChatRecord& r) { return sameMessage(r, newEarly); }))
            history.push_back(newEarly);
    }
    early.clear();
    storedRecords.clear();
    storedDetails.clear();
    for (ChatRecord& record : history) appendRecord(std::move(record));
    // From here on addIncoming appends and draws at once. Set any earlier, a message could land in
    // lists that are about to be emptied.
    storedHistoryLoaded = true;
    addChatMessage();
    // The conversation is read once its history has arrived, whatever the history holds.
    ApiFunctions().sendChatReadMarkCall({}, storedFriendToken);
}

// Meant to run once per canvas: the list, the footer and the backdrop are moved relative to where
// they stand, so a second run would shift them again.
void PersonalChatLayer::fitToDisplay(eng::Node* panel) {
    // Narrower displays show the panel a little smaller, its top bar at the top and its footer at the bottom;
    // the message list takes the height gained.
    const eng::Size window = contentSize();
    const float panelWidth = std::floor(panel->contentSize().width);
    if (panelWidth <= 0 || !canvas) return;
    // For a window 720 wide and a panel of 1080 this gives 0.667 + 0.05, about 0.717, so the panel
    // is slightly wider than the window and loses a little at both sides. The scale never exceeds
    // 1.
    const float scale = std::min(1.f, window.width / panelWidth + 0.05f);
    const eng::Size design = canvas->contentSize();
    canvas->setScale(scale);
    canvas->setPosition((window.width - design.width * scale) / 2, window.height - design.height * scale);
    eng::Node* top = panel->childByName("topPanel");
    eng::Node* middle = panel->childByName("midPanel");
    if (top && middle) {
        // Puts the middle panel's upper edge on the top bar's lower edge, both positions being
        // centres. With the bar at 1850 and 140 high and a middle 1500 high, that is 1850 - 70 -
        // 750 = 1030.
        middle->setPositionY(top->position().y - top->contentSize().height / 2 - middle->contentSize().height / 2);
    }
    // Measured in the canvas's own units, hence the division by the scale. A design 1920 high at
    // scale 0.8 fills 1536 of a window of 1600; the 64 left over become 80 inside the canvas.
    const float gained = (window.height - design.height * scale) / scale;
    if (gained <= 0) return;
    if (view) {
        view->setContentSize({view->contentSize().width, view->contentSize().height + gained});
        view->setPositionY(view->position().y - gained);
    }
    if (eng::Node* newFooter = panel->childByName("footerPanel"))
        newFooter->setPositionY(newFooter->position().y - gained);
    if (eng::Node* backdrop = panel->childByName("bg")) {
        const float height = backdrop->contentSize().height * backdrop->scaleY();
        // The backdrop's drawn height grows by exactly the gain. It grows about its middle, so it
        // moves down by only half of it and its upper edge stays put.
        if (height > 0) backdrop->setScaleY(backdrop->scaleY() * (height + gained) / height);
        backdrop->setPositionY(backdrop->position().y - gained / 2);
    }
}

void PersonalChatLayer::createTopPanel(eng::Node* top) {
    // Cut to the first name for good, so the blocked notice uses the short form too.
    friendName = Common::getUserFirstName(friendName);
    if (auto* name = top->child<eng::Label>("lblName")) name->setText(friendName);
    status = top->child<eng::Label>("lblDesc");
    if (status) status->setText(lastSeen);
    if (auto* back = top->child<eng::Button>("btnBack")) back->onTap([this] { close(); });
    if (auto* menu = top->child<eng::Button>("btnMenu")) {
        menu->onTap([this] { showDeleteChatLayer(); });
        menuButton = menu;
    }
    eng::Node* icon = top->childByName("icon");
    if (!icon) return;
    // The icon only marks the place of the partner's photo, which shows in the mask's round shape.
    icon->setVisible(false);
    if (eng::Node* photo = maskedPhoto("defaultProfileImg.png", friendPicture, kPhotoMask, kPhotoMaskScale, 0)) {
        photo->setName("cliping");
        photo->setPosition(icon->position());
        top->addChild(photo, 1);
    }
    auto* tap = CustomButton::create(
        "defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png", "",
        [this](eng::Node*) { showProfilePhoto(); }, "defaultProfileBorder.png", false);
    if (!tap) return;
    // Over the photo, whose own picture button would take the tap; only its frame shows, round the photo.
    tap->setName("btnPhoto");
    tap->setAnimation(false);
    tap->setFrameIndex(-1);
    // Fits the button to the masked photo plus a fifth: an icon 200 high gives 200 * 0.35 * 1.2 =
    // 84, so a button 168 high is scaled to 0.5.
    tap->setScale(icon->contentSize().height * kPhotoMaskScale * 1.2f / tap->contentSize().height);
    tap->setPosition(icon->position());
    tap->setOpacity(0);
    top->addChild(tap, 2);
}

void PersonalChatLayer::createFooter(eng::Node* newFooter) {
    footer = newFooter;
    if (auto* mic = newFooter->child<eng::Button>("btnMic")) mic->onTap([this] { callSpeechRecognization(); });
    inputBg = newFooter->childByName("inputBg");
    if (inputBg) input = inputBg->child<eng::EditBox>("editbox");
    if (input) {
        // Renamed after the lookup, so from here on the box is found under kInputName and no
        // longer as "editbox".
        input->setName(kInputName);
        input->setInputMode(eng::EditBox::InputMode::Any);
        input->setMultiline(true);
        input->setReturnType(eng::EditBox::ReturnType::Next);
        // Makes the begin and end of editing reach resizeTextBox, which makes room beside the
        // input box while the player types.
        input->setDelegate(this);
    }
    if (auto* newSend = newFooter->child<eng::Button>("btnSend")) {
        newSend->onTap([this] { onSendClicked(); });
        send = newSend;
    }
}

// Under a ChatLayer the parent does the removal, since it has its own work to do on closing; under
// any other parent the conversation just removes itself.
void PersonalChatLayer::close() {
    // The chat panel forgets it and fetches its list again, which now holds this conversation's last word.
    if (auto* chat = dynamic_cast<ChatLayer*>(parent())) return chat->removePersonalChatLayer();
    removeFromParent();
}

void PersonalChatLayer::onSendClicked() {
    if (isBlockedByMe()) return askToUnblock();
    sendChat();
}

// Goes the same way as a tap on Send, block check included, and replaces whatever was typed.
// Without a footer it does nothing.
void PersonalChatLayer::sendTyped(const std::string& text) {
    if (!input) return;
    input->setText(text);
    onSendClicked();
}

eng::ScrollView* PersonalChatLayer::messageList() const {
    return view.get();
}

std::string PersonalChatLayer::typedText() const {
    return input ? input->text() : std::string();
}

// The type is forced to "receive" whatever the record says, and today's date is filled in only
// when the key is absent. The record is copied, so the caller's stays as it was.
void PersonalChatLayer::addIncoming(const ChatRecord& record) {
    ChatRecord incoming = record;
    incoming["chatType"] = "receive";
    if (!incoming.contains("chatTime")) incoming["chatTime"] = utcNow("date");
    if (!storedHistoryLoaded) {
        early.push_back(std::move(incoming));
        return;
    }
    appendRecord(std::move(incoming));
    appendChatMessage();
}

// The message is stored and drawn before any reply, so it stays on screen even if the server
// refuses it. It goes out twice, once to the Android side and once to the server.
void PersonalChatLayer::sendChat() {
    const std::string text = typedText();
    // The text is taken before the field is emptied. Without an input box the text is empty and
    // nothing is stored, so no own message can get in before the footer exists.
    if (input) input->setText("");
    if (text.empty()) return;
    appendRecord({{"chatMsg", text},
                  {"chatTime", utcNow("date")},
                  {"chatType", "send"},
                  {"friendReferralId", storedFriendToken},
                  {"message_timing", utcNow("clock")}});
    appendChatMessage();
    CppToAndroid::callAndroidMethod("sendPersonalChat", {{"funcName", "sendPersonalChat"},
                                                         {"chatMsg", text},
                                                         {"friendReferralId", storedFriendToken},
                                                         {"friendSessionId", friendSessionId},
                                                         {"chatDbUpdate", "true"}});
    // A refusal shows the server's popup; nothing else follows the reply.
    ApiFunctions().sendChatMessageCall(onResult(this, [](const eng::Json&) {}), storedFriendToken, text);
    markRowAnswered();
}

// Works on the friend's row in the list beneath, found by token, and so only while the
// conversation's parent is a ChatLayer.
void PersonalChatLayer::markRowAnswered() const {
    auto* list = dynamic_cast<ChatLayer*>(parent());
    if (!list) return;
    for (ChatFriendCard* row : list->rows()) {
        if (row && Common::checkStringMatch(row->user().token, storedFriendToken)) row->setUserChatTimeDiff(0);
    }
}

void PersonalChatLayer::callSpeechRecognization() {
    CppToAndroid::speechToTextCall();
}

// Adds the recognised words after what is already typed, so dictation can go on in several pieces;
// an empty result changes nothing.
void PersonalChatLayer::callBackSpeechToTextRecognization(const std::string& text) {
    if (!input || text.empty()) return;
    input->setText(input->text() + " " + text);
}

// Opens the keyboard on the input box; before the footer is built it does nothing.
void PersonalChatLayer::showChatLayer() {
    if (input) input->openKeyboard();
}

void PersonalChatLayer::resetUserList() {
    if (auto* list = dynamic_cast<ChatLayer*>(parent())) list->resetUserChatFriendCard();
}

void PersonalChatLayer::editBoxEditingDidBegin(eng::EditBox*) {
    resizeTextBox(true);
}

void PersonalChatLayer::editBoxEditingDidEnd(eng::EditBox*) {
    resizeTextBox(false);
}

void PersonalChatLayer::editBoxReturn(eng::EditBox*) {
    editBoxSendChatCallBack();
}

// The only place that adds to the two lists. Each index must mean the same message in both,
// because a heart finds its detail by the index of its record.
void PersonalChatLayer::appendRecord(ChatRecord record) {
    PersonalUserMessageDetail detail;
    detail.setUserMessage(value(record, "chatMsg"));
    detail.setUserMessageType(value(record, "chatType"));
    detail.setUserMessageTime(value(record, "chatTime"));
    storedRecords.push_back(std::move(record));
    storedDetails.push_back(std::move(detail));
}

// Needs the list to exist, as its width decides the wrapping. Returns null when the bubble's
// picture can't be made, and placeMessage then reserves no height for that message.
eng::Node* PersonalChatLayer::makeBubble(const ChatRecord& record, bool firstOfRun, std::size_t index,
                                         const std::string& clock) {
    const float width = view->contentSize().width;
    const bool own = !received(record);
    auto* label = chat::plainLabel(value(record, "chatMsg"), kRegular, 30, {255, 255, 255}, {}, {0.5f, 0.5f});
    const bool wide = label->contentSize().width > width * 0.75f;
    // In a list 720 wide, text broader than 540 is wrapped at 468. This must come before the label
    // is measured for the bubble, or the bubble would keep the size of the single line.
    if (wide) label->setDimensions({width * 0.65f, 0});
    // The first message of a run from one side takes the pointed bubble; the oldest message starts no run.
    const char* picture = own ? (wide || firstOfRun ? "chatLayer/textBubbleSmall2.png" : "chatLayer/textBubbleBig2.png")
                              : (firstOfRun ? "chatLayer/textBubbleSmall1.png" : "chatLayer/textBubbleBig1.png");
    // A finger resting on the bubble copies its message.
    auto* bubble = CustomSprite::create(picture);
    if (!bubble) return nullptr;
    bubble->setCapInsets({28, 28, 28, 28});
    bubble->setCopyText(value(record, "chatMsg"));
    bubble->setName(picture);
    const eng::Size text = label->contentSize();
    bubble->setContentSize({text.width + 2 * kBubblePad, text.height + 2 * kBubblePad});
    label->setPosition(bubble->contentSize().width / 2, bubble->contentSize().height / 2);
    bubble->addChild(label);
    auto* time = chat::plainLabel(clock, kRegular, 20, {190, 186, 220}, {own ? bubble->contentSize().width : 0.f, -4},
                                  {own ? 1.f : 0.f, 1});
    bubble->addChild(time);
    const bool liked =
        index < storedDetails.size() && Common::checkStringMatch(storedDetails[index].getUserMessageLike(), "Yes");
    const char* heartPicture = liked ? kHeartLiked : kHeart;
    if (auto* heart = CustomButton::create(
            heartPicture, heartPicture, heartPicture, "",
            [this](eng::Node* sender) { clickOnMsgLikeBtn(dynamic_cast<CustomButton*>(sender)); }, "", false)) {
        // Tags are the index plus one, undone in clickOnMsgLikeBtn. They stay right while the
        // conversation grows, because messages are only added at the end.
        heart->setTag(static_cast<int>(index) + 1);
        heart->setName("likeButton");
        heart->setAnimation(false);
        const float side = heart->contentSize().width / 2 + 12;
        // The heart stands on the bubble's inner side: left of an own message, right of a received
        // one.
        heart->setPosition(own ? -side : bubble->contentSize().width + side, bubble->contentSize().height / 2);
        bubble->addChild(heart);
    }
    return bubble;
}

// Places one message with its lower edge at bottom and returns the height used. A bubble 80 high
// takes 80 + 30 + 18 = 128, or 184 with a date above it. It adds to whatever node messages points
// to, which appendChatMessage relies on.
float PersonalChatLayer::placeMessage(std::size_t index, float bottom, const std::string& today) {
    const ChatRecord& record = storedRecords[index];
    const float width = view->contentSize().width;
    const std::tm moment = localMoment(record, today);
    const bool firstOfRun = index > 0 && received(storedRecords[index - 1]) != received(record);
    float y = bottom;
    if (eng::Node* bubble = makeBubble(record, firstOfRun, index, twelveHourClock(moment.tm_hour, moment.tm_min))) {
        const bool own = !received(record);
        // Anchored at its outer lower corner, so the bubble grows inward with its text; in a list
        // 720 wide an own bubble ends at 650 and a received one starts at 70.
        bubble->setAnchor({own ? 1.f : 0.f, 0});
        bubble->setPosition(own ? width - 70 : 70.f, y + kClockRoom);
        messages->addChild(bubble);
        y += bubble->contentSize().height + kClockRoom + kGap;
    }
    // A day's messages sit under its date: the month's name between days, the plain date above the oldest.
    std::string day;
    if (index == 0) {
        day = numericDay(moment);
    } else if (numericDay(localMoment(storedRecords[index - 1], today)) != numericDay(moment)) {
        day = namedDay(moment);
    }
    if (!day.empty()) {
        auto* label = chat::plainLabel(day, kRegular, 24, kDayColour, {width / 2, y + kDayRoom / 2}, {0.5f, 0.5f});
        label->setName("daySeparator");
        messages->addChild(label);
        y += kDayRoom;
    }
    return y - bottom;
}

// Draws everything anew. Removing the view's children also takes the old notice and message node,
// so both are made again and their handles set anew.
void PersonalChatLayer::addChatMessage() {
    if (!view) return;
    view->removeAllChildren();
    auto* newMessages = eng::Node::create();
    newMessages->setName("messages");
    view->addChild(newMessages);
    messages = newMessages;
    const std::string today = utcNow("date");
    // Laid out from the newest message at the bottom up to the oldest.
    float y = kNoticeRoom;
    // Counts down to index 0 and does not run at all for an empty list; testing before the
    // decrement keeps the unsigned index from wrapping within the loop body.
    for (std::size_t i = storedRecords.size(); i-- > 0;) y += placeMessage(i, y, today);
    drawnHeight = y;
    const eng::Size area = view->contentSize();
    // A short conversation keeps at least the view's own height: 400 drawn in a view of 900 gives
    // 900, and the messages stay at the bottom.
    view->setInnerContainerSize({area.width, std::max(area.height, drawnHeight + 20)});
    // The notice under the newest message, shown while the player blocks the friend.
    auto* notice = chat::plainLabel("", kBold, 28, look::kStop, {area.width / 2, 30}, {0.5f, 0.5f});
    view->addChild(notice, 1);
    blockedNotice = notice;
    showBlockedNotice();
    view->jumpToBottom();
}

void PersonalChatLayer::appendChatMessage() {
    // A long conversation is not drawn again for each new message: those drawn move up to make room.
    if (!view || !messages || storedRecords.size() < 2) return addChatMessage();
    const std::size_t newest = storedRecords.size() - 1;
    // placeMessage draws into this spare node for a moment, so the new message gets the positions
    // it would have in an unmoved list, and its height is known before the others are shifted.
    auto* probe = eng::Node::create();
    eng::Handle<eng::Node> drawn = messages;
    messages = probe;
    const float height = placeMessage(newest, kNoticeRoom, utcNow("date"));
    messages = drawn;
    drawn->setPositionY(drawn->position().y + height);
    // Iterates over a copy, because removing a child changes the probe's own list; the references
    // keep each child alive between its two parents.
    for (const auto& child : std::vector<eng::Ref<eng::Node>>(probe->children())) {
        child->removeFromParent(false);
        // Makes up for the shift of the node it joins. With that node moved up to 128, a bubble
        // meant for y 90 is placed at -38 and so shows at 90.
        child->setPositionY(child->position().y - drawn->position().y);
        drawn->addChild(child.get());
    }
    drawnHeight += height;
    const eng::Size area = view->contentSize();
    view->setInnerContainerSize({area.width, std::max(area.height, drawnHeight + 20)});
    view->jumpToBottom();
}

// The mark lives in storedDetails and in the heart's picture alone; no request is sent. An index
// outside the list is ignored.
void PersonalChatLayer::clickOnMsgLikeBtn(CustomButton* heart) {
    if (!heart) return;
    const int index = heart->tag() - 1;
    if (index < 0 || index >= static_cast<int>(storedDetails.size())) return;
    PersonalUserMessageDetail& detail = storedDetails[static_cast<std::size_t>(index)];
    const bool like = Common::checkStringMatch(detail.getUserMessageLike(), "No");
    detail.setUserMessageLike(like ? "Yes" : "No");
    const char* picture = like ? kHeartLiked : kHeart;
    heart->loadPictures(picture, picture, picture);
}

void PersonalChatLayer::resizeTextBox(bool shrink) {
    // A second "began" narrows nothing more, and an "ended" without a "began" moves nothing.
    if (shrink == inputShrunk || !inputBg) return;
    // Remembered because both moves are relative: each narrowing has to be matched by exactly one
    // widening. Typing moves Send by -172 and the box by -86, and the end of editing moves them
    // back by the same amounts.
    inputShrunk = shrink;
    const float slide = shrink ? -kSendSlide : kSendSlide;
    inputBg->run(eng::spawn(
        {eng::scaleTo(kShrinkSeconds, shrink ? 0.9f : 1.f, 1.f), eng::moveBy(kShrinkSeconds, {slide / 2, 0})}));
    if (send) send->run(eng::moveBy(kShrinkSeconds, {slide, 0}));
}

void PersonalChatLayer::showProfilePhoto() {
    chat::toggleProfile(storedFriendToken);
}

// blockedToken holds the token of the one who blocks. An empty own token counts as not blocked, or
// it could match an empty blockedToken.
bool PersonalChatLayer::isBlockedByMe() const {
    const std::string own = ApiFunctions::getUserDetails("user_token", 4);
    return !own.empty() && Common::checkStringMatch(blockedToken, own);
}

// Kept in lastSeen as well, so a line set before the top panel is built still appears when
// createTopPanel fills the label.
void PersonalChatLayer::setStatusLine(const std::string& text) {
    lastSeen = text;
    if (status) status->setText(text);
}

std::string PersonalChatLayer::statusLine() const {
    return lastSeen;
}

void PersonalChatLayer::askToUnblock() {
    // Nothing is sent, and the typed text stays for after the unblock.
    if (unblockPopup) unblockPopup->removeFromParent();
    auto* popup = CustomPopUpLayer::create(
        "Messages", "You need to Unblock this user to initiate Chat. ", "Cancel", "Unblock", "", "", 2,
        CustomPopUpLayer::removePopUp,
        // The popup stands on the scene, so it can outlive the conversation.
        [this, self = eng::Handle<eng::Node>(this)](eng::Node* sender) {
            if (self)
                callToUnblockUser();
            else
                CustomPopUpLayer::removePopUp(sender);
        },
        nullptr);
    if (!popup) return;
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
    unblockPopup = popup;
}

// Opens one menu at a time. Should the box's picture fail, the overlay remains without a box and
// the next tap closes it.
void PersonalChatLayer::showDeleteChatLayer() {
    if (menuOverlay || !menuButton) return;
    auto* overlay = eng::ColorLayer::create({100, 200, 100, 0}, contentSize());
    overlay->setName("chatMenu");
    overlay->setPosition(0, 0);
    addChild(overlay, kMenuZ);
    menuOverlay = overlay;
    addLayerTouchEvents(overlay);
    auto* box = eng::NineSlice::create(kMenuPicture);
    if (!box) return;
    box->setPreferredSize(kMenuBox);
    box->setAnchor({1, 1});
    const eng::Rect button = menuButton->worldBox();
    // The box's upper right corner goes to the middle of the button's upper edge, turned from
    // world into overlay coordinates, so it hangs down and to the left over the button.
    box->setPosition(overlay->toLocal({button.center().x, button.center().y + button.size.height / 2}));
    overlay->addChild(box, kMenuBoxZ);
    menuBox = box;
    // Read once on opening; the title it picks becomes the item's name, which runMenuItem later
    // goes by.
    const bool unblock = isBlockedByMe();
    // Heights of the item centres in a box 320 high: items 150 high at 240 and 80 cover 165 to 315
    // and 5 to 155, which leaves a gap of 10 between them.
    const std::array<std::pair<const char*, float>, 2> items = {std::pair{"Clear chat", 240.f},
                                                                std::pair{unblock ? "Unblock" : "Block", 80.f}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = eng::NineSlice::create(kMenuPicture);
        if (!item) continue;
        const auto& [title, y] = items[i];
        item->setPreferredSize(kMenuItem);
        item->setPosition(kMenuBox.width / 2, y);
        item->setTag(static_cast<int>(i) + 1);
        if (i == 1) item->setName(title);
        auto* label = Common::makeLabel(title, kRegular, 40, {kMenuItem.width / 2, kMenuItem.height / 2}, {0, 0, 0}, 1,
                                        false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        item->addChild(label);
        box->addChild(item, kMenuBoxZ);
        addSpriteTouchEvents(item);
    }
}

void PersonalChatLayer::addSpriteTouchEvents(eng::NineSlice* item) {
    eng::TouchListener listener;
    listener.began = [this, item = eng::Handle<eng::NineSlice>(item)](const eng::Touch& touch) {
        if (!item || !item->isShown() || !eng::Rect{{}, item->contentSize()}.contains(item->toLocal(touch.location)))
            return false;
        // One flag serves both items. Once a move has cleared it, only a new touch sets it again,
        // so sliding back to the start does not tap.
        itemArmed = true;
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        if (touch.location.distance(touch.start) > kMenuSlop) itemArmed = false;
    };
    listener.ended = [this, item = eng::Handle<eng::NineSlice>(item)](const eng::Touch&) {
        if (!itemArmed || !item) return;
        itemArmed = false;
        // The action runs before the menu closes, because closing removes the overlay and the item
        // with it, and the item's tag and name are still needed.
        runMenuItem(item.get());
        closeMenu();
    };
    // A tap on an item is the item's alone: a heart of the message beneath must not take it as well.
    listener.swallow = true;
    item->addTouchListener(std::move(listener));
}

void PersonalChatLayer::addLayerTouchEvents(eng::ColorLayer* overlay) {
    // Nothing here holds a touch back: what lies beneath the menu gets it too.
    eng::TouchListener listener;
    listener.began = [this](const eng::Touch&) {
        overlayArmed = true;
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        if (touch.location.distance(touch.start) > kMenuSlop) overlayArmed = false;
    };
    listener.ended = [this](const eng::Touch& touch) {
        if (!overlayArmed) return;
        overlayArmed = false;
        // A tap inside the box but between the items leaves the menu open.
        if (!menuBox || !menuBox->worldBox().contains(touch.location)) closeMenu();
    };
    overlay->addTouchListener(std::move(listener));
}

void PersonalChatLayer::runMenuItem(eng::Node* item) {
    if (item->tag() == 1) return chatLayerActionsClick();
    if (item->name() == "Unblock") return callToUnblockUser();
    callToBlockUser();
}

// Also clears both armed flags, so a touch that was under way when the menu closed can't act on
// the next one. Does nothing harmful when no menu is open.
void PersonalChatLayer::closeMenu() {
    overlayArmed = itemArmed = false;
    if (menuOverlay) menuOverlay->removeFromParent();
    menuOverlay = nullptr;
    menuBox = nullptr;
}

// This popup is a child of the conversation and goes with it, so its button may use the
// conversation directly, without the handle the unblock popup needs.
void PersonalChatLayer::chatLayerActionsClick() {
    auto* popup = CustomPopUpLayer::create(
        "Delete Chat", "Are you sure want to clear messages in this chat ?", "No", "Yes", "", "", 2,
        CustomPopUpLayer::removePopUp, [this](eng::Node*) { deleteChatConfirmedClicked(storedFriendToken); }, nullptr);
    if (!popup) return;
    popup->setAnchor({0, 0});
    addChild(popup, kPopupZ);
    clearPopup = popup;
}

// The popup goes at once, but the messages stay until the server has answered. The token passed in
// is the conversation's own member, so it outlives the popup's removal.
void PersonalChatLayer::deleteChatConfirmedClicked(const std::string& friendToken) {
    if (clearPopup) clearPopup->removeFromParent();
    clearPopup = nullptr;
    ApiFunctions().sendDeleteFriendChatRequest(onResult(this, [this](const eng::Json&) { removeAllChatMessage(); }),
                                               friendToken);
}

void PersonalChatLayer::removeAllChatMessage() {
    storedRecords.clear();
    storedDetails.clear();
    early.clear();
    if (view) view->removeAllChildren();
    // With no message node, appendChatMessage falls back to a full drawing, which creates the node
    // and the notice again.
    messages = nullptr;
    blockedNotice = nullptr;
    drawnHeight = 0;
}

// The last argument picks the direction: false blocks, true unblocks.
void PersonalChatLayer::callToBlockUser() {
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this, [this](const ApiEnvelope& reply) { onblockRequestCompleted(reply); }), storedFriendToken, false);
}

// Reached from the menu as well as from the popup, so the popup is removed only if there is one.
void PersonalChatLayer::callToUnblockUser() {
    if (unblockPopup) unblockPopup->removeFromParent();
    unblockPopup = nullptr;
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this, [this](const ApiEnvelope& reply) { onUnblockRequestCompleted(reply); }), storedFriendToken,
        true);
}

void PersonalChatLayer::onblockRequestCompleted(const ApiEnvelope& reply) {
    showServerWord(reply);
    // Storing the player's own token is what makes isBlockedByMe true, and from then on Send asks
    // to unblock instead of sending.
    blockedToken = ApiFunctions::getUserDetails("user_token", 4);
    showBlockedNotice();
}

void PersonalChatLayer::onUnblockRequestCompleted(const ApiEnvelope& reply) {
    showServerWord(reply);
    // An empty token matches nobody, so Send works again and the next menu offers "Block".
    blockedToken.clear();
    showBlockedNotice();
}

void PersonalChatLayer::showBlockedNotice() {
    if (!blockedNotice) return;  // after a clearing the next drawing shows it
    blockedNotice->setText(friendName + " is Blocked");
    blockedNotice->setVisible(isBlockedByMe());
}
