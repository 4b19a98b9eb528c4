#include "core/table/overlays/GamePlayChatLayer.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/table/overlays/UserMessagesLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kMicGap = 0.0087f, kBoxGap = 0.0064f, kSendGap = 0.0072f;  // of the input bar
constexpr float kLineSize = 36, kBoxFontSize = 40;
constexpr float kFirstLine = 0.04f, kLineAdvance = 1.3f, kLineIndent = 0.005f;
// What the sheet behind the log and the input bar holds stands this far inside its border.
constexpr float kSheetPad = 20;
constexpr float kCloseGap = 12;  // between the log's right end and the close button
constexpr eng::Insets kBarCaps{30, 30, 30, 30};
constexpr const char* kSheetPicture = "chat_logbg.png";
// The panel is laid out on the 1280 by 720 canvas; this much more dims the rest of a wider window.
constexpr float kDimReach = 3;

/// The panel's size: the canvas's height, and as wide as the window's shape asks, so that the panel, fitted to the
/// window, reaches both its sides.
eng::Size panelSize(eng::Size canvas) {
    const eng::Size visible = eng::Director::get().visibleSize();
    if (visible.width <= 0 || visible.height <= 0) return canvas;
    return {std::max(canvas.width, canvas.height * visible.width / visible.height), canvas.height};
}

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
    size = panelSize(size);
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

// The ready-made column stands along the window's left side and the rest of the window is one sheet that holds
// the log, the input bar along its foot and the close button at its upper right corner: the messages read on the
// sheet rather than on the table, and no sliver of the table shows between them or beside the close button.
void GamePlayChatLayer::createComponents() {
    const eng::Size size = contentSize();
    auto* messages = UserMessagesLayer::createScene();
    const float column = messages ? messages->contentSize().width : 0;
    const eng::Rect sheet{{column, 0}, {size.width - column, size.height}};
    // A gradient from top to foot, which looks the same stretched to any width.
    if (auto* back = eng::Sprite::create(kSheetPicture)) {
        back->setAnchor({0, 0});
        back->setPosition(sheet.origin);
        back->setScale(sheet.size.width / back->contentSize().width, sheet.size.height / back->contentSize().height);
        addChild(back);
    }
    auto* close = CustomButton::create(
        "close.png", "close.png", "", "", [this](eng::Node* s) { removeLayer(s); }, "", false);
    const eng::Size closeSize = close->contentSize();
    close->setPosition(sheet.maxX() - kSheetPad - closeSize.width / 2, sheet.maxY() - kSheetPad - closeSize.height / 2);
    close->setAnimation(false);

    // The log fills the sheet between the input bar and the top, and ends short of the close button.
    const float barTop = sheet.minY() + kSheetPad + eng::Sprite::create("chat_whitebg.png")->contentSize().height;
    auto* log =
        eng::ScrollView::create({close->position().x - closeSize.width / 2 - kCloseGap - sheet.minX() - kSheetPad,
                                 sheet.maxY() - kSheetPad - barTop - kSheetPad});
    log->setPosition(sheet.minX() + kSheetPad, barTop + kSheetPad);
    log->setBounceEnabled(true);
    log->setScrollBarEnabled(true);
    log->setScrollBarColor({255, 255, 255});
    log->setScrollBarAutoHide(false);
    // Nothing scrolls the log for the reader: the newest line stays in view as lines arrive.
    log->setKeepsBottomInView(true);
    addChild(log);
    storedLog = log;

    if (messages) {
        messages->setAnchor({0, 0});
        messages->setPosition(0, 0);
        addChild(messages);
    }
    createInputBar(sheet);
    addChild(close);
}

// The bar spans the sheet's foot, and the text box takes what the microphone and the send button leave of it.
void GamePlayChatLayer::createInputBar(const eng::Rect& sheet) {
    auto* bar = eng::NineSlice::create("chat_whitebg.png", kBarCaps);
    if (!bar) return;
    const eng::Size b{sheet.size.width - 2 * kSheetPad, bar->contentSize().height};
    bar->setContentSize(b);
    bar->setPosition(sheet.midX(), sheet.minY() + kSheetPad + b.height / 2);
    addChild(bar);

    auto* mic =
        CustomButton::create("chat_mic_icn.png", "chat_mic_icn.png", "chat_mic_icn.png", "", nullptr, "", false);
    mic->setPosition(kMicGap * b.width + mic->contentSize().width / 2, b.height / 2);
    mic->setAnimation(false);
    bar->addChild(mic);

    auto* send = CustomButton::create(
        "chat_snd_btn.png", "chat_snd_btn.png", "chat_snd_btn.png", "", [this](eng::Node* s) { sendChat(s); }, "",
        false);
    send->setPosition(b.width - kMicGap * b.width - send->contentSize().width / 2, b.height / 2);
    send->setAnimation(false);

    auto* box = CustomTextBox::create("chat_txtbox_bg.png", "", {0, 0, 0, 120}, {0, 0, 0, 255}, "Roboto-Regular.ttf",
                                      static_cast<int>(kBoxFontSize), [this] { editBoxSendChatCallBack(); });
    const float left = kMicGap * b.width + mic->contentSize().width + kBoxGap * b.width;
    const float right = send->position().x - send->contentSize().width / 2 - kSendGap * b.width;
    box->setTextFieldContentSize({right - left, box->contentSize().height});
    box->setPosition(left + box->anchor().x * (right - left), b.height / 2);
    box->setName(kTextBoxName);
    box->setPlaceholder("Enter Text");
    box->setEmailType();
    bar->addChild(box);
    storedTextBox = box;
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
    line->setBreakInsideWords(false);  // a long line wraps between its words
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
