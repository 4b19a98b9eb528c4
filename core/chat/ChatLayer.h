#pragma once
// The chat panel over the home, lobby or table scene; node "USER_CHAT_LAYER".

#include "core/chat/PersonalChatLayer.h"
#include "engine/scene/Node.h"

namespace eng {
class Json;
}

class ChatLayer : public eng::Node {
public:
    /// The open conversation; null while none is open.
    [[nodiscard]] PersonalChatLayer* openConversation() const { return conversation_.get(); }
    void giveReward();
    /// Shows each listed user's online state on his chat card; users: records {"id", "online_status"}.
    void updateUserOnlineStatus(const eng::Json& users);

protected:
    eng::Handle<PersonalChatLayer> conversation_;
};
