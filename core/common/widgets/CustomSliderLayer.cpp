/*
 * Shows five card sprites and keeps a record of each in a vector, bottom first, so that the last
 * record is the card that can be dragged. beginDrag() accepts a touch on that card, moveDrag()
 * slides it sideways, and endDrag() puts it back in the centre, after sendToBottom() if it went
 * far enough. The three share selectedNumber, which names a card by its number because its index
 * changes with each rotation.
 */
#include "core/common/widgets/CustomSliderLayer.h"

#include <cstdio>

#include "core/common/widgets/DisableLayer.h"
#include "engine/render/Sprite.h"

CustomSliderLayer* CustomSliderLayer::create() {
    auto* layer = make<CustomSliderLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool CustomSliderLayer::init() {
    setColors({0, 0, 0, 255}, {0, 0, 0, 255});
    setCoverVisibleArea(true);  // a black page behind the cards, over the whole window
    touchActive = untouched = false;
    selectedNumber = -1;
    addChild(DisableLayer::create(contentSize(), false, nullptr));

    auto* box = eng::ColorLayer::create({0, 0, 0, 255}, kBoxSize);
    box->setPosition(contentSize().width / 2 - kBoxSize.width / 2, contentSize().height / 2 - kBoxSize.height / 2);
    addChild(box);
    storedBox = box;

    for (int n = 0; n < kCardCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Ad_reward_%d.png", n + 1);
        auto* card = eng::Sprite::create(name);
        // An empty sprite stands in for a missing picture, so the vector still gets five records;
        // beginDrag() indexes the last one by kCardCount.
        if (!card) card = eng::Sprite::createEmpty();
        card->setPosition(kBoxSize.center());
        // The first stacking orders run from 100 to 104, with card 4 on top; the tag ties the
        // sprite to its record.
        box->addChild(card, kBaseOrder + n, n);
        storedCards.push_back({n, card->position(), kBaseOrder + n, {}, card});
        addSpriteTouchEvents(card);
    }
    return true;
}

CustomSliderLayer::Card* CustomSliderLayer::selected() {
    for (Card& card : storedCards)
        if (card.number == selectedNumber) return &card;
    return nullptr;
}

void CustomSliderLayer::addSpriteTouchEvents(eng::Sprite* card) {
    eng::TouchListener listener;
    listener.swallow = true;
    listener.began = [this, card](const eng::Touch& touch) { return beginDrag(card, touch); };
    listener.moved = [this, card](const eng::Touch& touch) { moveDrag(card, touch); };
    listener.ended = [this, card](const eng::Touch&) { endDrag(card); };
    card->addTouchListener(std::move(listener));
}

bool CustomSliderLayer::beginDrag(eng::Sprite* card, const eng::Touch& touch) {
    // The bounding box is in the parent's coordinates, so the touch is converted to those before
    // the test.
    eng::Vec2 at = card->parent()->toLocal(touch.location);
    if (!card->boundingBox().contains(at)) return false;
    touchActive = untouched = true;
    if (card->tag() != storedCards[kCardCount - 1].number) return false;
    selectedNumber = card->tag();
    return true;
}

void CustomSliderLayer::moveDrag(eng::Sprite* card, const eng::Touch& touch) {
    // Drift of up to 10 points from the start, 10 included, still counts as a tap, which endDrag()
    // ignores.
    if (touch.location.distance(touch.start) <= kDragTolerance) return;
    Card* record = selected();
    if (!touchActive || !record) return;
    untouched = false;
    card->setPositionX(card->parent()->toLocal(touch.location).x);
    record->position = card->position();
}

void CustomSliderLayer::endDrag(eng::Sprite* card) {
    Card* record = selected();
    if (!touchActive || (record && untouched)) return;
    if (!record) return;
    // The top card's number runs 4, 3, 2, 1, 0 as cards rotate, and this index stays between 0 and
    // 3. It therefore never picks the dragged card at index 4, but one still resting in the
    // centre.
    const Card& resting = storedCards[record->number == 0 ? 0 : std::size_t(record->number - 1)];
    float halfWidth = resting.sprite->contentSize().width / 2;
    float x = card->position().x;
    // With a resting card 400 wide at x = 248.5, the dragged card goes to the bottom at 48.5 or
    // less, or above 448.5.
    if (x <= resting.position.x - halfWidth || x > resting.position.x + halfWidth) sendToBottom();
    card->setPosition(kBoxSize.center());
    // sendToBottom() shifts the records within the vector, so the earlier pointer may now name
    // another card and must be looked up again.
    record = selected();
    if (record) record->position = card->position();
}

void CustomSliderLayer::sendToBottom() {
    Card top = storedCards.back();
    storedCards.pop_back();
    storedCards.insert(storedCards.begin(), top);
    for (std::size_t p = 0; p < storedCards.size(); ++p) {
        // After one rotation the orders are 100, 102, 103, 104 and 105; 101 is left out.
        storedCards[p].order = p == 0 ? kBaseOrder : int(p) + kBaseOrder + 1;
        storedCards[p].sprite->setLocalZ(storedCards[p].order);
    }
}
