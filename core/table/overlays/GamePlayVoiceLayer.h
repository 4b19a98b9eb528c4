#pragma once
// Table voice chat: the host listens for five seconds, the recognised text shows, and the player sends
// it as table chat, records again or cancels; node "VOICE_LAYER".

#include <string>

#include "core/common/widgets/CustomButton.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"

class GamePlayVoiceLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "VOICE_LAYER";
    static constexpr int kRecordSeconds = 5;
    /// Builds the panel and starts the first recording.
    static GamePlayVoiceLayer* create();

    /// Starts a recording: "startVoice", five seconds counted down, "stopVoice" a second after.
    void startTimer();
    void updateTimer();
    /// The host's recognised text; "NO_INPUT" means nothing was recognised.
    void showVoiceText(const std::string& text);
    void sendRecordText(eng::Node* sender = nullptr);
    void recordVoice(eng::Node* sender = nullptr);
    void cancelVoice(eng::Node* sender = nullptr);

    [[nodiscard]] std::string statusText() const { return status_ ? std::string(status_->text()) : ""; }
    [[nodiscard]] std::string timerText() const { return timer_ ? std::string(timer_->text()) : ""; }
    [[nodiscard]] std::string recognisedText() const { return text_ ? std::string(text_->text()) : ""; }
    [[nodiscard]] CustomButton* sendButton() const { return send_.get(); }
    [[nodiscard]] CustomButton* recordButton() const { return record_.get(); }
    [[nodiscard]] CustomButton* cancelButton() const { return cancel_.get(); }

private:
    bool init();
    void createComponents();
    void stopCountdown();

    int secondsLeft_ = kRecordSeconds;
    eng::Handle<eng::Sprite> background_;
    eng::Handle<eng::ProgressTimer> ring_;
    eng::Handle<CustomButton> cancel_;
    eng::Handle<CustomButton> record_;
    eng::Handle<CustomButton> send_;
    eng::Handle<eng::Label> text_;
    eng::Handle<eng::Label> timer_;
    eng::Handle<eng::Label> status_;
};
