#pragma once
// One open one-to-one conversation.

#include <map>
#include <string>
#include <vector>

#include "core/chat/PersonalUserMessageDetail.h"
#include "engine/render/ColorLayer.h"

class CustomButton;

namespace eng {
class EditBox;
class Label;
class ScrollView;
}  // namespace eng

class PersonalChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "PERSONAL_CHAT_LAYER";
    /// A chat message record: "chatMsg", "chatTime", "chatType", "message_timing" and the partner's key.
    using ChatRecord = std::map<std::string, std::string>;

    /// The conversation with the user whose token is given; it asks for the stored history at once.
    /// blockedToken: who blocked whom (the own user token when the player did); lastSeen: the status line.
    static PersonalChatLayer* create(eng::Size size, const std::string& friendToken, const std::string& friendName,
                                     const std::string& friendSessionId, const std::string& blockedToken = {},
                                     const std::string& lastSeen = {}, const std::string& friendPicture = {});
    ~PersonalChatLayer() override;

    /// Appends a blank and the text to the message being typed.
    void callBackSpeechToTextRecognization(const std::string& text);
    /// The history reply; messages that came before it and that it lacks stay after it.
    void onChatRequestCompleted(const std::string& body);
    /// A message pushed by the host for this conversation.
    void addIncoming(const ChatRecord& record);
    /// Sends the text of the input box: shown at once, to the partner's live session and to the stored history.
    void sendChat();
    /// Puts text in the input box and sends it, as typing and Send would.
    void sendTyped(const std::string& text);
    /// Back and the back button: leaves the conversation.
    void close();
    /// The menu of "btnMenu": "Clear chat", and "Block" or "Unblock".
    void showMenu();
    /// Asks whether to clear the conversation; Yes clears it for the player.
    void chatLayerActionsClick();
    void onDeleteFriendChatRequestCompleted(const std::string& body);
    /// Blocks or unblocks the friend.
    void changeBlock(bool unblock);
    void onBlockChanged(const std::string& body, bool unblock);
    [[nodiscard]] bool isBlockedByMe() const;
    /// The line under the name: "online now" or the last-seen text.
    void setStatusLine(const std::string& text);
    [[nodiscard]] std::string statusLine() const;
    /// Asks for the stored history again.
    void reload();
    [[nodiscard]] const std::vector<ChatRecord>& records() const { return records_; }
    /// One per record, at the same place.
    [[nodiscard]] const std::vector<PersonalUserMessageDetail>& details() const { return details_; }
    /// The heart of a message (tag: its place plus 1) turns the player's like of it on or off, on this device only.
    void clickOnMsgLikeBtn(CustomButton* heart);
    /// While the player types the input box narrows and Send slides left; both return when typing ends.
    void resizeTextBox(bool shrink);
    [[nodiscard]] bool isInputShrunk() const { return inputShrunk_; }
    /// The partner's photo: opens the partner's profile, or closes a profile already open.
    void showProfilePhoto();
    /// Empties the conversation on the screen: records, details and every drawn element.
    void removeAllChatMessage();
    /// Whether the stored history has arrived.
    [[nodiscard]] bool historyLoaded() const { return historyLoaded_; }
    [[nodiscard]] const std::string& friendToken() const { return friendToken_; }
    [[nodiscard]] std::string typedText() const;

private:
    bool init(eng::Size size);
    void addChatMessage();
    void appendRecord(ChatRecord record);
    void addPartnerPhoto(eng::Vec2 at);
    [[nodiscard]] eng::Node* makeBubble(const ChatRecord& record, bool firstOfRun, std::size_t index,
                                        const std::string& clock);
    void onSent(const std::string& body);
    /// The list row of the partner, when the list has one, shows the message just sent as new.
    void markRowAnswered() const;

    void showBlockedNotice();
    void askToUnblock();

    bool isAlive_ = false;
    bool historyLoaded_ = false;
    bool inputShrunk_ = false;
    std::string friendToken_, friendName_, friendSessionId_, blockedToken_, lastSeen_, friendPicture_;
    std::vector<ChatRecord> records_;
    std::vector<PersonalUserMessageDetail> details_;
    std::vector<ChatRecord> early_;  ///< messages that arrived before the history
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<eng::EditBox> input_;
    eng::Handle<eng::Node> send_;
    eng::Handle<eng::Node> mic_;
    eng::Handle<eng::Label> status_;
    eng::Handle<eng::Label> blockedNotice_;
};
