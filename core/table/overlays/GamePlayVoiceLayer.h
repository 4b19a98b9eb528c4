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
    /// Stands over the table's corner while it records, but never over a popup, a list or a panel that opens
    /// over the table meanwhile: it steps out of sight, its recording running on, until that one closes.
    void update(float dt) override;
    [[nodiscard]] bool underAPopup() const;

    [[nodiscard]] std::string statusText() const { return status ? std::string(status->text()) : ""; }
    [[nodiscard]] std::string timerText() const { return timer ? std::string(timer->text()) : ""; }
    [[nodiscard]] std::string recognisedText() const { return text ? std::string(text->text()) : ""; }
    [[nodiscard]] CustomButton* sendButton() const { return send.get(); }
    [[nodiscard]] CustomButton* recordButton() const { return record.get(); }
    [[nodiscard]] CustomButton* cancelButton() const { return cancel.get(); }

private:
    bool init();
    void createComponents();
    void stopCountdown();

    int secondsLeft = kRecordSeconds;
    eng::Handle<eng::Sprite> background;
    eng::Handle<eng::ProgressTimer> ring;
    eng::Handle<CustomButton> cancel;
    eng::Handle<CustomButton> record;
    eng::Handle<CustomButton> send;
    eng::Handle<eng::Label> text;
    eng::Handle<eng::Label> timer;
    eng::Handle<eng::Label> status;
};
