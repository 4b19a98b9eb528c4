#pragma once
// The user card grid of the friends screen and the people search: four cards to a row, each with the user's
// photo, first name and age, place and an online dot; a tap on a card opens that user's profile.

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
/// The name line: the first name, and ", age" when the age shows.
std::string cardTitle(const FriendsInfo& user);

/// How a grid stands in its scroll view.
enum class CardGrid {
    Paged,             ///< friends, bookmarks, search results: from the top, a spinner while pages come full
    Recent,            ///< the recent co-players: 100 free above the cards, never a spinner
    RecentWithHeader,  ///< the same under "Recently Played with N Players"
};

/// The card pictures: every grid places its cards by their sizes.
struct CardArt {
    static constexpr const char* kCard = "search_Scereen/searchUserPanel.png";
    static constexpr const char* kPhotoArea = "search_Scereen/searchDefaultUser.png";
    static constexpr const char* kOnlineDot = "search_Scereen/onlineDot.png";
    static constexpr const char* kSpinner = "loaderSecond.png";
    static constexpr int kSpinnerTag = 1232;
    static constexpr int kColumns = 4;
};

/// Replaces the grid of the scroll view with one card per user, tagged with its place in the list and named
/// after its user's token. Empty users show emptyText in the middle. With more, a spinner follows the last row,
/// and the rows that were in view stay in view (scrollOffset from the top). The photo downloads of the earlier
/// cards in pending are cancelled and those of the new cards take their place.
void drawUserCards(eng::ScrollView* view, const std::vector<FriendsInfo>& users, const std::string& emptyText,
                   bool more, float scrollOffset, const std::function<void(eng::Node* card)>& onTap,
                   PendingImageRequests* pending = nullptr, CardGrid kind = CardGrid::Paged);
