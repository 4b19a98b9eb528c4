/*
 * Walks through the gift store: opening on a category, choosing another, opening an item's popup
 * and buying for one seat or for everyone. openStore adds a store for seat 5, openItem asks it for
 * the popup of an item, and buyButton finds the button to tap in that popup. The same store also
 * opens from a player's profile, where it offers a single button and sends nothing. Results are
 * read from the texts on screen, the recorded sendGift command and whether the store is still on
 * the table.
 */
#include <gtest/gtest.h>

#include "core/common/widgets/CustomButton.h"
#include "core/profile/UserInfoLayer.h"
#include "core/table/overlays/GiftItemDetailsLayer.h"
#include "core/table/overlays/GiftLayer.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

// Seat 5 is the receiver in every test that uses this helper. The category is the one the store is
// asked to open on, and atTable is false for a store opened from a profile.
GiftLayer* openStore(GamePlay* table, const char* category, bool atTable = true) {
    auto* store = GiftLayer::create(5, atTable, category);
    table->addChild(store, 10000);
    return store;
}

GiftItemDetailsLayer* openItem(GiftLayer* store, int itemId) {
    // The store takes the item from the tag of the node it is given, so a bare node with that tag
    // can stand for the tapped gift.
    store->showItemDetails([&] {
        auto* node = eng::Node::create();
        node->setTag(itemId);
        return node;
    }());
    for (const auto& child : store->children())
        if (auto* popup = dynamic_cast<GiftItemDetailsLayer*>(child.get())) return popup;
    return nullptr;
}

std::vector<std::string> texts(const eng::Node* node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

// Texts must match in full, blanks included: " $200" does not match "$200".
bool shows(const eng::Node* node, const std::string& text) {
    for (const auto& each : texts(node))
        if (each == text) return true;
    return false;
}

CustomButton* buyButton(GiftItemDetailsLayer* popup, int tag) {
    // Held in a std::function because the search calls itself, which a lambda stored with auto
    // cannot do by its own name.
    std::function<CustomButton*(eng::Node*)> find = [&](eng::Node* node) -> CustomButton* {
        // The tag alone is not enough: a button without a name is passed over even when its tag
        // fits. Null means that the popup has no such button, which one test expects.
        if (auto* button = dynamic_cast<CustomButton*>(node); button && button->tag() == tag && !button->name().empty())
            return button;
        for (const auto& child : node->children())
            if (auto* found = find(child.get())) return found;
        return nullptr;
    };
    return find(popup);
}

}  // namespace

TEST(GiftStore, OpensOnTheSeatsCategoryWithItsGiftsAndPlainPrices) {
    // Category "0" stands for no choice and opens the store on "1". Prices are plain digits
    // without separators, as in $50000.
    struct Case {
        const char* category;
        std::string shown;
        std::size_t gifts;
        const char* price;
    } cases[] = {{"0", "1", 11, "$1000"}, {"6", "6", 11, "$50000"}, {"13", "13", 4, "$3000"}};
    for (const auto& c : cases) {
        Stage stage;
        auto* store = openStore(showTable(), c.category);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->currentCategory(), c.shown);
        std::size_t cells = 0;
        for (const auto& child : store->itemStrip()->innerContainer()->children())
            if (dynamic_cast<eng::ColorLayer*>(child.get())) ++cells;
        EXPECT_EQ(cells, c.gifts) << c.category;
        EXPECT_TRUE(shows(store->itemStrip(), c.price)) << c.category;
    }
}

TEST(GiftStore, ACategoryTapChoosesItButADragOnlyScrolls) {
    Stage stage;
    auto* store = openStore(showTable(), "1");
    stage.frames();
    eng::Node* flowers = store->categoryStrip()->innerContainer()->childByTag(3);
    ASSERT_TRUE(flowers);
    const eng::Vec2 at = flowers->worldBox().center();
    auto& director = eng::Director::get();
    director.touchBegan(0, director.designToWindow(at));
    // The finger moves 30 units to the left before it lifts, enough to make this a drag, so the
    // category must stay as it was.
    director.touchMoved(0, director.designToWindow({at.x - 30, at.y}));
    director.touchEnded(0, director.designToWindow({at.x - 30, at.y}));
    stage.frames();
    EXPECT_EQ(store->currentCategory(), "1");
    // The box is read again because the drag may have moved the strip; the point from before could
    // now lie on another category.
    stage.tap(flowers->worldBox().center());
    EXPECT_EQ(store->currentCategory(), "3");
}

TEST(GiftStore, BuyingForASeatOrForAllSendsTheGiftAndCloses) {
    for (int tag : {GiftItemDetailsLayer::kForSeatTag, GiftItemDetailsLayer::kForAllTag}) {
        Stage stage;
        RecordingHost host;
        auto* table = showTable();
        seatOwnPlayer(table, 2, 1000);
        // With the own player on 2 this makes five seats. The price for all counts the buyer's
        // seat too; without it the button would say $800.
        for (int chair : {3, 4, 5, 7}) seatOther(table, chair, "Player " + std::to_string(chair));
        auto* store = openStore(table, "6");
        auto* popup = openItem(store, 2);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(shows(popup, "For all:$1000"));  // 200 chips for five seats
        EXPECT_TRUE(shows(popup, " $200"));
        stage.frames();
        stage.tap(buyButton(popup, tag));
        stage.frames();
        const HostCommand* sent = host.last("sendGift");
        ASSERT_TRUE(sent);
        // Both runs send the same command apart from the receiver: -1 stands for everyone, 5 for
        // the seat the store was opened for.
        EXPECT_EQ(*sent, (HostCommand{{"funcName", "sendGift"},
                                      {"senderChairId", "2"},
                                      {"receiveChairId", tag == GiftItemDetailsLayer::kForAllTag ? "-1" : "5"},
                                      {"giftIconName", "Hearts/2.png"},
                                      {"giftCategoryId", "6"},
                                      {"giftItemId", "2"},
                                      {"giftIsFlipped", "0"}}));
        EXPECT_FALSE(table->childByName(GiftLayer::kNodeName));
    }
}

TEST(GiftStore, FromAProfileOnlyOneButtonAndNothingIsSent) {
    Stage stage;
    RecordingHost host;
    auto* table = showTable();
    seatOwnPlayer(table, 2, 1000);
    auto* store = openStore(table, "0", false);
    auto* popup = openItem(store, 11);
    ASSERT_TRUE(popup);
    // A gift chosen from a profile cannot go to the whole table, so that button must be missing,
    // not just disabled.
    EXPECT_FALSE(buyButton(popup, GiftItemDetailsLayer::kForAllTag));
    ASSERT_TRUE(buyButton(popup, GiftItemDetailsLayer::kForSeatTag));
    stage.key(eng::Key::Back);  // closes the popup only
    EXPECT_TRUE(table->childByName(GiftLayer::kNodeName));
    // The back key has removed the first popup, so the old pointer must not be used again and a
    // new popup is opened.
    popup = openItem(store, 11);
    stage.frames();
    stage.tap(buyButton(popup, GiftItemDetailsLayer::kForSeatTag));
    stage.frames();
    // The purchase closes the store as it does at the table, but no command goes to the host.
    EXPECT_EQ(host.last("sendGift"), nullptr);
    EXPECT_FALSE(table->childByName(GiftLayer::kNodeName));
}

TEST(GiftStore, AProfilesGiftButtonOpensTheStoreOnItsCategoryForNoSeat) {
    Stage stage;
    auto* table = showTable();
    auto* page = eng::Node::make<UserInfoLayer>();
    table->addChild(page);
    auto* button = eng::Node::create();
    // The profile page reads the category from the name of the button it is given, so the name "9"
    // must open the store on category 9.
    button->setName("9");
    page->openGiftLayer(button);
    auto* store = table->child<GiftLayer>(GiftLayer::kNodeName);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->atTable());
    EXPECT_EQ(store->currentCategory(), "9");
}
