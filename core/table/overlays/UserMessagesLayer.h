#pragma once
// The column of ready-made table chat messages at the chat panel's left: one tap sends one.

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

class UserMessagesLayer : public eng::Node {
public:
    static UserMessagesLayer* createScene();

    /// Sends the row's text and hides the chat panel.
    void sendMessage(const std::string& text);
    [[nodiscard]] eng::ScrollView* list() const { return list_.get(); }

private:
    bool init();
    void addRows();

    eng::Handle<eng::ScrollView> list_;
};
