#include "core/chat/PersonalChatLayer.h"

void PersonalChatLayer::callBackSpeechToTextRecognization(const std::string&) {
    // TODO: append to the edit box
}
