#pragma once
// The user card grid of the friends screen and the people search: one card per user, photo, first name,
// age and place, and an online dot; a tap on a card opens that user's profile.

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Json;
class ScrollView;
class Node;
}  // namespace eng

/// One user of a list reply.
struct FriendsInfo {
    std::string userName, userDob, userGender, userImage, userCity, userCountry;
    std::string userDistance = "0";  ///< the reply's "hide_dob": "1" hides the age
    std::string userIsOnline, userToken;

    static FriendsInfo fromReply(const eng::Json& item);
};

/// The age a card shows: none for a hidden or unknown birthday ("0000-00-00"), or one past any sensible age.
int cardAge(const FriendsInfo& user);
/// The place line: city and country, each cut to at most 15 bytes at a character boundary.
std::string cardPlace(const FriendsInfo& user);

/// Fills the scroll view with cards, keeping scrollOffset from the top; empty users show emptyText. With more,
/// a spinner follows the last row.
void drawUserCards(eng::ScrollView* view, const std::vector<FriendsInfo>& users, const std::string& emptyText,
                   bool more, float scrollOffset, const std::function<void(eng::Node* card)>& onTap);
