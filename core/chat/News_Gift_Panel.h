#pragma once
// "YOUR GIFTS" of the news panel: gifts of the game with a Collect button, and chips other players sent, with
// the sender's photo (his profile) and a chat icon (the conversation with him, when friends). Node "GIFTS_PANEL".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Json;
class ScrollView;
}  // namespace eng

/// One received gift or transfer, read once from the reply.
struct TransferedListInfo {
    std::string collectionType, transferType, title, expiry = "Unlimited", senderImage, senderName, referralId,
                                                     sendDate, isMyFriend = "0";
    std::int64_t chips = 0, giftTime = 0;
    int transferId = 0, senderId = 0, isCollected = 0;

    static TransferedListInfo fromCollection(const eng::Json& item);
    static TransferedListInfo fromTransfer(const eng::Json& item);
    [[nodiscard]] bool isUserRow() const;
    [[nodiscard]] bool isCollectedLook() const;
};

class News_Gift_Panel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GIFTS_PANEL";
    static constexpr float kFirstRequestDelay = 0.5f;

    static News_Gift_Panel* create(eng::Size size);
    ~News_Gift_Panel() override;

    /// Asks the server for the list.
    void getTotalUpdates();
    void onCompleteGetGiftOfferCompleted(const std::string& body);
    void clickOnCollectButton(int index);
    /// The chat icon of a row, by its name: "NoFriend", "Admin" or the friend's referral id.
    void clickOnFrienChatButton(int index, const std::string& iconName);
    /// Whether the own record's friends hold that referral id (any case).
    static bool checkIsMyFriend(const std::string& referralId);
    void clickOnUserDetails(const std::string& referralId);
    /// Cancels the row photos still waiting for their download.
    void cencelHttpsRequests();
    [[nodiscard]] const std::vector<TransferedListInfo>& entries() const { return entries_; }
    [[nodiscard]] bool isLoading() const { return loader_.get() != nullptr; }

protected:
    void onExit() override;

private:
    bool init(eng::Size size);
    void createComponents();
    void showGiftData();
    void removeLoader();
    void drawRow(int index, float top);
    void onCollectBtnCompleted(const std::string& body);
    void onGetPersonalUserDetailsComplete(const eng::Json& result);

    bool open_ = false;
    std::vector<TransferedListInfo> entries_;
    std::vector<std::uint64_t> requests_;
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<eng::Node> loader_;
};
