#pragma once
// Sample scenes of the chat panel's picker and news tabs, the reply banner and the dictation card.

#include <string>

namespace eng {
class Scene;
}

namespace drive {

/// The new chat picker over the chat panel: a newcomer's friends.
eng::Scene* newChatSample();
/// The chat panel's news tab on one of its tabs (0 App Updates, 1 Gifts, 2 Sale, 3 Tournament).
eng::Scene* newsTabSample(int tab);
/// A house player's answer on the sliding reply banner over the home backdrop.
eng::Scene* chatReplyBannerSample();
/// The gifts panel's popup for a chat with a sender who is no friend.
eng::Scene* giftNotFriendSample();
/// A conversation asking for dictation: the desktop's card for typing what was said.
eng::Scene* dictationSample();
/// A conversation over the chat panel, opened from its list: "empty" (no word yet), "long" (500 messages),
/// "blocked" (the player blocks the partner and tries to write) or "menu" (its menu open).
eng::Scene* conversationStateSample(const std::string& state);

}  // namespace drive
