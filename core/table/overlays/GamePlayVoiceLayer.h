#pragma once
// Table voice chat: records, shows the recognised text and sends it; node "VOICE_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

class GamePlayVoiceLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "VOICE_LAYER";
    /// Builds the panel and starts the first recording.
    static GamePlayVoiceLayer* create();

    /// The host's recognised text; "NO_INPUT" means nothing was recognised.
    void showVoiceText(const std::string& text);
    /// Starts listening again ("startVoice").
    void startRecording();
    void sendVoiceText();
    void removeLayer();

    [[nodiscard]] const std::string& recognisedText() const { return text_; }

private:
    bool init();
    void createComponents();
    void showListening(bool listening);
    void stopRecording();

    std::string text_;
    bool listening_ = false;
    eng::Handle<eng::Label> textLabel_;
    eng::Handle<eng::Node> sendButton_;
    eng::Handle<eng::Node> micButton_;
    eng::Handle<eng::Node> ring_;
};
