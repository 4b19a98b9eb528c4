#pragma once
// One open one-to-one conversation.

#include <string>

#include "engine/scene/Node.h"

class PersonalChatLayer : public eng::Node {
public:
    /// Appends a blank and the text to the message being typed.
    void callBackSpeechToTextRecognization(const std::string& text);
};
