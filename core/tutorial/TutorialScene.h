#pragma once
// The Texas Hold'em lesson: a table of its own with the own seat, Jack and Daniel, fixed money, fixed
// cards and fixed moves, and Kim's message box whose Back and Next walk through the 47 steps. Nothing is
// sent or stored; while it runs the seats behave as Hold'em seats whatever game the player has chosen.

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/HostRecords.h"
#include "core/table/Chair.h"
#include "core/table/LeftCardLayer.h"
#include "core/table/Player.h"
#include "engine/action/Action.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

class TutorialScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "TUTORIAL_SCENE";
    static constexpr int kFirstStep = 1;
    static constexpr int kLastStep = 47;

    /// Null when it cannot be built; the opener pushes it over the screen that Exit returns to.
    static TutorialScene* createScene();
    /// The running scene when it is the lesson, else null.
    static TutorialScene* running();
    ~TutorialScene() override;

    /// The lesson text of a step, "no step" outside 1 to 47.
    static std::string lessonText(int step);

    // ---- the script: Next, Back and the action of each step ----
    void clickOnNextBtn(eng::Node* sender);
    void clickOnBackBtn(eng::Node* sender);
    void showAction(int step);
    void showBackAction(int step);
    void showBottomButtons(int step);

    // ---- the fake table ----
    void addTableChairs();
    void addPlayer(int chairId);
    void showPlayerBlindAmount(int seatIndex, int step);
    void setBlindAndAnteAmount(const HostEventRecord& blinds);
    void showTurnButtons(const HostEventRecord& buttons);
    void showPlayersCards(int step);
    void callBackDistributeCards(const HostEventRecord& deal);
    void showTableCards(const HostEventRecord& cards);
    void showGameCardAnimation(CustomCardSprite* card);
    void showPlayerTimerProgress(int seatIndex);
    void stopPlayerTimer(int seatIndex);
    void completePlayerTurn(int seatIndex, int step);
    void showRaiseSlider();
    void moveRaiseSlider();
    void removeRaiseSlider();
    [[nodiscard]] eng::Vec2 getReasePos() const;
    void showStrengthText(int unused, int rank);
    void highlightTableCards(const std::string& codes);
    void grayTableCards(const std::string& codes);
    void showLeftCardLayer();
    void showLeftCardStrength(int rank);
    void playerGameOverCardAnimation(int step);
    void showTapAnimation(int step);
    void resetTutorialGamePlay(int step);

    // ---- message box, buttons, leaving ----
    void showTutorialMsg();
    void hideTutorialMsg();
    void setPrevBtnEnable(bool on);
    void setNextBtnEnable(bool on);
    void playNextBtnAnimation();
    void stopNextBtnAnimation();
    /// Back to the scene below; with none below, the home scene takes the lesson's place.
    void exitTutorialScene(eng::Node* sender);
    /// The home scene, as the only scene left.
    void clickOnPlayBtn(eng::Node* sender);

    [[nodiscard]] int step() const { return stepCounter; }
    [[nodiscard]] const std::vector<eng::Handle<Player>>& seats() const { return playersArray; }
    [[nodiscard]] const std::vector<eng::Ref<CustomCardSprite>>& boardCards() const { return tableCardsArray; }
    [[nodiscard]] Player* seat(int seatIndex) const;
    [[nodiscard]] eng::Sprite* messageBox() const { return storedMessageBox.get(); }
    [[nodiscard]] eng::Label* messageLabel() const { return storedMessageLabel.get(); }
    [[nodiscard]] CustomButton* backButton() const { return storedBackButton.get(); }
    [[nodiscard]] CustomButton* nextButton() const { return storedNextButton.get(); }
    /// The way out at the last step; null before it.
    [[nodiscard]] CustomButton* playButton() const { return storedPlayButton.get(); }
    [[nodiscard]] eng::Node* bottomButtonRow() const { return storedBottomButtonRow.get(); }
    [[nodiscard]] eng::Sprite* strengthBox() const { return storedStrengthBox.get(); }
    [[nodiscard]] eng::Label* strengthLabel() const { return storedStrengthLabel.get(); }
    [[nodiscard]] LeftCardLayer* rankingsPanel() const { return storedRankingsPanel.get(); }
    [[nodiscard]] eng::Sprite* background() const { return storedBackground.get(); }
    [[nodiscard]] eng::Node* table() const { return storedTable.get(); }
    [[nodiscard]] const std::vector<eng::Ref<Chair>>& chairs() const { return chairsArray; }

    /// Stepped by a seat's raise display as on the real table; the lesson never reads it.
    int raiseCount = 0;

protected:
    bool init();
    void onEnter() override;
    void onExit() override;

private:
    void initializeVariables();
    void setLayout();
    void addMessageBox(float rightEdge);
    void keepMessageBoxBesideSeats();
    [[nodiscard]] float danielSeatRight() const;
    void addBottomBar(float sideMargin);
    void addCornerButtons(float rightMargin);
    void addStrengthBox();
    /// The raise panel's scale in the lesson: 1, or less where it would reach the Exit button or the dealer who
    /// stands on the bottom bar beneath it.
    [[nodiscard]] float raiseSliderScale(float panelHeight) const;
    void showStepText();
    /// Runs the timed part of a step on the scene itself, so that Back's stop cancels what is left of it.
    void runStepSequence(std::vector<eng::Action> steps);
    /// Removes the seat at seatIndex from the table and the list and shows its empty chair again.
    void removeSeat(std::size_t seatIndex, std::size_t chairIndex);
    /// Stops and removes whatever is still flying or waiting to turn on the table.
    void clearFlyingCards();
    void returnHome();

    int stepCounter = kFirstStep;
    int chairCount = 9;
    int chosenGameType = 0;
    eng::Handle<CustomButton> storedBackButton;
    eng::Handle<CustomButton> storedNextButton;
    eng::Handle<eng::Label> storedMessageLabel;
    eng::Handle<LeftCardLayer> storedRankingsPanel;
    std::vector<eng::Ref<Chair>> chairsArray;
    std::vector<eng::Handle<Player>> playersArray;
    eng::Handle<eng::Node> storedBottomButtonRow;
    std::vector<eng::Ref<CustomCardSprite>> tableCardsArray;
    /// Cards in the air or waiting for their flip: the reset takes them off the table.
    std::vector<eng::Handle<eng::Node>> flyingCards;
    eng::Handle<eng::Sprite> storedStrengthBox;
    eng::Handle<eng::Label> storedStrengthLabel;
    eng::Handle<eng::Sprite> storedBackground;
    eng::Handle<eng::Sprite> storedTable;
    eng::Handle<eng::Sprite> storedMessageBox;
    eng::Handle<eng::NineSlice> bottomBar;
    eng::Handle<eng::Sprite> storedDealer;
    eng::Handle<CustomButton> storedExitButton;
    eng::Handle<CustomButton> storedPlayButton;
};
