#pragma once
// The table scene shared by both games: its life, joining and leaving, and the buttons and overlays over the
// table. What the table holds lives in its parts, which it owns and hands out: the seats (seats()), the buy-in
// (buyIn()), the pot (pot()), the felt and the action bar (felt()), the cards and the own hand (board()) and the
// chat (chat()). Teen Patti work is handed to the T_GamePlay base whenever the game type is 2.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/HostRecords.h"
#include "core/table/Chair.h"
#include "core/table/Player.h"
#include "core/table/TableBoard.h"
#include "core/table/TableBuyIn.h"
#include "core/table/TableChat.h"
#include "core/table/TableFelt.h"
#include "core/table/TablePot.h"
#include "core/table/TableSeating.h"
#include "core/teenpatti/T_GamePlay.h"
#include "engine/base/Geometry.h"
#include "engine/input/Input.h"

namespace eng {
class Json;
class Label;
class Sprite;
}  // namespace eng
class ChipAmountLayer;
class CustomButton;
class GamePlayButtonsLayer;
class GamePlayChatLayer;

class GamePlay : public T_GamePlay {
public:
    static constexpr const char* kSceneName = "GAME_PLAY_SCENE";
    /// Poker hand types run from 1, High Card, to 9; 0 is none.
    static constexpr int kHandTypes = 9;
    static constexpr const char* kLoaderName = "LOADER_LAYER";
    static constexpr const char* kRaiseSliderName = "RAISE_SLIDER_LAYER";
    static constexpr const char* kChatLayerName = "GAMEPLAY_CHAT_LAYER";
    static constexpr const char* kVoiceLayerName = "VOICE_LAYER";
    static constexpr const char* kBuyInPopupName = "TRANSFER_CHIPS_LAYER";
    static constexpr const char* kHandRankingsName = "LEFT_CARD_LAYER";
    /// The one-time schedule of the join, the frame after the layout.
    static constexpr const char* kJoinScheduleKey = "joinRoom";
    static constexpr int kLoaderZ = 10000;
    static constexpr int kBuyInPopupTag = 1003;
    static constexpr int kNotAPlayerPopupTag = 123;
    /// Tags of the top and bottom buttons; menuItemClick dispatches on them.
    enum ButtonTag {
        kNewsTag = 100,
        kStoreTag = 101,
        kScreenshotTag = 102,
        kMenuTag = 103,
        kHandRankingsTag = 104,
        kChatTag = 105,
        kBlockChatTag = 106,
        kMicTag = 107,
        kEmojiTag = 109,
    };

    // ---- the scene's life: creation, set-up, layout, keys and touches ----
    /// A new table scene that joins the table the process-wide table values describe; null when it cannot be
    /// made. The caller replaces the running scene with it.
    static GamePlay* createScene();
    /// Listeners, name, analytics, set-up and layout, then the badge recount after 0.05 s.
    bool init();
    /// The set-up values of a table entry, every part's among them; the chat panel is kept.
    void initializeVariables();
    /// Felt, pot, chairs, buttons, action bar and banners; schedules the join.
    void setLayout();
    /// The back key opens the table menu (over the connection loader too), unless a blocker that takes every touch
    /// stands over the table; other keys are ignored.
    void onKeyReleased(eng::KeyEvent& event);
    /// The scene claims and swallows every touch that reaches it, and does nothing with it.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    /// A table that ends during a snapshot rebuild leaves no reconnect flag behind.
    void onExit() override;
    /// The running table scene, or null: the lookup of every late step, event and reply.
    static GamePlay* runningTable();

    // ---- the parts: each holds its own state, and the table hands it out ----
    /// Who sits where: the seats, the empty chairs and the own seat.
    [[nodiscard]] TableSeating& seats() const { return *seatsPart; }
    /// The own seat's buy-in and the screens of it left unanswered.
    [[nodiscard]] TableBuyIn& buyIn() const { return *buyInPart; }
    /// The pot, its frame and counter, and the bet chips' picture.
    [[nodiscard]] TablePot& pot() const { return *potPart; }
    /// The backdrop and the table picture, what lies on them, and the action bar.
    [[nodiscard]] TableFelt& felt() const { return *feltPart; }
    /// The dealt and community cards, and the own hand they make.
    [[nodiscard]] TableBoard& board() const { return *boardPart; }
    /// The chat panel, the bubbles at the seats and the voice chat.
    [[nodiscard]] TableChat& chat() const { return *chatPart; }
    /// Every seat, empty chair and community card leaves the table and its lists, and the won piles beside
    /// them go out of sight, before a snapshot builds the table anew.
    void clearSeatsChairsAndCards();

    // ---- joining, resynchronising and leaving ----
    /// Shows the connecting loader and asks the host for the table anew; the argument is not used.
    void callGetGameCurrentState(float seconds);
    /// Leaves the table ("leaveRoom") for the home screen.
    void openHomeScene();
    /// The close control of the extra-free-chips offer: leaves for the home screen.
    void clickOnCrossButton(eng::Node* sender);

    // ---- the buttons, menus, badges and loaders over the table ----
    /// The top and bottom buttons, by tag.
    void menuItemClick(eng::Node* sender);
    void openStoreLayer();
    /// Slides the table menu in from the right.
    void showRightMenuLayer();
    /// Slides the hand-rankings panel in from the left, the own hand's row preselected.
    void showLeftCardLayer();
    /// The gift shop for a seat; refused while only watching.
    void showGiftLayer(int receiverChairId, const std::string& firstCategoryId);
    /// The "Not a player" popup with one of the two refusals.
    static void showNotAPlayerPopup(const std::string& message);
    /// Starts both badge recounts; they end in updateUnreadChatCounter.
    void updateNotificationCounter();
    /// The news button's badge: pending requests plus unread chats, "99+" above 99, hidden at none.
    void updateUnreadChatCounter();
    /// The news button's badge of pending requests and unread chats.
    [[nodiscard]] eng::Sprite* newsBadge() const { return messageBadge.get(); }
    /// The button the emoji picker opens from and closes back to.
    [[nodiscard]] CustomButton* emojiPickerButton() const;
    /// The touch-swallowing "Connecting..." loader at z 10000, replacing an earlier one.
    void showGameConnectionLoader();
    void removeGameConnectionLoader();
    /// Slides the raise slider out to the right and removes it; nothing when none is open.
    void removeRaiseSliderLayer();
    /// Teen Patti side-show banner: type 1 request (stays), 2 accepted and 3 declined (fade out in 2 s).
    void showSideShowMessage(const std::string& text, int type);
    /// A new hand, or a new state of the table: the side-show banner goes.
    void removeSideShowMessage();
    /// Draws the screen into "screenshot_N.png" in the writable folder once this frame is over, then
    /// afterCaptured.
    void captureScreen();
    /// The end of a screen capture: the screenshot popup with the picture, nothing on failure.
    void afterCaptured(bool succeeded, const std::string& path);

    // ---- the overlay that makes way for the own turn ----
    /// The own turn starts: the first open overlay of the list slides out of view and takes no touches.
    void moveOutCurrentPopUpLayer();
    /// The own turn ends (or the seat is left): the overlay slid away comes back.
    void moveInCurrentPopUpLayer();
    /// Node name of the overlay slid away during the own turn; empty when none.
    [[nodiscard]] const std::string& slidOutOverlay() const { return slidOutLayerName; }

protected:
    /// The visible area and its edges, the side columns inset on wide views.
    struct ViewEdges {
        eng::Vec2 origin;
        eng::Size size;
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    static ViewEdges viewEdges();
    CustomButton* addTableButton(const char* picture, int tag, eng::Node* parent, int z);
    void layOutTopButtons(const ViewEdges& view);
    void layOutBottomButtons(const ViewEdges& view);
    void layOutChatButtons(const ViewEdges& view);
    /// The news button: the quick-menu column at the button, its badge hidden.
    void openQuickMenu(eng::Node* sender);
    /// The emoji picker for the own seat; "Not a player" while watching.
    void openEmojiPicker();
    /// The frame after the layout: "joinRoom", then the hidden chat panel. The argument is not used.
    void callJoinRoom(float seconds);
    /// Clears the two buy-in choices and sends "joinRoom".
    void callJoinRoomAndroidMethod();

private:
    // ---- the parts, then the scene's own nodes ----
    std::unique_ptr<TableSeating> seatsPart = std::make_unique<TableSeating>(*this);
    std::unique_ptr<TableBuyIn> buyInPart = std::make_unique<TableBuyIn>(*this);
    std::unique_ptr<TablePot> potPart = std::make_unique<TablePot>(*this);
    std::unique_ptr<TableFelt> feltPart = std::make_unique<TableFelt>(*this);
    std::unique_ptr<TableBoard> boardPart = std::make_unique<TableBoard>(*this);
    std::unique_ptr<TableChat> chatPart = std::make_unique<TableChat>(*this);

    eng::Handle<CustomButton> handRankingsButton;
    eng::Handle<CustomButton> newsButton;
    eng::Handle<CustomButton> storeButton;
    eng::Handle<eng::Sprite> messageBadge;
    eng::Handle<eng::Label> messageBadgeLabel;
    eng::Handle<CustomButton> emojiButton;
    /// Node name of the overlay slid away during the own turn; empty when none.
    std::string slidOutLayerName;
    eng::Handle<eng::Sprite> sideShowBanner;
};
