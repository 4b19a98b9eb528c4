#pragma once
// The ranking of the server's players in two lists, "Leaderboard" (the stretch around the signed-in player) and
// "Top 10", as a three-column grid of cards: photo, first name, chips and rank. The own card is highlighted; a tap
// on a card opens that player's profile. It lies over the home screen as one of its full-screen layers.

#include <functional>

#include "core/common/widgets/CustomButton.h"
#include "engine/base/Object.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Button.h"

namespace eng {
class Json;
}  // namespace eng

/// One player of a ranking; the player's token is the node name of its touch button.
class LeaderboardCard : public eng::Button {
public:
    using Callback = std::function<void(eng::Node* card)>;
    static LeaderboardCard* create(Callback callback, const eng::Json& entry);
    bool initObject(Callback callback, const eng::Json& entry);
};

class LeaderboardLayer : public eng::ColorLayer {
public:
    static constexpr int kLeaderboardTab = 0;
    static constexpr int kTopTenTab = 1;

    static LeaderboardLayer* create();

    void clickOnTab(eng::Node* sender);
    void getLeaderBoardData();
    void getTopPlayers();
    /// The two replies; a refused one has shown the server's popup and leaves the list as it is.
    void onLeaderboardDetailsRequestCompleted(const eng::Json& result);
    void onLeaderboardTopTenDetailsRequestCompleted(const eng::Json& result);
    /// Builds the grid from the entries of result; anything but an array draws an empty list.
    void showListData(const eng::Json& result);
    void showFriendDetails(eng::Node* card);
    void removeLayer(eng::Node* sender);

    [[nodiscard]] int currentTab() const { return storedCurrentTab; }
    [[nodiscard]] eng::Node* listContainer() const { return storedListContainer.get(); }
    [[nodiscard]] CustomButton* tabButton(int tab) const {
        return tab == kTopTenTab ? topTenTab.get() : leaderboardTab.get();
    }

private:
    bool init();
    CustomButton* addTab(const char* title, int tag, float& x, float y);
    /// The reply of tab's request: drawn only while that tab still shows, so a late answer never covers the other.
    void showReply(const eng::Json& result, int tab);

    int storedCurrentTab = kLeaderboardTab;
    eng::Handle<CustomButton> leaderboardTab;
    eng::Handle<CustomButton> topTenTab;
    eng::Handle<eng::Node> storedListContainer;
    float columnPitch = 1.0541f;
    float rowPitch = 1.1695f;
};
