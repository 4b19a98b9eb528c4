#pragma once
// One occupied seat at the table: the avatar in its frame, the name or status line above it, the table
// balance below it, the turn ring around it, the hole cards beside it, the bet pile, the gift icon, the
// friend or bookmark mark, the chat bubble and the emoji. Every hand event finds its seat by chairId.

#include <cstdint>
#include <optional>
#include <string>

#include "core/host/HostRecords.h"
#include "core/teenpatti/T_Player.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"

class ChipAmountLayer;
class CustomButton;
class CustomCardSprite;
namespace eng {
class Label;
class Menu;
class MenuItemImage;
class NineSlice;
class Sprite;
}  // namespace eng

class Player : public T_Player {
public:
    /// The sit-down record's keys: "userMoney", "userPublicToken", "userPic", "userDisplayName" and
    /// optionally "is_bookmark", "is_friend", "bookmarkedList", "friendsList"; a missing key reads "NOT_FOUND".
    static Player* create(int chairId, const HostEventRecord& sitDownRecord);
    ~Player() override;
    /// Builds the seat: frame, avatar, labels, ring, decoration layer and dim layer, laid out for position 0.
    virtual bool init(int chairId, const HostEventRecord& sitDownRecord);

    // ---- the seat (layout, avatar, labels, dimmed looks) ----
    /// Lays out what depends on the screen position: gift icon, mark, bet pile and hole cards.
    void drawPositionRelatedItems(int positionIndex);
    [[nodiscard]] std::string getPlayerProfileImageName() const;
    /// The full "userDisplayName", not the shortened displayName.
    [[nodiscard]] std::string getPlayerName() const;
    [[nodiscard]] std::string getPlayerPublicTokenId() const;
    /// The chips this seat has on the table (tableBalance).
    [[nodiscard]] std::int64_t tableChips() const { return tableBalance; }
    /// Sets tableBalance; the balance label counts toward it frame by frame.
    void updatePlayerTableBalance(std::int64_t chips);
    /// One frame of the balance counter.
    void updateScore(float dt);
    /// A change of the stack by difference chips: a green "+N" or red "-N" badge rises from the seat's foot to its
    /// top and fades in five seconds. Nothing for no change.
    void showStackChange(std::int64_t difference);
    /// A non-empty text shows in yellow on the name line; an empty one puts the display name back in white.
    void updateTurnTextLabel(const std::string& text);
    /// Dims the seat; the cards it holds are darkened, or with animate the first one is thrown to the table.
    void showDisablePlayer(bool animate);
    /// "Fold.mp3", the status "Fold" and the dimmed look.
    void setPlayerFold(bool animate);
    /// The status "Sat Out" and the dimmed look; the argument is not used.
    void callBackPlayerSitOut(bool unused);
    [[nodiscard]] bool getPlayerSatOutStatus() const { return isSatOut; }
    void resumeSitOut();
    /// Does nothing.
    void sitOutPlayer(const std::string&) {}
    void updateTableChatStatus(bool blocked) { isChatBlocked = blocked; }
    [[nodiscard]] bool getPlayerChatStatus() const { return isChatBlocked; }
    /// Own seat: asks for the live balance and the buy-in; another seat: opens its profile.
    void clickOnPic(eng::Node* sender);
    /// "friendIcon.png" or "bookMarkIcon.png" for another seat the own user knows; friend wins.
    void showBookMarkedPlayer();
    /// Where the face-down card of a seat at positionIndex stands, as fractions of the seat's size.
    static eng::Vec2 backCardFactors(int positionIndex);
    /// Moves another seat's face-down cards up or down, the shorter way, off the seat's gift button where the two
    /// meet: Teen Patti's stack of three is large enough to reach it.
    void keepBackCardsOffGiftButton();
    /// How far up (or down, below 0) face-down cards with this box in the seat's own points move to keep off the gift
    /// button, which the seat's back cards do: 0 for the own seat's or cards clear of it.
    [[nodiscard]] float giftButtonClearance(const eng::Rect& cards) const;

    // ---- decorations: chat bubble, gift, emoji, won amount, leave animation ----
    /// A 5 s bubble by the seat, on the table picture; nothing while the chat is blocked.
    void showChatMessage(const std::string& message);
    void removeChatMessage();
    /// Stores the seat's gift; the own seat also keeps it 600 s under "po_player_gift_icon".
    void setGiftImageName(const std::string& image, const std::string& categoryId, const std::string& itemId,
                          int flipped);
    /// Shows the stored gift on the gift icon; a picture outside the gift catalogue is not shown.
    void updateGiftImage();
    /// The own seat takes the gift it received within the last 600 s.
    void showGiftIcon();
    /// The gift icon shows while the setting "po_displaygifts" is on.
    void isShowGiftIcon();
    void hideGiftIcon();
    /// Opens the gift shop for this seat.
    void clickOnGiftIcon(eng::Node* sender);
    /// Plays an emoji skeleton over the avatar; only the folders "girl" and "boy" are read, an unknown
    /// name plays "bye_bye", any other folder shows nothing.
    void playEmojiAnimation(const std::string& name, const std::string& folder);
    /// The folder ("girl" or "boy") and the downloaded list's spelling of the emoji a peer named, which
    /// become its file names; "bye_bye" for a name not on the list; false for any other folder.
    static bool emojiSkeletonName(const std::string& name, const std::string& folder, std::string& set,
                                  std::string& emoji);
    /// A won-amount pile beside the seat for the given seconds, where the bet pile stands: a stake shown on the
    /// bet pile meanwhile takes the place back (showStakePile).
    void showWinningAmountLayer(const std::string& text, float seconds);
    /// Shows the bet pile, and ends a won amount still shown in its place.
    void showStakePile();
    /// The seat's cards go and the seat squeezes to zero width; with removeSeat it then leaves its parent.
    void playSatOutFoldAnimation(bool removeSeat, bool animateCards);

    // ---- the turn ring: how much of the turn has passed, green through yellow to red ----
    /// Builds the hidden ring round the avatar, centred in the seat.
    void createTurnTimerRing();
    /// Starts the ring for a turn record ("isRemoteUser", optional "timerVal": seconds already used);
    /// stops every other ring at the table.
    void startTurnAnimation(const HostEventRecord& record);
    /// Restarts the ring part-way, as after a table snapshot; snapshotTurn gives the restored turn's
    /// "callAmount" and "isShowCheckBtn", so that its time-out checks where a check is free.
    void updateTimer(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn = {});
    /// The whole seconds of the turn already used, from "timerVal", at most the turn's length; nothing when the
    /// value is absent or no count of seconds.
    static std::optional<float> turnSecondsUsed(const HostEventRecord& record);
    /// The turn record a part-way restart runs with.
    static HostEventRecord restoredTurnRecord(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn);
    /// Stops and hides the ring; a stopped own ring never times out.
    void stopTurnAnimation();
    /// Stops the ring of every seat at the table.
    void hidePlayersTimer();
    void updateProgress(float dt);
    void updateTimerColor(float percent);
    void playVibrate(float dt);
    void unscheduleVibrate();
    /// The own turn is over: no vibration is left waiting for its last seconds.
    void cancelVibration();
    /// The own turn's vibration still waits for the last seconds of the ring.
    [[nodiscard]] bool isVibrationDue() const { return isVibrationPending; }

    // ---- the turn ----
    /// The server names this seat: sets Common::turnAmount from "callAmount", starts the ring, and for the
    /// own seat ("isRemoteUser" not "true") slides an overlay away, shows the cards and the turn buttons.
    void myTurnStart(HostEventRecord record);
    /// The first turn of a hand: a seated own user gets the pre-action check boxes.
    void gameStart(HostEventRecord record);
    /// The own user acted ("turnAction"): sends "turnComplete" with funcName, turnAction and turnAmount,
    /// and shows the action at the seat.
    void myTurnComplete(HostEventRecord record);
    /// Shows another seat's finished turn from the next turn-change record; the own seat keeps only the round bet.
    void completeRemoteUserTurn(HostEventRecord record);
    /// The own ring ran full: checks when the turn allowed it, else folds; the second in a row stands up.
    void playerTurnTimerCompleted(HostEventRecord record);
    /// RAISE, CALL and ALLIN fly a chip into the pile showing roundTotal and set the balance to newBalance;
    /// FOLD and CHECK keep a shown pile; anything else hides it. amount is not used.
    void showCallAmountWithAnimation(int code, std::int64_t amount, std::int64_t roundTotal, std::int64_t newBalance);
    /// Sets the round bet without a flying chip; the pile shows while it is not 0. The flag is not read.
    void updatePlayerTableRoundAmount(bool unused, std::int64_t amount);
    /// Does nothing: the end of a seat's glide to its new place.
    void completedMOVE() {}

    // ---- hole cards, new hand, leaving ----
    /// The own seat shows its holeCardsText face up; another seat one face-down card.
    void showDistributeCards(HostEventRecord record);
    /// Back to idle with a zero round bet; the cards hide at "FIRST_MOVE" and go at any other reset.
    void resetPlayerToStartNewGame(HostEventRecord record);
    /// The own player leaves ("leaveRoom") or stands up ("standUp"), freeing the own seat at once.
    void removePlayer(const std::string& funcName);
    /// The round bet goes into the pot at once.
    void collectAmountOnTable();
    /// Removes both hole cards and clears both fields.
    void removeHoleCards();
    /// The first hole card, or the face-down stack of another seat; null while the seat holds none.
    [[nodiscard]] CustomCardSprite* firstCard() const;
    /// The own second hole card, a child of the first; null while there is none.
    [[nodiscard]] CustomCardSprite* secondCard() const;
    /// Teen Patti: the SEEN badge of a seat whose player looked at the cards, and its label; null without one.
    [[nodiscard]] eng::Node* seenBadge() const { return seenCardsLayer.get(); }
    [[nodiscard]] eng::Label* seenBadgeLabel() const;

    // ---- what the seat is and holds ----
    /// The seat's chair number at the server, 1 to 9.
    [[nodiscard]] int serverChair() const { return chairId; }
    /// The dim layer over a seat out of the hand.
    [[nodiscard]] eng::ColorLayer* dimLayer() const { return darkOverlay.get(); }
    /// The player's public token, from the sit-down record.
    [[nodiscard]] const std::string& publicId() const { return publicToken; }
    /// The display name as the seat shows it, shortened.
    [[nodiscard]] const std::string& shortName() const { return displayName; }
    /// The table balance below the avatar.
    [[nodiscard]] eng::Label* balanceLine() const;
    /// Teen Patti: the player has not looked at the cards yet.
    [[nodiscard]] bool isBlind() const { return isBlindPlay; }
    /// The gift picture the seat shows.
    [[nodiscard]] const std::string& giftPicture() const { return giftImageName; }
    /// What the balance label shows now; counts toward the table balance.
    [[nodiscard]] std::int64_t shownChips() const { return shownBalance; }
    /// The turn ring round the avatar.
    [[nodiscard]] eng::ProgressTimer* turnRing() const { return turnTimerRing.get(); }
    /// The name or status line above the avatar.
    [[nodiscard]] eng::Label* nameLine() const;
    /// The avatar, node name "PLAYER_SPRITE".
    [[nodiscard]] CustomButton* avatarButton() const;
    /// The gift icon beside the seat.
    [[nodiscard]] eng::MenuItemImage* giftButton() const;
    /// Where an emoji plays over the avatar.
    [[nodiscard]] eng::ColorLayer* emojiStage() const { return emojiLayer.get(); }
    /// The friend or bookmark mark.
    [[nodiscard]] eng::Sprite* knownMark() const;
    /// The chat bubble, a child of the table picture; null while none shows.
    [[nodiscard]] eng::NineSlice* chatBubbleBox() const;
    /// The round's bet pile beside the seat.
    [[nodiscard]] ChipAmountLayer* betPile() const;
    /// The own user's seat at this table.
    [[nodiscard]] bool isOwnSeat() const { return isSelfPlayer; }
    /// The own user sat down here.
    void markOwnSeat() { isSelfPlayer = true; }
    /// The own user sat down at another chair since: this seat is drawn as another player's, without the own cards.
    void unmarkOwnSeat();
    /// Chips put in during the current betting round.
    [[nodiscard]] std::int64_t roundBet() const { return roundBetAmount; }
    /// Sets the round bet without a flying chip or a change to the pile: a blind or boot taken, a bet collected.
    void setRoundBet(std::int64_t amount) { roundBetAmount = amount; }
    /// Whether the own seat holds cards in the hand under way: set by the deal or a restored table.
    void setDealtIn(bool dealtIn) { isDealtIn = dealtIn; }
    /// The own hand's card codes, a comma list; empty while none came.
    [[nodiscard]] const std::string& holeCards() const { return holeCardsText; }
    /// The own hand's card codes came.
    void holdCards(const std::string& cards) { holeCardsText = cards; }
    /// Where the seat belongs on the table picture once the seats have turned; (0, 0) until set.
    [[nodiscard]] eng::Vec2 home() const { return homePosition; }
    void setHome(eng::Vec2 place) { homePosition = place; }

    // ---- fields ----
    /// The action sent when the own turn ran out: 303 CHECK or 301 FOLD; 0 otherwise, and again from the next hand.
    [[nodiscard]] int timedOutAction() const { return autoTurnActionCode; }
    /// Where the seat is laid out: its screen position minus 1, 0 to 8; 0 is the bottom centre.
    [[nodiscard]] int screenPlace() const { return positionIndex; }
    /// The tag of the shown-down cards the game-over handler puts on a seat.
    static constexpr int kShownCardsTag = 8546;
    static constexpr int kSecondCardTag = 45;
    /// A remote seat's face-down card stands about half as high as the seat.
    static constexpr float kBackCardScale = 0.64f;
    /// The own hole cards, beside the avatar.
    static constexpr float kOwnCardScale = 0.8f;
    static constexpr const char* kEmojiLayerName = "EMOJI-LAYER";
    static constexpr const char* kAvatarName = "PLAYER_SPRITE";

private:
    // The Teen Patti side of the seat works on the same state.
    friend class T_Player;

    int autoTurnActionCode = 0;
    /// Screen position minus 1, kept within the nine places by drawPositionRelatedItems.
    int positionIndex = 0;
    bool isVibrationPending = false;
    /// Chips put in during the current betting round.
    std::int64_t roundBetAmount = 0;
    bool isSelfPlayer = false;
    /// The own seat holds cards in the hand under way: set by the deal or a restored table, cleared when the
    /// hand ends. A seat taken mid-hand, or left out of the deal, waits for the next one.
    bool isDealtIn = false;
    /// Where the seat belongs on the table picture once the seats have turned; (0, 0) until set.
    eng::Vec2 homePosition{0, 0};
    /// The own hand's card codes, a comma list.
    std::string holeCardsText;
    /// The category of the gift shown; also the gift icon's node name.
    std::string giftCategoryId = "0";
    std::string giftItemId = "0";
    /// 1: the gift picture is mirrored at positions 0 and 5 to 8.
    int isGiftFlipped = 0;
    bool isChatBlocked = false;
    bool isSatOut = false;
    eng::Handle<eng::Menu> giftMenu;
    HostEventRecord playerData;
    /// Over the seat at z 5: gift menu, mark, bet pile, won amount.
    eng::Handle<eng::ColorLayer> decorationLayer;
    eng::Handle<CustomCardSprite> firstHoleCard;
    /// A child of firstHoleCard.
    eng::Handle<CustomCardSprite> secondHoleCard;
    eng::Handle<eng::Node> seenCardsLayer;
    eng::Handle<eng::Label> seenLabel;
    std::int64_t tableBalance = 0;
    /// Chair number at the server, 1 to 9.
    int chairId = 0;
    eng::Handle<eng::ColorLayer> darkOverlay;
    std::string publicToken;
    std::string displayName;
    eng::Handle<eng::Label> balanceLabel;
    /// Teen Patti: cards not seen yet.
    bool isBlindPlay = true;
    std::string giftImageName = "gift-icon.png";
    /// What the balance label shows now; counts toward tableBalance.
    std::int64_t shownBalance = 0;
    eng::Handle<eng::ProgressTimer> turnTimerRing;
    eng::Handle<eng::Label> nameLabel;
    /// The avatar, node name "PLAYER_SPRITE".
    eng::Handle<CustomButton> profileButton;
    eng::Handle<eng::MenuItemImage> giftIcon;
    eng::Handle<eng::ColorLayer> emojiLayer;
    eng::Handle<eng::Sprite> relationMark;
    /// A child of the table picture, not of the seat.
    eng::Handle<eng::NineSlice> chatBubble;
    eng::Handle<ChipAmountLayer> betChipPile;
    eng::Handle<ChipAmountLayer> wonAmountPile;
};
