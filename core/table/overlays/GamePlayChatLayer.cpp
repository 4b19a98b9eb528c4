#include "core/table/overlays/GamePlayChatLayer.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/table/overlays/UserMessagesLayer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kLogWidth = 0.7f, kLogHeight = 0.86f;  // of the panel
constexpr float kLogLeft = 0.0086f, kColumnWidth = 300, kLogBottom = 0.12f;
constexpr float kBarBottom = 0.0222f;
constexpr float kMicGap = 0.0087f, kBoxGap = 0.0064f, kSendGap = 0.0072f;  // of the input bar
constexpr float kLineSize = 36, kBoxFontSize = 40;
constexpr float kFirstLine = 0.04f, kLineAdvance = 1.3f, kLineIndent = 0.005f;
// The panel is laid out on the 1280 by 720 canvas; this much more dims the rest of a wider window.
constexpr float kDimReach = 3;

}  // namespace

bool sendTableChat(const std::string& text) {
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    const std::string trimmed = Common::rtrim(Common::ltrim(flat));
    if (trimmed.empty()) return false;
    CppToAndroid::callAndroidMethod("sendTableChat", {{"funcName", "sendTableChat"}, {"chatMsg", trimmed}});
    return true;
}

GamePlayChatLayer* GamePlayChatLayer::create(eng::Size size) {
    auto* panel = make<GamePlayChatLayer>();
    if (!panel->init(size)) return nullptr;
    return panel;
}

bool GamePlayChatLayer::init(eng::Size size) {
    setColor({0, 0, 0});
    setOpacity(0);
    setContentSize(size);
    // Scaled to fit and placed by its lower-left corner, so that its box is where the table puts it.
    setAnchor({0, 0});
    auto* dim =
        eng::ColorLayer::create(kModalDim, {size.width * (2 * kDimReach + 1), size.height * (2 * kDimReach + 1)});
    dim->setPosition(-size.width * kDimReach, -size.height * kDimReach);
    addChild(dim, -1);
    consumeBackKey(this, [this] { removeLayer(); });
    claimAllTouches(this);
    setName(kNodeName);
    createComponents();
    return true;
}

void GamePlayChatLayer::createComponents() {
    const eng::Size size = contentSize();
    auto* log = eng::ScrollView::create({size.width * kLogWidth, size.height * kLogHeight});
    log->setPosition(size.width * kLogLeft + kColumnWidth, size.height * kLogBottom);
    log->setBounceEnabled(true);
    log->setScrollBarEnabled(true);
    log->setScrollBarColor({255, 255, 255});
    log->setScrollBarAutoHide(false);
    // Nothing scrolls the log for the reader: the newest line stays in view as lines arrive.
    log->setKeepsBottomInView(true);
    addChild(log);
    storedLog = log;

    if (auto* messages = UserMessagesLayer::createScene()) {
        messages->setAnchor({0, 0});
        messages->setPosition(0, 0);
        addChild(messages);
    }
    createInputBar();

    auto* close = CustomButton::create(
        "close.png", "close.png", "", "", [this](eng::Node* s) { removeLayer(s); }, "", false);
    close->setPosition(size.width * 0.95f, size.height * 0.95f);
    close->setAnimation(false);
    addChild(close);
}

void GamePlayChatLayer::createInputBar() {
    const eng::Size size = contentSize();
    auto* bar = eng::Sprite::create("chat_whitebg.png");
    const eng::Size b = bar->contentSize();
    bar->setPosition(size.width * 0.5f, b.height / 2 + size.height * kBarBottom);
    addChild(bar);

    auto* mic =
        CustomButton::create("chat_mic_icn.png", "chat_mic_icn.png", "chat_mic_icn.png", "", nullptr, "", false);
    mic->setPosition(kMicGap * b.width + mic->contentSize().width / 2, b.height / 2);
    mic->setAnimation(false);
    bar->addChild(mic);

    auto* box = CustomTextBox::create("chat_txtbox_bg.png", "", {0, 0, 0, 120}, {0, 0, 0, 255}, "Roboto-Regular.ttf",
                                      static_cast<int>(kBoxFontSize), [this] { editBoxSendChatCallBack(); });
    const float left = kMicGap * b.width + mic->contentSize().width + kBoxGap * b.width;
    box->setPosition(left + box->contentSize().width / 2, b.height / 2);
    box->setName(kTextBoxName);
    box->setPlaceholder("Enter Text");
    box->setEmailType();
    bar->addChild(box);
    storedTextBox = box;

    auto* send = CustomButton::create(
        "chat_snd_btn.png", "chat_snd_btn.png", "chat_snd_btn.png", "", [this](eng::Node* s) { sendChat(s); }, "",
        false);
    const float boxWidth = eng::Sprite::create("chat_txtbox_bg.png")->contentSize().width;
    send->setPosition(left + boxWidth + kSendGap * b.width + send->contentSize().width / 2, b.height / 2);
    send->setAnimation(false);
    bar->addChild(send);
}

void GamePlayChatLayer::removeLayer(eng::Node*) {
    setVisible(false);
    pauseListeners(true);
}

void GamePlayChatLayer::sendChat(eng::Node*) {
    if (storedTextBox) {
        sendTableChat(storedTextBox->text());
        storedTextBox->setText("");
    }
    removeLayer();
}

void GamePlayChatLayer::editBoxSendChatCallBack() {
    if (storedTextBox && storedTextBox->lastEndActionCode() == static_cast<int>(eng::EndAction::Next)) sendChat();
}

void GamePlayChatLayer::addChatMessage(const HostEventRecord& record) {
    auto value = [&](const char* key) { return hostValue::text(record, key); };
    const std::string text = value("chatUserName") + ": [" + value("chatTime") + "] " + value("chatMsg");
    auto* line = Common::makeLabel(text.c_str(), "Roboto-Regular.ttf", kLineSize, {}, {255, 255, 255}, 1, false, false,
                                   {0, 0, 0, 255}, {0, 0, 0, 255});
    line->setDimensions({storedLog ? storedLog->contentSize().width : 0, 0});
    storedLines.emplace_back(line);
    layOutLog();
}

// Lines stack upwards from the newest at the bottom; the inner area is as tall as the lines laid out.
void GamePlayChatLayer::layOutLog() {
    if (!storedLog) return;
    storedLog->removeAllChildren(false);
    const eng::Size view = storedLog->contentSize();
    float total = view.height * kFirstLine;
    for (const auto& line : storedLines) total += kLineAdvance * line->contentSize().height;
    const float innerHeight = std::max(total, view.height);
    storedLog->setInnerContainerSize({view.width, innerHeight});
    float cursor = view.height * kFirstLine;
    for (auto it = storedLines.rbegin(); it != storedLines.rend(); ++it) {
        eng::Label* line = it->get();
        const eng::Size s = line->contentSize();
        line->setAnchor({0.5f, 0.5f});
        line->setPosition(s.width / 2 + kLineIndent * view.width, cursor + s.height / 2);
        storedLog->addChild(line);
        cursor += kLineAdvance * s.height;
    }
}
