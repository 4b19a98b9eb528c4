#pragma once
// The chat panel over the home, lobby or table scene; node "USER_CHAT_LAYER".

#include "core/chat/PersonalChatLayer.h"
#include "engine/scene/Node.h"

class ChatLayer : public eng::Node {
public:
    /// The open conversation; null while none is open.
    [[nodiscard]] PersonalChatLayer* openConversation() const { return conversation_.get(); }
    void giveReward();

protected:
    eng::Handle<PersonalChatLayer> conversation_;
};
