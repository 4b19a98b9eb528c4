#pragma once
// The column of ready-made table chat messages at the chat panel's left: one tap sends one and hides
// the panel.

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

class UserMessagesLayer : public eng::ColorLayer {
public:
    static UserMessagesLayer* createScene();

    /// A row's tap: sends its text ("sendTableChat") and hides the chat panel.
    void sendMessage(eng::Node* row);
    void moveAndRemoveMessageLayer();
    [[nodiscard]] eng::ScrollView* list() const { return storedList.get(); }

private:
    bool init();
    void addRows();

    std::vector<std::string> texts;
    eng::Handle<eng::ScrollView> storedList;
};
