#pragma once
// The screen that starts a new conversation: the player's friends in pages of 50, filtered by name or referral
// id as the player types; a tap opens the conversation with that friend. Node "newChatLayer", a child of the
// chat panel.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class EditBox;
class Node;
class Label;
class ScrollView;
}  // namespace eng

class NewChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "newChatLayer";
    static constexpr int kPageSize = 50;

    /// The picker over the chat panel, on the panel's "searchUserPanel" (its "scrollview" and "searchPanel" with
    /// "editbox" and "btnCanal"), its rows placed as rowTemplate's parts; null without the panel or the template.
    static NewChatLayer* create(eng::Size size, eng::Node* panel, eng::Node* rowTemplate);

    /// Shows the friends whose names or referral ids contain text (any case).
    void showFriendsListToChat(const std::string& text);
    /// Asks for the next page of friends; none is asked for while one is awaited or after a short page.
    void getUserFriendsList();
    /// The accepted reply of one friend page.
    void onFriendRequestCompleted(const eng::Json& result);
    /// Opens the conversation with the friend at that place of the list and closes the picker.
    void clickOnChatBtn(int index);
    void removeLayer();
    /// Removes the sender's parent and opens the friends screen on its Search tab over the home screen.
    void searchFriendClick(eng::Node* sender);
    /// Cancels the row photos still waiting for their download.
    void cencelHttpsRequests();
    [[nodiscard]] const std::vector<eng::Json>& friends() const { return storedFriends; }
    [[nodiscard]] int nextPage() const { return pageIndex; }

private:
    void showAfterPage();
    bool init(eng::Size size, eng::Node* panel, eng::Node* rowTemplate);
    void createComponents(eng::Node* panel);
    /// The panel's nodes outlive the picker: their handlers go with it.
    void unwire();
    void addRow(int index, float middle);
    void ChatLayerScroll();
    void storeFriends() const;

    bool pagesBlocked = false;
    bool keepPosition = false;
    int pageIndex = 1;
    int lastCount = 0;
    float savedHeight = 0;
    std::vector<eng::Json> storedFriends;  ///< every page so far, in reply order
    std::vector<std::uint64_t> downloads;
    eng::Handle<eng::ScrollView> view;
    eng::Handle<eng::EditBox> search;
    eng::Handle<eng::Node> cancel;
    eng::Handle<eng::Node> rowTemplate;
    eng::Handle<eng::Label> empty;
};
