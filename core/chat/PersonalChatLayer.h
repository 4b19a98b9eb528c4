#pragma once
// One open one-to-one conversation, laid out by "creator/ChatPanel.ccreator" once its history has arrived.

#include <map>
#include <string>
#include <vector>

#include "core/chat/PersonalUserMessageDetail.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/EditBox.h"

class CustomButton;
class CustomPopUpLayer;
struct ApiEnvelope;

namespace eng {
class Json;
class Label;
class NineSlice;
class ScrollView;
}  // namespace eng

class PersonalChatLayer : public eng::ColorLayer, public eng::EditBoxDelegate {
public:
    static constexpr const char* kNodeName = "PERSONAL_CHAT_LAYER";
    static constexpr const char* kLayoutFile = "creator/ChatPanel.ccreator";
    static constexpr const char* kInputName = "chat_screen_text_box";
    /// A chat message record: "chatMsg", "chatTime", "chatType", "message_timing" and the partner's key.
    using ChatRecord = std::map<std::string, std::string>;

    /// The conversation with the user whose token is given; it asks for the stored history at once and lays
    /// itself out when the history arrives. blockedToken: who blocked whom (the own user token when the player
    /// did); lastSeen: the status line. size is ignored: the screen covers the window.
    static PersonalChatLayer* create(eng::Size size, const std::string& friendToken, const std::string& friendName,
                                     const std::string& friendSessionId, const std::string& blockedToken = {},
                                     const std::string& lastSeen = {}, const std::string& friendPicture = {});

    /// Asks for the stored history; its reply builds the screen the first time and replaces the records.
    void callGetUserChat();
    /// The history reply; messages that came before it and that it lacks stay after it.
    void onChatRequestCompleted(const eng::Json& result);
    /// Lays the screen out (once) and puts the history's items in place of the records.
    void createComponents(const eng::Json& chats);
    [[nodiscard]] bool isBuilt() const { return canvas.get() != nullptr; }

    /// A message pushed by the host for this conversation.
    void addIncoming(const ChatRecord& record);
    /// The Send button: asks to unblock first when the player blocks the friend, else sends.
    void onSendClicked();
    /// Sends the text of the input box: shown at once, to the partner's live session and to the stored history.
    void sendChat();
    /// Puts text in the input box and sends it, as typing and Send would.
    void sendTyped(const std::string& text);
    /// Back and the back button: leaves the conversation.
    void close();

    /// The menu of "btnMenu": "Clear chat", and "Block" or "Unblock".
    void showDeleteChatLayer();
    /// Asks whether to clear the conversation; Yes clears it for the player.
    void chatLayerActionsClick();
    void deleteChatConfirmedClicked(const std::string& friendToken);
    /// Empties the conversation on the screen: records, details and every drawn element.
    void removeAllChatMessage();

    /// Blocks the friend; the reply shows the server's word and the notice under the newest message.
    void callToBlockUser();
    void callToUnblockUser();
    void onblockRequestCompleted(const ApiEnvelope& reply);
    void onUnblockRequestCompleted(const ApiEnvelope& reply);
    [[nodiscard]] bool isBlockedByMe() const;

    /// The line under the name: "online now" or the last-seen text.
    void setStatusLine(const std::string& text);
    [[nodiscard]] std::string statusLine() const;
    [[nodiscard]] const std::vector<ChatRecord>& records() const { return storedRecords; }
    /// One per record, at the same place.
    [[nodiscard]] const std::vector<PersonalUserMessageDetail>& details() const { return storedDetails; }
    /// The heart of a message (tag: its place plus 1) turns the player's like of it on or off, on this device only.
    void clickOnMsgLikeBtn(CustomButton* heart);

    /// The microphone: the host listens, and its answer comes to callBackSpeechToTextRecognization.
    void callSpeechRecognization();
    /// Appends a blank and the text to the message being typed; dropped before the screen is built.
    void callBackSpeechToTextRecognization(const std::string& text);
    /// While the player types the input box narrows and Send slides left; both return when typing ends.
    void resizeTextBox(bool shrink);
    [[nodiscard]] bool isInputShrunk() const { return inputShrunk; }
    /// The partner's photo: opens the partner's profile, or closes a profile already open.
    void showProfilePhoto();
    /// Opens the keyboard on the input box, as a tap on it would.
    void showChatLayer();
    /// Has the parent list re-sort its rows by their last message.
    void resetUserList();
    /// Nothing follows a finished edit: the return key does not send.
    void editBoxSendChatCallBack() {}

    /// Whether the stored history has arrived.
    [[nodiscard]] bool historyLoaded() const { return storedHistoryLoaded; }
    [[nodiscard]] const std::string& friendToken() const { return storedFriendToken; }
    [[nodiscard]] std::string typedText() const;
    [[nodiscard]] eng::EditBox* inputBox() const { return input.get(); }
    [[nodiscard]] eng::ScrollView* messageList() const;

    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxReturn(eng::EditBox* box) override;
    void onEnter() override;

private:
    bool init();
    void fitToDisplay(eng::Node* panel);
    void createTopPanel(eng::Node* top);
    void createFooter(eng::Node* footer);
    /// Draws every record again, from the newest at the bottom up.
    void addChatMessage();
    /// Draws the newest record under those drawn, moving them up rather than drawing them again.
    void appendChatMessage();
    void appendRecord(ChatRecord record);
    /// One record's bubble and the day line above it where its day begins; returns the height they take.
    float placeMessage(std::size_t index, float bottom, const std::string& today);
    [[nodiscard]] eng::Node* makeBubble(const ChatRecord& record, bool firstOfRun, std::size_t index,
                                        const std::string& clock);
    /// The list row of the partner, when the list has one, shows the message just sent as new.
    void markRowAnswered() const;

    void addSpriteTouchEvents(eng::NineSlice* item);
    void addLayerTouchEvents(eng::ColorLayer* overlay);
    void runMenuItem(eng::Node* item);
    void closeMenu();
    void showBlockedNotice();
    void askToUnblock();
    /// A block or unblock reply: the server's word, then the new blocked token.

    bool storedHistoryLoaded = false;
    bool inputShrunk = false;
    bool overlayArmed = false;
    bool itemArmed = false;
    std::string storedFriendToken, friendName, friendSessionId, blockedToken, lastSeen, friendPicture;
    std::vector<ChatRecord> storedRecords;
    std::vector<PersonalUserMessageDetail> storedDetails;
    std::vector<ChatRecord> early;  ///< messages that arrived before the history
    float drawnHeight = 0;          ///< how high the drawn messages reach in the list
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> footer;
    eng::Handle<eng::Node> inputBg;
    eng::Handle<eng::ScrollView> view;
    eng::Handle<eng::Node> messages;  ///< the drawn messages inside the list
    eng::Handle<eng::EditBox> input;
    eng::Handle<eng::Node> send;
    eng::Handle<eng::Node> menuButton;
    eng::Handle<eng::Label> status;
    eng::Handle<eng::Label> blockedNotice;
    eng::Handle<eng::ColorLayer> menuOverlay;
    eng::Handle<eng::NineSlice> menuBox;
    eng::Handle<CustomPopUpLayer> clearPopup;
    eng::Handle<CustomPopUpLayer> unblockPopup;
};
