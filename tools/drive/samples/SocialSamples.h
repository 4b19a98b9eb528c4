#pragma once
// Sample scenes of friends and friend requests, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The friends screen over a lobby on a tab (2 Bookmarks, 3 Friends, 4 Recent), as a new guest sees it.
eng::Scene* friendsSample(int tab);
/// What the people search shows.
enum class SearchSample { Filters, Results, Sort, AskLocation, AskMap };
/// The friends screen's Search tab over a lobby, as a new guest sees it.
eng::Scene* peopleSearchSample(SearchSample what);
/// The friend requests list as the chat panel holds it: the house player's request that waits for a newcomer.
eng::Scene* friendRequestsSample();
/// A conversation with a house player after one message and its answer.
eng::Scene* conversationSample();
/// The chat panel on a tab (1 chats, 2 requests, 3 news); on the chats tab, after a word with two house players.
eng::Scene* chatListSample(int tab, bool searching = false);
eng::Scene* conversationDaysSample();
/// The table's invite popup over the newcomer's friends, online and offline.
eng::Scene* inviteFriendsSample();
/// The friend request popup after a request to a house player, who accepts at once.
eng::Scene* friendRequestPopupSample();
/// The friend requests list holding two table invitations.
eng::Scene* tableInvitationsSample();
/// The leaderboards over home, on their Leaderboard (0) or Top 10 (1) list, ranked by the driver's server.
eng::Scene* leaderboardSample(int tab);
/// Three bookmark cards of players of the online list: bookmarked, offline, and one whose name and place are cut.
eng::Scene* bookmarkCardsSample();

}  // namespace drive
