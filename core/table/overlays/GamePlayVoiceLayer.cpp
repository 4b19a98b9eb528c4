/*
 * Runs one voice message from recording to table chat. Building the panel starts the recording at
 * once: startTimer asks the host to listen and queues one-second ticks, and updateTimer counts
 * secondsLeft down and asks the host to stop. The host's answer arrives through showVoiceText,
 * which swaps the recording controls for the text and the send button. From there the player
 * sends, or cancels, and either one removes the panel. Meanwhile update hides the panel whenever
 * another child of its parent holds every touch.
 */
#include "core/table/overlays/GamePlayVoiceLayer.h"

#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

// Marks the countdown among the panel's actions, so that stopCountdown ends it and leaves the
// others running.
constexpr int kCountdownTag = 7001;
constexpr float kFullPercent = 100;

void askVoice(const char* name) {
    CppToAndroid::callAndroidVoiceRecognizeMethod(name, {{"funcName", name}});
}

eng::Label* voiceLabel(float size, eng::Vec2 at) {
    auto* label = Common::makeLabel("", "Roboto-Regular.ttf", size, {}, {255, 255, 255}, 1, false, false,
                                    {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0, 0});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    label->setPosition(at);
    return label;
}

/// Whether node, or a shown node inside it, holds every touch: a popup, a list or a panel that the player has in
/// front of the table.
bool holdsEveryTouch(const eng::Node& node) {
    // A hidden or paused node rules out everything inside it. That is why a chat panel that was
    // closed by hiding and pausing no longer counts, though it is still a child of the table.
    if (!node.isVisible() || node.listenersPaused()) return false;
    for (const auto& listener : node.touchListeners())
        if (listener->enabled && listener->everywhere) return true;
    for (const auto& child : node.children())
        if (holdsEveryTouch(*child)) return true;
    return false;
}

}  // namespace

GamePlayVoiceLayer* GamePlayVoiceLayer::create() {
    auto* panel = make<GamePlayVoiceLayer>();
    if (!panel->init()) return nullptr;
    return panel;
}

bool GamePlayVoiceLayer::init() {
    setColor({0, 0, 0});
    setOpacity(0);
    setName(kNodeName);
    // The components come before startTimer, which uses the labels, the buttons and the ring
    // without checking them.
    createComponents();
    startTimer();
    scheduleUpdate();
    return true;
}

void GamePlayVoiceLayer::update(float) {
    // Worked out afresh at each update, so the panel comes back by itself once nothing holds every
    // touch. Any other code that shows or hides the whole panel is overruled at the next update.
    setVisible(!underAPopup());
}

bool GamePlayVoiceLayer::underAPopup() const {
    const eng::Node* table = parent();
    if (!table) return false;
    // Looks only at siblings and what is inside them, and skips the panel itself, so that its own
    // listeners can never hide it. Without a parent nothing can cover it.
    for (const auto& child : table->children())
        if (child.get() != this && holdsEveryTouch(*child)) return true;
    return false;
}

void GamePlayVoiceLayer::createComponents() {
    auto* newBackground = eng::Sprite::create("audio_chat_bg.png");
    const eng::Size size = newBackground->contentSize();
    setContentSize(size);
    newBackground->setPosition(size.width / 2, size.height / 2);
    addChild(newBackground);
    background = newBackground;

    auto* newCancel = CustomButton::create(
        "audio_cancel_icn.png", "audio_cancel_icn.png", "audio_cancel_icn.png", "",
        [this](eng::Node* s) { cancelVoice(s); }, "", false);
    newCancel->setAnimation(false);
    newCancel->setPosition(0.0829f * size.width + newCancel->contentSize().width / 2, size.height / 2);
    newBackground->addChild(newCancel);
    cancel = newCancel;

    status = voiceLabel(36, {0.2f * size.width, 0.5f * size.height});
    newBackground->addChild(status.get());
    timer = voiceLabel(24, {0.2f * size.width, 0.31f * size.height});
    newBackground->addChild(timer.get());
    auto* newText = voiceLabel(24, {0.2f * size.width, 0.38f * size.height});
    // The text gets a fixed box, 0.6 of the picture's width by 0.3 of its height, and a long
    // message shrinks to fit instead of running under the button.
    newText->setDimensions({0.6f * size.width, 0.3f * size.height});
    newText->setOverflow(eng::Overflow::Shrink);
    newText->setVisible(false);
    newBackground->addChild(newText);
    text = newText;

    auto* newRecord = CustomButton::create(
        "mic_icn.png", "mic_icn.png", "mic_icn.png", "", [this](eng::Node* s) { recordVoice(s); }, "", false);
    newRecord->setAnimation(false);
    newRecord->setPosition(0.76f * size.width + newRecord->contentSize().width / 2, size.height / 2);
    newBackground->addChild(newRecord);
    record = newRecord;

    auto* newRing = eng::ProgressTimer::create(eng::Sprite::create("mic_loader.png"));
    newRing->setKind(eng::ProgressTimer::Kind::Radial);
    newRing->setReverseDirection(true);
    newRing->setPosition(newRecord->position());
    newBackground->addChild(newRing);
    ring = newRing;

    auto* newSend = CustomButton::create(
        "reply_btn.png", "reply_btn.png", "reply_btn.png", "", [this](eng::Node* s) { sendRecordText(s); }, "", false);
    newSend->setAnimation(false);
    // Send stands exactly where record does, so only one of the two may show: startTimer shows
    // record and hides send, showVoiceText does the reverse.
    newSend->setPosition(newRecord->position());
    newSend->setVisible(false);
    newBackground->addChild(newSend);
    send = newSend;
}

void GamePlayVoiceLayer::startTimer() {
    askVoice("startVoice");
    secondsLeft = kRecordSeconds;
    status->setText("Talking...");
    // Written out by hand, so it has to change together with kRecordSeconds.
    timer->setText("00:05");
    text->setText("");
    status->setVisible(true);
    timer->setVisible(true);
    record->setVisible(true);
    text->setVisible(false);
    send->setVisible(false);
    ring->setVisible(true);
    ring->stopActions();
    ring->setPercent(kFullPercent);
    // The ring empties in five seconds, when the timer reads 00:00, which is one tick before
    // "stopVoice" goes out.
    ring->run(eng::progressFromTo(static_cast<float>(kRecordSeconds), kFullPercent, 0));
    // An earlier countdown must end first, or two of them would take seconds off the same
    // secondsLeft.
    stopCountdown();
    std::vector<eng::Action> ticks;
    // One tick more than there are seconds: with 5, ticks one to five show 4, 3, 2, 1 and 0, and
    // the sixth brings secondsLeft to -1, which ends the recording.
    for (int i = 0; i <= kRecordSeconds; ++i) {
        ticks.push_back(eng::delay(1));
        ticks.push_back(eng::call([this] { updateTimer(); }));
    }
    run(eng::sequence(std::move(ticks)).tagged(kCountdownTag));
}

void GamePlayVoiceLayer::stopCountdown() {
    stopActionsByTag(kCountdownTag);
}

void GamePlayVoiceLayer::updateTimer() {
    --secondsLeft;
    if (secondsLeft < 0) {
        Common::printCall("DEBUGG::VOICE seconds left %d", secondsLeft);
        status->setText("Processing...");
        timer->setVisible(false);
        askVoice("stopVoice");
        return;
    }
    // The fixed zero suits one digit only: 4 reads "00:04", while 10 would read "00:010".
    timer->setText("00:0" + std::to_string(secondsLeft));
}

void GamePlayVoiceLayer::showVoiceText(const std::string& newText) {
    // Only the status is cleared here. The record button stays as it was, so the player can try
    // again.
    if (Common::checkStringMatch(newText, "NO_INPUT")) {
        status->setText("");
        return;
    }
    cancel->setEnabled(true);
    text->setText(newText);
    text->setVisible(true);
    status->setVisible(false);
    timer->setVisible(false);
    record->setVisible(false);
    ring->setVisible(false);
    send->setVisible(true);
}

// The recognised text goes out as the host gave it.
void GamePlayVoiceLayer::sendRecordText(eng::Node*) {
    const std::string newText = recognisedText();
    if (!Common::checkStringMatch(newText, "")) {
        CppToAndroid::callAndroidMethod("sendTableChat", {{"funcName", "sendTableChat"}, {"chatMsg", newText}});
        text->setText("");
    }
    // The panel goes away whether or not a message went out. Removal comes last because the panel
    // may not outlive it.
    removeFromParent();
}

void GamePlayVoiceLayer::recordVoice(eng::Node*) {
    ring->stopActions();
    // Stops the countdown along with every other action of the panel; startTimer then sets all the
    // controls back to their recording state.
    stopActions();
    startTimer();
}

void GamePlayVoiceLayer::cancelVoice(eng::Node*) {
    ring->stopActions();
    stopActions();
    removeFromParent();
}
