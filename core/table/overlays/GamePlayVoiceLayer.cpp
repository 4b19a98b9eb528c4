#include "core/table/overlays/GamePlayVoiceLayer.h"

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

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
    createComponents();
    startTimer();
    return true;
}

void GamePlayVoiceLayer::createComponents() {
    auto* background = eng::Sprite::create("audio_chat_bg.png");
    const eng::Size size = background->contentSize();
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    background_ = background;

    auto* cancel = CustomButton::create(
        "audio_cancel_icn.png", "audio_cancel_icn.png", "audio_cancel_icn.png", "",
        [this](eng::Node* s) { cancelVoice(s); }, "", false);
    cancel->setAnimation(false);
    cancel->setPosition(0.0829f * size.width + cancel->contentSize().width / 2, size.height / 2);
    background->addChild(cancel);
    cancel_ = cancel;

    status_ = voiceLabel(36, {0.2f * size.width, 0.5f * size.height});
    background->addChild(status_.get());
    timer_ = voiceLabel(24, {0.2f * size.width, 0.31f * size.height});
    background->addChild(timer_.get());
    auto* text = voiceLabel(24, {0.2f * size.width, 0.38f * size.height});
    text->setDimensions({0.6f * size.width, 0.3f * size.height});
    text->setOverflow(eng::Overflow::Shrink);
    text->setVisible(false);
    background->addChild(text);
    text_ = text;

    auto* record = CustomButton::create(
        "mic_icn.png", "mic_icn.png", "mic_icn.png", "", [this](eng::Node* s) { recordVoice(s); }, "", false);
    record->setAnimation(false);
    record->setPosition(0.76f * size.width + record->contentSize().width / 2, size.height / 2);
    background->addChild(record);
    record_ = record;

    auto* ring = eng::ProgressTimer::create(eng::Sprite::create("mic_loader.png"));
    ring->setKind(eng::ProgressTimer::Kind::Radial);
    ring->setReverseDirection(true);
    ring->setPosition(record->position());
    background->addChild(ring);
    ring_ = ring;

    auto* send = CustomButton::create(
        "reply_btn.png", "reply_btn.png", "reply_btn.png", "", [this](eng::Node* s) { sendRecordText(s); }, "", false);
    send->setAnimation(false);
    send->setPosition(record->position());
    send->setVisible(false);
    background->addChild(send);
    send_ = send;
}

void GamePlayVoiceLayer::startTimer() {
    askVoice("startVoice");
    secondsLeft_ = kRecordSeconds;
    status_->setText("Talking...");
    timer_->setText("00:05");
    text_->setText("");
    status_->setVisible(true);
    timer_->setVisible(true);
    record_->setVisible(true);
    text_->setVisible(false);
    send_->setVisible(false);
    ring_->setVisible(true);
    ring_->stopActions();
    ring_->setPercent(kFullPercent);
    ring_->run(eng::progressFromTo(static_cast<float>(kRecordSeconds), kFullPercent, 0));
    stopCountdown();
    std::vector<eng::Action> ticks;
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
    --secondsLeft_;
    if (secondsLeft_ < 0) {
        Common::printCall("DEBUGG::VOICE seconds left %d", secondsLeft_);
        status_->setText("Processing...");
        timer_->setVisible(false);
        askVoice("stopVoice");
        return;
    }
    timer_->setText("00:0" + std::to_string(secondsLeft_));
}

void GamePlayVoiceLayer::showVoiceText(const std::string& text) {
    if (Common::checkStringMatch(text, "NO_INPUT")) {
        status_->setText("");
        return;
    }
    cancel_->setEnabled(true);
    text_->setText(text);
    text_->setVisible(true);
    status_->setVisible(false);
    timer_->setVisible(false);
    record_->setVisible(false);
    ring_->setVisible(false);
    send_->setVisible(true);
}

// The recognised text goes out as the host gave it.
void GamePlayVoiceLayer::sendRecordText(eng::Node*) {
    const std::string text = recognisedText();
    if (!Common::checkStringMatch(text, "")) {
        CppToAndroid::callAndroidMethod("sendTableChat", {{"funcName", "sendTableChat"}, {"chatMsg", text}});
        text_->setText("");
    }
    removeFromParent();
}

void GamePlayVoiceLayer::recordVoice(eng::Node*) {
    ring_->stopActions();
    stopActions();
    startTimer();
}

void GamePlayVoiceLayer::cancelVoice(eng::Node*) {
    ring_->stopActions();
    stopActions();
    removeFromParent();
}
