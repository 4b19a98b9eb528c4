/*
 * Fills a scrolling column with ready-made chat texts and sends the one that is tapped to the host
 * as table chat. The texts are taken once, while the layer is initialised, so a later change to
 * ShortMessageDetails does not reach an open column. Each row carries its full text as its node
 * name, and a tap needs nothing but the tapped node. The layer hides through its parent, which has
 * to be the chat panel itself.
 */
#include "core/table/overlays/UserMessagesLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RowTap.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ShortMessageDetails.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kListInset = 5, kListBottom = 100;
constexpr float kTextSize = 30;
constexpr float kTextInset = 12;  // on either side of a row's text
constexpr const char* kRowPicture = "ProfileOptions/transparent_btn_bg.png";
constexpr const char* kLinePicture = "ProfileOptions/black_line.png";

}  // namespace

UserMessagesLayer* UserMessagesLayer::createScene() {
    auto* layer = make<UserMessagesLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

// storedList and texts must both be set before addRows, which reads them to lay out the rows.
bool UserMessagesLayer::init() {
    dimAsModal(this);
    auto* bar = eng::Sprite::create("shortMessageBgBar.png");
    bar->setAnchor({0, 0});
    addChild(bar);
    const eng::Size b = bar->contentSize();
    // The dim covers the column only, so that the log beside it stays clear.
    setContentSize(b);
    auto* list = eng::ScrollView::create({b.width - kListInset, b.height - kListBottom});
    list->setBounceEnabled(true);
    list->setPosition(0, kListBottom);
    bar->addChild(list);
    storedList = list;
    // Without a loaded message list the column stays empty and init still succeeds.
    if (ShortMessageDetails::shortMessageDetails) texts = *ShortMessageDetails::shortMessageDetails;
    addRows();
    return true;
}

void UserMessagesLayer::addRows() {
    eng::ScrollView* list = storedList.get();
    const float width = list->contentSize().width, view = list->contentSize().height;
    const eng::Size row = eng::Sprite::create(kRowPicture)->contentSize();
    const float lineWidth = eng::Sprite::create(kLinePicture)->contentSize().width;
    // The cursor is the top edge of the next row and moves down. Ten rows of 80 in a view of 600
    // need 800, so the inner container grows and the cursor starts at 800. Five rows need 400, so
    // it starts at 600 and the short list hangs from the top.
    const float needed = static_cast<float>(texts.size()) * row.height;
    float cursor = view;
    list->setScrollBarEnabled(needed > view);
    if (needed > view) {
        cursor = needed;
        list->setInnerContainerSize({width, needed});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto* cell = eng::NineSlice::create(kRowPicture);
        cell->setPosition(width / 2, cursor - row.height / 2);
        cell->setScaleX(width / row.width);
        cell->setTag(static_cast<int>(i));
        cell->setName(texts[i]);
        list->addChild(cell);

        // A server's long text shrinks on its one line inside its row instead of running past the column; one too
        // long even at the smallest size shows its start, ending in dots.
        auto* text = eng::Label::create(texts[i], "Arial", kTextSize, {row.width - 2 * kTextInset, row.height});
        text->setMaxLines(1);
        text->setOverflow(eng::Overflow::Shrink);
        Common::endInDots(text);
        text->setTextColor({255, 255, 255, 255});
        // Undoes the stretch inherited from the cell: 300 wide in a list of 360, the cell scales
        // by 1.2 and the text by 300/360, so the letters keep their shape.
        text->setScaleX(row.width / width);
        text->setPosition(row.width / 2, row.height / 2);
        cell->addChild(text);

        auto* line = eng::Sprite::create(kLinePicture);
        line->setScaleX(width / lineWidth);
        line->setPosition(width / 2, cursor - row.height);
        list->addChild(line);

        addRowTap(cell, list, [this](eng::Node* tapped) { sendMessage(tapped); });
        cursor -= row.height;
    }
}

// A ready-made text goes out exactly as the server gave it.
void UserMessagesLayer::sendMessage(eng::Node* row) {
    CppToAndroid::callAndroidMethod("sendTableChat", {{"funcName", "sendTableChat"}, {"chatMsg", row->name()}});
    moveAndRemoveMessageLayer();
}

// The cast gives null for a missing parent or one of another type, and then nothing is hidden.
void UserMessagesLayer::moveAndRemoveMessageLayer() {
    if (auto* panel = dynamic_cast<GamePlayChatLayer*>(parent())) panel->removeLayer();
}
