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

/// One received gift or transfer, read once from the reply. GiftType and GiftDisc are filled by nothing here.
class TransferedListInfo {
public:
    static TransferedListInfo fromCollection(const eng::Json& item);
    static TransferedListInfo fromTransfer(const eng::Json& item);
    [[nodiscard]] bool isUserRow() const;
    [[nodiscard]] bool isCollectedLook() const;

    [[nodiscard]] std::string getCollectionType() const { return collectionType_; }
    void setCollectionType(std::string value) { collectionType_ = std::move(value); }
    [[nodiscard]] std::string getTransferType() const { return transferType_; }
    void setTransferType(std::string value) { transferType_ = std::move(value); }
    [[nodiscard]] std::string getGiftType() const { return giftType_; }
    void setGiftType(std::string value) { giftType_ = std::move(value); }
    [[nodiscard]] std::int64_t getGiftChipsAmount() const { return chipsAmount_; }
    void setGiftChipsAmount(std::int64_t value) { chipsAmount_ = value; }
    [[nodiscard]] std::string getGiftTitle() const { return title_; }
    void setGiftTitle(std::string value) { title_ = std::move(value); }
    [[nodiscard]] std::string getGiftDisc() const { return disc_; }
    void setGiftDisc(std::string value) { disc_ = std::move(value); }
    /// Seconds since the gift was sent.
    [[nodiscard]] std::int64_t getGiftTime() const { return time_; }
    void setGiftTime(std::int64_t value) { time_ = value; }
    [[nodiscard]] std::string getGiftGetExpiryTime() const { return expiry_; }
    void setGiftGetExpiryTime(std::string value) { expiry_ = std::move(value); }
    [[nodiscard]] std::string getGiftSenderImgUrl() const { return senderImage_; }
    void setGiftSenderImgUrl(std::string value) { senderImage_ = std::move(value); }
    [[nodiscard]] int getGiftSenderId() const { return senderId_; }
    void setGiftSenderId(int value) { senderId_ = value; }
    [[nodiscard]] std::string getGiftSenderName() const { return senderName_; }
    void setGiftSenderName(std::string value) { senderName_ = std::move(value); }
    [[nodiscard]] int getGiftIsCollected() const { return isCollected_; }
    void setGiftIsCollected(int value) { isCollected_ = value; }
    [[nodiscard]] int getGiftTransferId() const { return transferId_; }
    void setGiftTransferId(int value) { transferId_ = value; }
    [[nodiscard]] std::string getReferalId() const { return referralId_; }
    void setReferalId(std::string value) { referralId_ = std::move(value); }
    [[nodiscard]] std::string getSenderDate() const { return sendDate_; }
    void setSenderDate(std::string value) { sendDate_ = std::move(value); }
    /// "1" when the sender is a friend.
    [[nodiscard]] std::string getIsMyFriend() const { return isMyFriend_; }
    void setIsMyFriend(std::string value) { isMyFriend_ = std::move(value); }

private:
    std::string collectionType_, transferType_, giftType_;
    std::int64_t chipsAmount_ = 0;
    std::string title_, disc_;
    std::int64_t time_ = 0;
    std::string expiry_, senderImage_;
    int senderId_ = 0;
    std::string senderName_;
    int isCollected_ = 0;
    int transferId_ = 0;
    std::string referralId_, sendDate_, isMyFriend_;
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
    static void clickOnUserDetails(const std::string& referralId);
    /// "OK" of the "not your friend" popup: the sender's profile (the popup carries his referral id as its
    /// name), then the popup goes.
    void addFriendPopUp(eng::Node* sender);
    /// The one-shot timer after opening: asks for the list.
    void appUpdateSchedule(float elapsed);
    /// Cancels the row photos still waiting for their download.
    void cencelHttpsRequests();
    [[nodiscard]] const std::vector<TransferedListInfo>& entries() const { return storedEntries; }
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
    std::vector<TransferedListInfo> storedEntries;
    std::vector<std::uint64_t> requests_;
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<eng::Node> loader_;
    eng::Handle<eng::Node> popup_;
};
