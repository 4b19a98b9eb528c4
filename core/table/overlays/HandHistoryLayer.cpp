/*
 * Shows the hand log kept in the user defaults as a scrollable table with four columns. init
 * builds everything in one pass: frame, header and empty list first, then one row per log entry,
 * placed from the top of the list downwards. rowSize, storedList and nextRowTop are shared by
 * these steps, so the panel has to be measured and the list stored before any row is added. The
 * log is read once, when the layer is created.
 */
#include "core/table/overlays/HandHistoryLayer.h"

#include <algorithm>
#include <array>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostRecords.h"
#include "core/table/overlays/OverlayCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr std::uint8_t kHeaderAlpha = 102;
constexpr std::uint8_t kDarkBandAlpha = 50;
// Header strip, list and the gap below it add up to the whole panel: 0.1075 + 0.8853 + 0.0072 = 1.
// A change to one share needs a matching change in another. About 8.2 rows fit into the visible
// list.
constexpr float kRowShare = 0.1075f;    // of the table panel's height: header strip and rows
constexpr float kListShare = 0.8853f;   // of the table panel's height
constexpr float kListBottom = 0.0072f;  // of the table panel's height
constexpr float kTitleShare = 0.1212f;  // of the background's height
constexpr int kColumns = 4;
constexpr float kTitleSize = 34, kCellSize = 26;
constexpr const char* kTitleFont = "Roboto-Medium.ttf";
constexpr const char* kCellFont = "Roboto-Regular.ttf";
// Captions and members are paired by index, and kCardColumn points into the same order, so a
// column moved in one array has to move in all three.
constexpr std::array<const char*, kColumns> kCaptions{"Hand", "Card", "Winner", "Rank"};
constexpr std::array<const char*, kColumns> kMembers{"winningTime", "winnerBestFiveCards", "winnerUserName",
                                                     "winningAmount"};
constexpr int kCardColumn = 1;

// Returns the label, because the caller needs its width to place whatever comes next in the cell.
eng::Label* cardText(eng::Node* cell, const std::string& text, float left) {
    auto* label = Common::makeLabel(text.c_str(), kCellFont, kCellSize, {}, {255, 255, 255}, 1, false, false,
                                    {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0, 0.5f});
    label->setPosition(left, cell->contentSize().height / 2);
    cell->addChild(label);
    return label;
}

}  // namespace

HandHistoryLayer* HandHistoryLayer::create() {
    auto* layer = make<HandHistoryLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool HandHistoryLayer::init() {
    dimAsModal(this);
    consumeBackKey(this, [this] { removeLayer(); });
    claimAllTouches(this);
    setName(kNodeName);
    intializeVariables();
    createComponents();
    return true;
}

void HandHistoryLayer::createComponents() {
    eng::Node* canvas = addFittedCanvas(this);
    auto* background = eng::Sprite::create("DailyBonus-bg.png");
    const eng::Size bg = background->contentSize();
    background->setPosition(canvas->contentSize().width * 0.5f,
                            canvas->contentSize().height * 0.5f - bg.height * 0.0058f);
    canvas->addChild(background);
    const float titleHeight = bg.height * kTitleShare;
    addCentredText(background, "Hand History", kTitleFont, kTitleSize,
                   {{0, bg.height - titleHeight}, {bg.width, titleHeight}});

    auto* panel = eng::Sprite::create("hand_history_bg.png");
    const eng::Size ps = panel->contentSize();
    panel->setPosition(bg.width * 0.0185f + ps.width * 0.5f, bg.height * 0.8915f - ps.height * 0.5f);
    background->addChild(panel);
    // Header and rows both take their size from here, so this comes before addHeader and addRows.
    rowSize = {ps.width, ps.height * kRowShare};
    addHeader(panel);

    auto* list = eng::ScrollView::create({ps.width, ps.height * kListShare});
    list->setPosition(0, ps.height * kListBottom);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(true);
    list->setScrollBarColor({255, 255, 255});
    list->setScrollBarAutoHide(false);
    panel->addChild(list);
    // addRows and addNewLayer reach the list through this handle.
    storedList = list;
    addRows();
    // Shows the newest winners first, as they stand at the foot. It works only after addRows has
    // set the content's height.
    list->jumpToBottom();

    auto* close = CustomButton::create(
        "close.png", "close.png", "", "", [this](eng::Node* sender) { removeLayer(sender); }, "", false);
    // The centre is a quarter of the button's size from the lower-right corner, so a quarter of
    // the button stands out over both edges.
    close->setPosition(bg.width - close->contentSize().width * 0.25f, close->contentSize().height * 0.25f);
    close->setAnimation(false);
    background->addChild(close);
}

void HandHistoryLayer::addHeader(eng::Node* panel) {
    auto* strip = eng::ColorLayer::create({0, 0, 0, kHeaderAlpha}, rowSize);
    strip->setPosition(0, panel->contentSize().height - rowSize.height);
    panel->addChild(strip);
    const float width = rowSize.width / kColumns;
    for (int i = 0; i < kColumns; ++i)
        addCentredText(strip, kCaptions[i], kCellFont, kCellSize, {{width * i, 0}, {width, rowSize.height}});
}

void HandHistoryLayer::addRows() {
    // The log is a run of JSON objects joined by commas, without brackets of its own; the brackets
    // put around it below turn {..},{..} into an array. An empty log leaves the list without rows.
    const std::string log = Common::getUserDefaultStringValue("po_hand_history", "");
    if (log.empty()) return;
    // A log that does not read whole shows nothing rather than part of a hand.
    auto parsed = eng::Json::parse("[" + log + "]");
    if (!parsed || !parsed->isArray()) return;
    const auto entries = parsed->elements();
    const float listHeight = storedList->contentSize().height;
    // Never lower than the list itself, so that a few rows start at the top and not at the foot.
    // With rows of 40 in a list of 330, three entries give 330 and the first row's lower edge is
    // at 290; ten entries give 400.
    const float contentHeight = std::max(static_cast<float>(entries.size()) * rowSize.height, listHeight);
    storedList->setInnerContainerSize({storedList->contentSize().width, contentHeight});
    nextRowTop = contentHeight;

    std::string previousId;
    for (const auto& entry : entries) {
        const std::string id = entry["winningGameId"].text();
        // The shade changes only when the game id does, so the winners of one hand share a band:
        // ids 7, 7, 8 give the flags 1, 1, 0.
        if (!Common::checkStringMatch(id, previousId)) bandFlag = bandFlag == 0 ? 1 : 0;
        addNewLayer(bandFlag, entry);
        previousId = id;
    }
}

// Places the row directly below nextRowTop and then lowers that by one row. It does not enlarge
// the scroll content, which addRows sizes for all entries beforehand.
void HandHistoryLayer::addNewLayer(int newBandFlag, const eng::Json& entry) {
    auto* row = eng::ColorLayer::create({0, 0, 0, newBandFlag == 0 ? kDarkBandAlpha : std::uint8_t{0}}, rowSize);
    row->setPosition(0, nextRowTop - rowSize.height);
    storedList->addChild(row);
    const float width = rowSize.width / kColumns;
    float x = 0;
    for (int column = 0; column < kColumns; ++column) {
        // An entry that is not an object still gets its row, with empty texts and "-" for the
        // cards.
        std::string text = entry.isObject() ? entry[kMembers[column]].text() : "";
        if (column == kCardColumn) {
            if (!text.empty() && !Common::checkStringMatch(text, kNotFound)) {
                x = addCardCell(row, text, x);
                continue;
            }
            text = "-";
        }
        addCentredText(row, text, kCellFont, kCellSize, {{x, 0}, {width, rowSize.height}});
        x += width;
    }
    nextRowTop -= rowSize.height;
}

// Draws each card as rank, then suit picture, from left to right, with c as the running pen
// position. The cell is shifted by a tenth of its width, but the returned x is not, so the next
// column still lines up with its caption.
float HandHistoryLayer::addCardCell(eng::Node* row, const std::string& cards, float x) {
    const eng::Size cellSize{rowSize.width / kColumns, rowSize.height};
    auto* cell = eng::ColorLayer::create({0, 0, 255, 0}, cellSize);
    cell->setPosition(x + cellSize.width * 0.1f, 0);
    row->addChild(cell);

    // A card arrives as suit, underscore, rank. "h_14,s_9" becomes "h_A,s_9", which is drawn as A
    // with the h icon, then 9 with the s icon.
    std::string ranks = cards;
    for (auto [from, to] : {std::pair{"11", "J"}, {"12", "Q"}, {"13", "K"}, {"14", "A"}})
        ranks = replaceHandText(ranks, from, to);
    float c = cellSize.width * 0.05f;
    for (const auto& card : Common::splitString(ranks, ',')) {
        const auto pieces = Common::splitString(card, '_');
        // A card without exactly two pieces shows its first piece as plain text, with no suit.
        if (pieces.size() != 2) {
            if (!pieces.empty()) c += 1.1f * cardText(cell, pieces.front(), c)->contentSize().width;
            continue;
        }
        c += 1.1f * cardText(cell, pieces[1], c)->contentSize().width;
        const std::string icon = suitIcon(pieces[0]);
        // With an unknown suit the rank stands alone, and no picture is asked for under a name
        // made from the entry.
        if (icon.empty()) continue;
        auto* suit = eng::Sprite::create(icon);
        suit->setAnchor({0, 0.5f});
        suit->setPosition(c, cellSize.height / 2);
        cell->addChild(suit);
        c += 1.4f * suit->contentSize().width;
    }
    return x + cellSize.width;
}

std::string HandHistoryLayer::replaceHandText(std::string text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end. The loop
    // goes on behind the inserted text, which lets even "1" replaced by "11" come to an end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The suit comes from the server; only the four known letters name a picture.
std::string HandHistoryLayer::suitIcon(const std::string& suit) {
    // The whole text must match, case included: "h" gives "h-icon.png", while "H" or "hh" gives an
    // empty name.
    static constexpr std::array<const char*, 4> kSuits{"c", "d", "h", "s"};
    for (const char* each : kSuits)
        if (suit == each) return suit + "-icon.png";
    return {};
}

void HandHistoryLayer::removeLayer(eng::Node*) {
    removeFromParent();
}
