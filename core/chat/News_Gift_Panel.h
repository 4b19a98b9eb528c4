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
struct ApiEnvelope;

/// One received gift or transfer, read once from the reply. GiftType and GiftDisc are filled by nothing here.
class TransferedListInfo {
public:
    static TransferedListInfo fromCollection(const eng::Json& item);
    static TransferedListInfo fromTransfer(const eng::Json& item);
    [[nodiscard]] bool isUserRow() const;
    [[nodiscard]] bool isCollectedLook() const;

    [[nodiscard]] std::string getCollectionType() const { return collectionType; }
    void setCollectionType(std::string value) { collectionType = std::move(value); }
    [[nodiscard]] std::string getTransferType() const { return transferType; }
    void setTransferType(std::string value) { transferType = std::move(value); }
    [[nodiscard]] std::string getGiftType() const { return giftType; }
    void setGiftType(std::string value) { giftType = std::move(value); }
    [[nodiscard]] std::int64_t getGiftChipsAmount() const { return chipsAmount; }
    void setGiftChipsAmount(std::int64_t value) { chipsAmount = value; }
    [[nodiscard]] std::string getGiftTitle() const { return title; }
    void setGiftTitle(std::string value) { title = std::move(value); }
    [[nodiscard]] std::string getGiftDisc() const { return disc; }
    void setGiftDisc(std::string value) { disc = std::move(value); }
    /// Seconds since the gift was sent.
    [[nodiscard]] std::int64_t getGiftTime() const { return time; }
    void setGiftTime(std::int64_t value) { time = value; }
    [[nodiscard]] std::string getGiftGetExpiryTime() const { return expiry; }
    void setGiftGetExpiryTime(std::string value) { expiry = std::move(value); }
    [[nodiscard]] std::string getGiftSenderImgUrl() const { return senderImage; }
    void setGiftSenderImgUrl(std::string value) { senderImage = std::move(value); }
    [[nodiscard]] int getGiftSenderId() const { return senderId; }
    void setGiftSenderId(int value) { senderId = value; }
    [[nodiscard]] std::string getGiftSenderName() const { return senderName; }
    void setGiftSenderName(std::string value) { senderName = std::move(value); }
    [[nodiscard]] int getGiftIsCollected() const { return isCollected; }
    void setGiftIsCollected(int value) { isCollected = value; }
    [[nodiscard]] int getGiftTransferId() const { return transferId; }
    void setGiftTransferId(int value) { transferId = value; }
    [[nodiscard]] std::string getReferalId() const { return referralId; }
    void setReferalId(std::string value) { referralId = std::move(value); }
    [[nodiscard]] std::string getSenderDate() const { return sendDate; }
    void setSenderDate(std::string value) { sendDate = std::move(value); }
    /// "1" when the sender is a friend.
    [[nodiscard]] std::string getIsMyFriend() const { return isMyFriend; }
    void setIsMyFriend(std::string value) { isMyFriend = std::move(value); }

private:
    std::string collectionType, transferType, giftType;
    std::int64_t chipsAmount = 0;
    std::string title, disc;
    std::int64_t time = 0;
    std::string expiry, senderImage;
    int senderId = 0;
    std::string senderName;
    int isCollected = 0;
    int transferId = 0;
    std::string referralId, sendDate, isMyFriend;
};

class News_Gift_Panel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "GIFTS_PANEL";
    static constexpr float kFirstRequestDelay = 0.5f;

    static News_Gift_Panel* create(eng::Size size);

    /// Asks the server for the list.
    void getTotalUpdates();
    void onCompleteGetGiftOfferCompleted(const eng::Json& result);
    void clickOnCollectButton(int index);
    /// The chat icon of a row, by its name: "NoFriend", "Admin" or the friend's referral id.
    void clickOnFrienChatButton(int index, const std::string& iconName);
    /// Whether the own record's friends hold that referral id (any case).
    static bool checkIsMyFriend(const std::string& referralId);
    static void clickOnUserDetails(const std::string& referralId);
    /// "OK" of the "not your friend" popup: the sender's profile (the popup carries his referral id as its
    /// name), then the popup goes.
    void addFriendPopUp(eng::Node* sender);
    /// The one-shot timer after opening: asks for the list.
    void appUpdateSchedule(float elapsed);
    /// Cancels the row photos still waiting for their download.
    void cencelHttpsRequests();
    [[nodiscard]] const std::vector<TransferedListInfo>& entries() const { return storedEntries; }
    [[nodiscard]] bool isLoading() const { return loader.get() != nullptr; }

protected:
    void onExit() override;

private:
    bool init(eng::Size size);
    void createComponents();
    void showGiftData();
    void removeLoader();
    void drawRow(int index, float top);
    void onCollectBtnCompleted(const ApiEnvelope& reply);
    void onGetPersonalUserDetailsComplete(const eng::Json& result);

    std::vector<TransferedListInfo> storedEntries;
    std::vector<std::uint64_t> requests;
    eng::Handle<eng::ScrollView> view;
    eng::Handle<eng::Node> loader;
    eng::Handle<eng::Node> popup;
};
