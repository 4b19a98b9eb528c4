/*
 * Builds modal cards over the running scene, each answering through a callback. Every public card
 * function starts with openCard, gives up without calling back when that finds no scene, and then
 * hangs its labels and buttons on the returned panel. The functions return at once, and the answer
 * comes later from a button's tap. Tap callbacks therefore hold copies of what they need and a
 * handle to the layer, remove the card first and only then call done. Closing a card with the back
 * key calls no callback.
 */
#include "desktop/DeviceCards.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

#include "core/common/Modal.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace desktop::cards {
namespace {

constexpr int kAboveEverything = 60000;
constexpr std::uint8_t kDimAlpha = 150;
constexpr const char* kPanel = "reset_popup_box.png";
constexpr const char* kGo = "SGreen-btn.png";  // the size of kCancel, so that a pair stands even
constexpr const char* kCancel = "SGrey-btn.png";
constexpr const char* kSlot = "signup_slot.png";
constexpr const char* kUp = "Sign_Up_panels/dropArrow_Up.png";
constexpr const char* kDown = "EditProfileImg/dropArrow.png";
constexpr float kArrowScale = 2.5f;
// The years that the date picker steps through start at kFirstYear and end kYoungest years before
// the current one.
constexpr int kFirstYear = 1920, kDefaultYear = 1995, kYoungest = 13;
constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

// Plain pointers for use while a card is being built. Button callbacks run later, when the layer
// may be gone, so they take an eng::Handle to it instead.
struct Card {
    eng::ColorLayer* layer;
    eng::Sprite* panel;
    eng::Size size;
};

/// A dimmed layer over the running scene with the card's panel and title; null when no scene runs.
std::optional<Card> openCard(const std::string& title) {
    // Without a scene there is nothing to hang the card on, so the caller gets nullopt and must
    // stop before touching the panel.
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return std::nullopt;
    auto* layer = eng::ColorLayer::create({0, 0, 0, kDimAlpha});
    layer->setName("DEVICE_CARD");
    claimAllTouches(layer);
    // The back key just removes the layer. For confirm this differs from the Cancel button, which
    // also answers false.
    consumeBackKey(layer, [layer] { layer->removeFromParent(); });
    auto* panel = eng::Sprite::create(kPanel);
    panel->setPosition(layer->contentSize().width / 2, layer->contentSize().height / 2);
    layer->addChild(panel);
    // Callers place their labels and buttons in the panel's own coordinates, as fractions of this
    // size or distances from its edges.
    eng::Size size = panel->contentSize();
    auto* label = eng::Label::create(title, "Roboto-Bold.ttf", 54);
    label->setTextColor({0xff, 0xd1, 0x66, 255});
    label->setPosition(size.width / 2, size.height - 90);
    panel->addChild(label);
    scene->addChild(layer, kAboveEverything);
    return Card{layer, panel, size};
}

// Puts a tappable picture at a point in the parent's coordinates. With an empty title the font
// size is unused, as for arrows and portraits. The button is returned so that the caller can still
// scale or resize it.
eng::Button* addButton(eng::Node* into, const char* picture, const std::string& title, eng::Vec2 at, float fontSize,
                       std::function<void()> fn) {
    auto* button = eng::Button::create(picture);
    if (!title.empty()) {
        button->setTitleText(title);
        button->setTitleFont("Roboto-Bold.ttf");
        button->setTitleFontSize(fontSize);
        button->setTitleColor({255, 255, 255, 255});
    }
    button->setPosition(at);
    button->onTap(std::move(fn));
    into->addChild(button);
    return button;
}

// Takes a month index from 0 to 11, which it does not check. Century years are leap years only
// when 400 divides them: February has 28 days in 1900 but 29 in 2000.
int daysIn(int year, int monthIndex) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[monthIndex] + (monthIndex == 1 && leap ? 1 : 0);
}

// tm_year counts from 1900, so in 2030 it is 130 and the result is 130 + 1900 - 13 = 2017. Only
// the year counts, not the day or month of birth.
int lastYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900 - kYoungest;
}

// The text sits just above the panel's middle, clear of the title at the top and the buttons near
// the bottom edge.
void addMessage(const Card& card, const std::string& message) {
    auto* text = eng::Label::create(message, "Roboto-Regular.ttf", 40, {0.85f * card.size.width, 0});
    text->setTextColor({0xe4, 0xe0, 0xff, 255});
    text->setPosition(card.size.width / 2, 0.55f * card.size.height);
    card.panel->addChild(text);
}

}  // namespace

// An index out of range gives the nearest month: -1 gives January and 12 gives December.
const char* monthName(int monthIndex) {
    return kMonths[std::clamp(monthIndex, 0, 11)];
}

// Three columns for day, month and year, each with an arrow above and below. The arrows and the
// Done button work on one shared date, which show keeps valid after every step.
void datePicker(std::function<void(int, int, int)> done) {
    auto card = openCard("Your birth date");
    if (!card) return;
    struct Date {
        int day = 1, month = 0, year = kDefaultYear;
    };
    // Shared because the button callbacks read and change the date after this function has
    // returned.
    auto date = std::make_shared<Date>();
    const float xs[] = {0.27f * card->size.width, 0.5f * card->size.width, 0.73f * card->size.width};
    const float y = 0.52f * card->size.height;
    std::array<eng::Label*, 3> values{};
    for (int i = 0; i < 3; ++i) {
        values[i] = eng::Label::create("", "Roboto-Bold.ttf", 56);
        values[i]->setTextColor({255, 255, 255, 255});
        values[i]->setPosition(xs[i], y);
        card->panel->addChild(values[i]);
    }
    auto show = [date, values] {
        // A change of month or year can leave the day past the month's end. From 31 January 1995,
        // one step up in the month shows 28 February, and a further step to March keeps the 28.
        date->day = std::min(date->day, daysIn(date->year, date->month));
        values[0]->setText(std::to_string(date->day));
        values[1]->setText(kMonths[date->month]);
        values[2]->setText(std::to_string(date->year));
    };
    show();
    auto step = [date, show](int column, int by) {
        // The day wraps within its month. In a month of 31 days, up from 31 gives (30 + 1 + 31) %
        // 31 + 1 = 1, and down from 1 gives (0 - 1 + 31) % 31 + 1 = 31.
        if (column == 0)
            date->day = (date->day - 1 + by + daysIn(date->year, date->month)) % daysIn(date->year, date->month) + 1;
        // Adding 12 keeps the remainder from going negative: down from January gives (0 - 1 + 12)
        // % 12 = 11, December. The year stays as it was.
        if (column == 1) date->month = (date->month + by + 12) % 12;
        // The year stops at either end instead of wrapping.
        if (column == 2) date->year = std::clamp(date->year + by, kFirstYear, lastYear());
        show();
    };
    for (int i = 0; i < 3; ++i) {
        addButton(card->panel, kUp, "", {xs[i], y + 110}, 0, [step, i] { step(i, 1); })->setScale(kArrowScale);
        addButton(card->panel, kDown, "", {xs[i], y - 110}, 0, [step, i] { step(i, -1); })->setScale(kArrowScale);
    }
    eng::Handle<eng::Node> layer = card->layer;
    addButton(card->panel, kCancel, "Cancel", {0.27f * card->size.width, 110}, 46, [layer] {
        if (layer) layer->removeFromParent();
    });
    // The card goes before done runs, so a card that done opens does not lie over this one.
    addButton(card->panel, kGo, "Done", {0.73f * card->size.width, 110}, 46, [layer, date, done] {
        if (layer) layer->removeFromParent();
        done(date->year, date->month, date->day);
    });
}

void places(const std::vector<CardPlace>& list, std::function<void(const CardPlace&)> done) {
    auto card = openCard("Choose a place");
    if (!card) return;
    eng::Handle<eng::Node> layer = card->layer;
    const float top = card->size.height - 200;
    // Two columns of slots side by side with a gap between them, about the panel's middle.
    constexpr eng::Size kPlaceSlot{480, 100};
    constexpr float kColumnGap = 40;
    // Half a slot plus half the gap: (480 + 40) / 2 = 260 to either side of the middle, which
    // leaves 20 free on each side of it.
    const float offset = (kPlaceSlot.width + kColumnGap) / 2;
    for (std::size_t i = 0; i < list.size(); ++i) {
        float x = card->size.width / 2 + (i % 2 == 0 ? -offset : offset);
        // Both slots of a pair share a row because i / 2 drops the remainder. Items 4 and 5 are in
        // row 2, 230 below the top row.
        float y = top - static_cast<float>(i / 2) * 115;  // NOLINT(bugprone-integer-division): the row
        // The callback keeps its own copy, since the caller's list may be gone by the time of the
        // tap.
        CardPlace place = list[i];
        auto* button =
            addButton(card->panel, kSlot, place.city + ", " + place.country, {x, y}, 30, [layer, place, done] {
                if (layer) layer->removeFromParent();
                done(place);
            });
        // The slot picture is stretched to the column's size, and nine-patch drawing keeps its
        // corners from being distorted.
        button->setContentSize(kPlaceSlot);
        button->setNinePatch(true);
    }
    addButton(card->panel, kCancel, "Cancel", {0.5f * card->size.width, 90}, 46, [layer] {
        if (layer) layer->removeFromParent();
    });
}

void portraits(const std::vector<std::string>& pictures, std::function<void(const std::string&)> done) {
    auto card = openCard("Choose a photo");
    if (!card) return;
    eng::Handle<eng::Node> layer = card->layer;
    constexpr int kPerRow = 4;
    constexpr float kSide = 170;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The columns 0 to 3 less 1.5, times 210, give -315, -105, 105 and 315, so a full row is
        // centred on the panel.
        float x = card->size.width / 2 + (static_cast<float>(i % kPerRow) - 1.5f) * (kSide + 40);
        float y = card->size.height - 270 -
                  static_cast<float>(i / kPerRow) * (kSide + 40);  // NOLINT(bugprone-integer-division)
        const std::string& picture = pictures[i];
        // Capturing the reference by value copies the file name, so the callback does not depend
        // on the caller's vector.
        auto* button = addButton(card->panel, picture.c_str(), "", {x, y}, 0, [layer, picture, done] {
            if (layer) layer->removeFromParent();
            done(picture);
        });
        eng::Size natural = button->contentSize();
        // Brings each picture to a width of 170: one 340 wide is scaled by 0.5. The height follows
        // the same factor. A width of zero would mean dividing by zero, so it is left unscaled.
        if (natural.width > 0) button->setScale(kSide / natural.width);
    }
    addButton(card->panel, kCancel, "Cancel", {0.5f * card->size.width, 90}, 46, [layer] {
        if (layer) layer->removeFromParent();
    });
}

// Either button answers, Cancel with false and the other, labelled with the text in yes, with
// true.
void confirm(const std::string& title, const std::string& message, const std::string& yes,
             std::function<void(bool)> done) {
    auto card = openCard(title);
    if (!card) return;
    addMessage(*card, message);
    eng::Handle<eng::Node> layer = card->layer;
    addButton(card->panel, kCancel, "Cancel", {0.27f * card->size.width, 110}, 46, [layer, done] {
        if (layer) layer->removeFromParent();
        done(false);
    });
    addButton(card->panel, kGo, yes, {0.73f * card->size.width, 110}, 46, [layer, done] {
        if (layer) layer->removeFromParent();
        done(true);
    });
}

void notice(const std::string& title, const std::string& message) {
    auto card = openCard(title);
    if (!card) return;
    addMessage(*card, message);
    eng::Handle<eng::Node> layer = card->layer;
    addButton(card->panel, kGo, "OK", {0.5f * card->size.width, 110}, 46, [layer] {
        if (layer) layer->removeFromParent();
    });
}

void dictation(std::function<void(const std::string&)> done) {
    auto card = openCard("Say something");
    if (!card) return;
    auto* box = eng::EditBox::create({0.8f * card->size.width, 110}, "text_field_bg.png");
    if (!box) return;
    box->setName("dictation");
    box->setPlaceholder("Type what you would say");
    box->setPosition({card->size.width / 2, 0.55f * card->size.height});
    card->panel->addChild(box);
    eng::Handle<eng::Node> layer = card->layer;
    eng::Handle<eng::EditBox> typed = box;
    addButton(card->panel, kCancel, "Cancel", {0.27f * card->size.width, 110}, 46, [layer] {
        if (layer) layer->removeFromParent();
    });
    addButton(card->panel, kGo, "Speak", {0.73f * card->size.width, 110}, 46, [layer, typed, done] {
        // The text is read before the layer is removed, because the box belongs to that layer and
        // may go with it.
        const std::string text = typed ? typed->text() : std::string();
        if (layer) layer->removeFromParent();
        // An empty box closes the card without an answer, just as Cancel does.
        if (!text.empty()) done(text);
    });
}

}  // namespace desktop::cards
