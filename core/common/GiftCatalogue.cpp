/*
 * Turns a fixed table of gifts into the catalogue that is looked up by number and by picture path.
 * The table is converted once, at the first call of categories(), and the result stays for the
 * life of the program, so the pointers that the lookups return stay valid and callers must not
 * free them. Ids are not written in the table: they are the positions in it, counted from 1, and
 * the picture paths are made from them.
 */
#include "core/common/GiftCatalogue.h"

#include <algorithm>

#include "core/host/HostValues.h"
#include "fmt/format.h"

namespace {

// Rows may share a name; their position sets them apart, as with the two "Coffee" at 30 and 50
// chips.
struct ItemRow {
    const char* name;
    int price;
};

// unflipped counts items from 1, like the ids: 2 and 6 under Drinks mean the Coffee at 50 chips
// and the Soft Drink Can.
struct CategoryRow {
    const char* name;
    const char* icon;
    std::vector<ItemRow> items;
    std::vector<int> unflipped;  // items whose picture must not be mirrored
};

// Two names carry trailing white space in the catalogue that players have always seen.
const std::vector<CategoryRow>& rows() {
    // The order is part of the data. A row put in the middle would shift the ids after it, and a
    // stored gift icon or a numbered picture would then belong to another gift, so new rows go at
    // the end of their list. Category names are folder names in the picture paths, so renaming one
    // means moving its pictures too.
    static const std::vector<CategoryRow> table = {
        {"Drinks",
         "drink.png",
         {{"Coffee", 30},
          {"Coffee", 50},
          {"Glass of Water", 50},
          {"Juice", 50},
          {"Milk", 50},
          {"Soft Drink Can", 50},
          {"Beer", 100},
          {"Milk Bottle", 100},
          {"Bottle of Wine", 300},
          {"Champagne", 500},
          {"Whiskey Bottle\t", 1000}},
         {2, 6}},
        {"Emoji", "emoji.png", {{"Looter", 100}, {"Looter", 150}}, {}},
        {"Flowers",
         "flower.png",
         {{"Red Rose", 250},
          {"Pink Rose Bouquet", 300},
          {"Pink Rose Bouquet", 300},
          {"Rose Bouquet", 300},
          {"Heart Rose Bouquet", 500},
          {"Love Heart Panda", 500},
          {"Teddy & Red Roses", 500}},
         {1}},
        {"Food",
         "food.png",
         {{"Doughnut", 30},
          {"Ice Cream Cone", 40},
          {"Hot Chili", 50},
          {"Strawberry", 50},
          {"Sunday Ice Cream", 50},
          {"Chill pill", 100},
          {"Fried Egg", 100},
          {"Chocolate Cake", 150},
          {"Chiffon Cake", 200},
          {"Gold Crust Cake", 200},
          {"Strawberry Cake", 200}},
         {2, 6}},
        {"Hats",
         "hat.png",
         {{"Baseball Cap", 50}, {"Graduation Cap", 50}, {"Santa's Cap", 50}, {"Cowboy Hat", 100}, {"Easter Hat", 100}},
         {}},
        {"Hearts",
         "heart.png",
         {{"Golden Love", 200},
          {"Red Love", 200},
          {"Birthday Heart", 500},
          {"Broken Heart", 1000},
          {"Devil Heart", 2000},
          {"Pierced Heart", 2000},
          {"Bandaged Heart", 2000},
          {"Heart", 3000},
          {"Choco Cupid Bow", 5000},
          {"Heart with Thorns", 5000},
          {"I Love You", 50000}},
         {1, 2, 3, 11}},
        {"Lips",
         "lip.png",
         {{"Lips with fangs", 200},
          {"Magenta Kiss", 200},
          {"Pink Kiss", 200},
          {"Red Kiss", 200},
          {"Pink Naughty Lips", 300},
          {"Red Naughty Lips", 300}},
         {5, 6}},
        {"Pets",
         "pet.png",
         {{"Snail", 50},
          {"Butterfly", 100},
          {"Chicken", 100},
          {"Cockroach", 100},
          {"Dalmatian", 100},
          {"Mouse", 100},
          {"Rooster", 100},
          {"Piglet", 200}},
         {}},
        {"Rings",
         "ring.png",
         {{"Ring for Him", 400},
          {"Ring for Him", 400},
          {"Ring for Her", 500},
          {"Ring for Him", 500},
          {"Ring for Her", 500},
          {"Ring for Her", 500},
          {"Ring for Her", 500}},
         {3, 4}},
        {"Things",
         "thing.png",
         {{"Alarm Clock", 10},
          {"Alarm Clock", 15},
          {"Brains", 20},
          {"Fire Extinguisher ", 20},
          {"Brain Bulb", 40},
          {"Clown Shoes & Hat", 50},
          {"Toilet Paper", 50}},
         {1}},
        {"Tobacco",
         "tobacco.png",
         {{"Cigarette", 20},
          {"No Smoking", 50},
          {"Cuban Cigar", 100},
          {"Pack of Cigarettes", 200},
          {"Pipe", 200},
          {"Shisha", 2000}},
         {}},
        {"Toys",
         "toy.png",
         {{"Pacifier", 50}, {"Scooter", 50}, {"Pacifier", 60}, {"Teddy", 100}, {"Rubber Duck", 250}},
         {1, 3}},
        {"Treasures",
         "treasure.png",
         {{"Gold bar", 100}, {"Pot of Gold Coins", 200}, {"Emperor Crown", 3000}, {"Emperor Crown", 3000}},
         {}},
    };
    return table;
}

std::vector<GiftCategory> build() {
    std::vector<GiftCategory> out;
    int categoryNumber = 0;
    for (const CategoryRow& row : rows()) {
        GiftCategory category{std::to_string(++categoryNumber), row.name, row.icon, {}};
        int itemNumber = 0;
        for (const ItemRow& item : row.items) {
            ++itemNumber;
            // itemNumber was raised before this search, so it is already the id and uses the same
            // count as unflipped.
            bool unflipped = std::find(row.unflipped.begin(), row.unflipped.end(), itemNumber) != row.unflipped.end();
            category.items.push_back(
                {std::to_string(itemNumber), item.name, std::to_string(item.price), unflipped ? "0" : "1"});
        }
        out.push_back(std::move(category));
    }
    return out;
}

}  // namespace

const std::vector<GiftCategory>& GiftCatalogue::categories() {
    static const std::vector<GiftCategory> catalogue = build();
    return catalogue;
}

const GiftCategory* GiftCatalogue::category(int categoryId) {
    // Comparing as text works because build() writes the ids with std::to_string too; 0, 14 or a
    // negative number finds none.
    for (const GiftCategory& c : categories())
        if (c.cat_id == std::to_string(categoryId)) return &c;
    return nullptr;
}

const GiftItem* GiftCatalogue::item(int categoryId, int itemId) {
    const GiftCategory* c = category(categoryId);
    if (!c) return nullptr;
    // hostValue::integer gives an optional, and an empty one is unequal to a number, so an id that
    // cannot be read is passed over.
    for (const GiftItem& i : c->items)
        if (hostValue::integer(i.id) == itemId) return &i;
    return nullptr;
}

std::string GiftCatalogue::picture(const GiftCategory& category, const GiftItem& item) {
    // The id, not the item's name, makes the file name, so two gifts of one name keep separate
    // pictures: Beer is "Drinks/7.png".
    return fmt::format("{}/{}.png", category.cat_name, item.id);
}

bool GiftCatalogue::isPicture(const std::string& name) {
    // Comparing with what picture() builds keeps the two in step. Drinks has 11 items, so
    // "Drinks/12.png" is refused, and so is "drinks/7.png", as case counts.
    for (const GiftCategory& category : categories())
        for (const GiftItem& item : category.items)
            if (picture(category, item) == name) return true;
    return false;
}
