#pragma once
// The user card grid of the friends screen and the people search: one card per user, photo, first name,
// age and place, and an online dot; a tap on a card opens that user's profile.

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Http.h"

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

    [[nodiscard]] std::string getuserName() const { return userName; }
    [[nodiscard]] std::string getuserDob() const { return userDob; }
    [[nodiscard]] std::string getuserGender() const { return userGender; }
    [[nodiscard]] std::string getuserImage() const { return userImage; }
    [[nodiscard]] std::string getuserCity() const { return userCity; }
    [[nodiscard]] std::string getuserCountry() const { return userCountry; }
    [[nodiscard]] std::string getuserDistance() const { return userDistance; }
    [[nodiscard]] std::string getuserIsOnline() const { return userIsOnline; }
    [[nodiscard]] std::string getuserToken() const { return userToken; }
    void setuserName(std::string text) { userName = std::move(text); }
    void setuserDob(std::string text) { userDob = std::move(text); }
    void setuserGender(std::string text) { userGender = std::move(text); }
    void setuserImage(std::string text) { userImage = std::move(text); }
    void setuserCity(std::string text) { userCity = std::move(text); }
    void setuserCountry(std::string text) { userCountry = std::move(text); }
    void setuserDistance(std::string text) { userDistance = std::move(text); }
    void setuserIsOnline(std::string text) { userIsOnline = std::move(text); }
    void setuserToken(std::string text) { userToken = std::move(text); }
};

/// The photo downloads of the cards on screen; every rebuild, tab change and close cancels them.
using PendingImageRequests = std::vector<eng::Http::RequestId>;
void cancelPendingImages(PendingImageRequests& requests);

/// The age a card shows: none for a hidden or unknown birthday ("0000-00-00"), or one past any sensible age.
int cardAge(const FriendsInfo& user);
/// The place line: "city, country"; one longer than 15 bytes keeps what fits of them, cut at a character
/// boundary, and ends in "...".
std::string cardPlace(const FriendsInfo& user);
/// The name line's name: the first name without backslashes, at most 12 characters.
std::string cardName(const FriendsInfo& user);

/// Fills the scroll view with cards, keeping scrollOffset from the top; empty users show emptyText. With more,
/// a spinner follows the last row. The photo downloads of the earlier cards in pending are cancelled and those of
/// the new cards take their place. With a header, "Recently Played with N Players" stands above the cards.
void drawUserCards(eng::ScrollView* view, const std::vector<FriendsInfo>& users, const std::string& emptyText,
                   bool more, float scrollOffset, const std::function<void(eng::Node* card)>& onTap,
                   PendingImageRequests* pending = nullptr, bool header = false);
