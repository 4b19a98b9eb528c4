#pragma once
// The built-in gift catalogue: 13 categories of gifts that players throw at each other's seats.

#include <optional>
#include <string>
#include <vector>

struct GiftItem {
    std::string id;  // "1" upwards within its category
    std::string item_name;
    std::string item_price;  // chips
    std::string isAnimFlip;  // "1" when the picture may be mirrored at a seat
};

struct GiftCategory {
    std::string cat_id;    // "1" to "13"
    std::string cat_name;  // also the folder of its item pictures
    std::string cat_icon;  // the tab picture, below "Gifts/"
    std::vector<GiftItem> items;
};

class GiftCatalogue {
public:
    static const std::vector<GiftCategory>& categories();
    /// The category whose id is the number, or none.
    static const GiftCategory* category(int categoryId);
    /// The item of the category whose id reads as itemId, or none.
    static const GiftItem* item(int categoryId, int itemId);
    /// "Drinks/7.png": the picture of an item.
    static std::string picture(const GiftCategory& category, const GiftItem& item);
    /// Whether name is exactly the picture of an item of the catalogue; nothing else may become a file name.
    static bool isPicture(const std::string& name);
};
