#pragma once
// The table chat panel: the message log, the ready-made messages and the input bar; one per table,
// made hidden when the table joins and only shown and hidden after that. Node "GAMEPLAY_CHAT_LAYER".

#include <string>
#include <vector>

#include "core/common/widgets/CustomTextBox.h"
#include "core/host/HostRecords.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

class GamePlayChatLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GAMEPLAY_CHAT_LAYER";
    static constexpr const char* kTextBoxName = "game_play_chat_text_box";
    /// size: the 1280 by 720 canvas, widened to the window's shape; the table fits and centres the panel.
    static GamePlayChatLayer* create(eng::Size size);

    /// Hides the panel and pauses every listener in it; the sender is not read.
    void removeLayer(eng::Node* sender = nullptr);
    /// Called by the table after it made the panel visible and resumed its listeners.
    void showChatLayer() {}
    /// Appends one "get-table-chat-msg" record to the log.
    void addChatMessage(const HostEventRecord& record);
    /// Sends the text box's text, clears the box and hides the panel.
    void sendChat(eng::Node* sender = nullptr);
    /// The text box's return: sends only when editing ended with the next-field action.
    void editBoxSendChatCallBack();

    [[nodiscard]] eng::ScrollView* log() const { return storedLog.get(); }
    [[nodiscard]] CustomTextBox* textBox() const { return storedTextBox.get(); }
    [[nodiscard]] const std::vector<eng::Ref<eng::Label>>& lines() const { return storedLines; }

private:
    bool init(eng::Size size);
    void createComponents();
    void createInputBar(const eng::Rect& sheet);
    void layOutLog();

    eng::Handle<eng::ScrollView> storedLog;
    eng::Handle<CustomTextBox> storedTextBox;
    std::vector<eng::Ref<eng::Label>> storedLines;  // oldest first; held while out of the log
};

/// Sends one table chat message ("sendTableChat"): newlines become blanks and the ends are trimmed; a
/// text with nothing left sends nothing. Returns whether a message went out.
bool sendTableChat(const std::string& text);
