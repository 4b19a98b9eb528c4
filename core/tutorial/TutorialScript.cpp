// The lesson itself: the text of every step, Next and Back, and what the table does at each step. The
// steps are one table of data; runStep reads a row and does what it says.
#include <array>
#include <initializer_list>

#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/Chair.h"
#include "core/table/Player.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

namespace {

// Entry 0 belongs to step 1. The length is fixed by kLastStep: an extra text fails to compile,
// while a missing one leaves a null pointer at the end that lessonText would turn into a string.
// Steps 40 to 42 share one text, so the message reads the same while those steps run on by
// themselves. Inserting a step shifts the numbers used in the steps table, turnButtonsOf, the Back
// ranges and the move, blind and finger tables.
const std::array<const char*, TutorialScene::kLastStep> kLessonTexts{
    "Hi, my name is Kim. I’m here to explain the basic rules of Texas Hold’em Poker.",
    "Between 2 and 9 players participate in the game. The goal of each player is to make a winning hand out of "
    "five cards. The player with highest-ranking hand wins.",
    "On the left, you see nine possible hands arranged by rank from lowest to highest.",
    "If neither you nor any other player can make a pair or better, the player with the highest-raking card wins.",
    "Two cards of the same rank make a pair. This is stronger than a high card hand.",
    "The next highest hand is a two pair.",
    "Three cards of the same rank make the next highest combination: three of a kind.",
    "After this comes the straight -- five cards of sequential rank regardless of their suit.",
    "Then there is a flush -- any five cards of a single suit.",
    "If you have both a three of a kind and a pair, this makes the next highest hand -- a full house.",
    "When you have four cards of the same rank, this is called a four of a kind. This is a good hand, one of the "
    "highest in rank.",
    "And finally, the highest combination is a straight flush -- five cards of sequential rank in the same suit.",
    "Now let's start playing.",
    "Your seat is at the bottom of the screen and you have $200. Playing poker by yourself isn’t much fun. "
    "Let’s find you two opponents.",
    "Your opponents Jack and Daniel are shown at the top of the screen.",
    "Now the cards are dealt, two to each player, facedown (Pre Flop). The only cards you can see are your own. "
    "Your two cards are known as your Hole Cards.",
    "First, the two players sitting to the left of the dealer place forced bets -- the small and big blinds.",
    "We got some good cards (a king and jack of the same suit). We can place a bet.",
    "For example, let's call the previous player's bet (Call).",
    "Each player has three options: Call, Fold, or Raise. Your opponents decided to call your bet in response.",
    "After the first betting round, three community cards known as the Flop are dealt face up in the center of "
    "the table.",
    "We have a pair of jacks and a chance to make a flush, which is a good hand. We'd better stay in the game.",
    "Let's take a look at the next card. Tap \"Check\".",
    "The two other players also check.",
    "After the highest bet has been called, a fourth community card, known as the Turn, is dealt face up in the "
    "center of the table.",
    "Jack raises the bet (Raise) while Daniel folds (Fold).",
    "Jack might be holding a pair of queens, which could be a better hand than ours.",
    "Jack made a small bet. You have two options: Call or Fold. If you call Jack’s Bet then fifth community "
    "card known as River will be dealt face up on the table.",
    "To do this, tap \"Call\".",
    "We've managed to make a flush, which is a strong hand, so we can raise the bet.",
    "To do this, tap and hold \"Raise\", then push the slider with your finger to the desired bet.",
    "Jack has two options: Call (match our bet) or Fold. Jack called our bet (Call).",
    "Now all the cards are revealed and... you win! Congratulations!",
    "Let's play one more time.",
    "A new round of the game has begun.",
    "Daniel raised the bet (Raise).",
    "Our turn. You can raise the bet, call it or you can fold.",
    "Our cards aren't bad Lets call the bet (Call).",
    "New Community cards have been dealt. Daniel has raised once again.",
    "This time we have a weak hand, It would be wiser to fold (Fold).",
    "This time we have a weak hand, It would be wiser to fold (Fold).",
    "This time we have a weak hand, It would be wiser to fold (Fold).",
    "Daniel raised the bet once again after our fold and all 5 community cards have been revealed.",
    "It's a good thing that we folded.",
    "We had a good hand, but we still would have lost. Daniel turned out to have a better hand than ours.",
    "Well, that's pretty much everything you need to know about the basics.",
    "Now you can jump in and start playing on your own. Good luck!",
};

/// One thing a step does. Arguments: a seat, a step of the table's own tables, a number of seconds, or a
/// list of card codes with the board slot it starts at.
enum class Do {
    // A sequence that begins with NextOff has to end in NextOn or Advance, otherwise the lesson
    // stands still with Next disabled.
    NextOff,
    NextOn,
    BackOff,
    BackOn,
    // Becomes a delay only inside a sequence; among the atOnce entries it has no effect.
    Wait,
    // The argument is a seat index: 0 is the learner, 1 Jack and 2 Daniel, the order in which
    // steps 14 and 15 add them.
    Timer,
    Stop,
    // Blind and Act carry only the seat; the amount is looked up by seat and step together, so
    // moving either to another step needs a matching row in kBlinds or kMoves.
    Blind,
    Act,
    // The argument is a key into the rows of turnButtonsOf, equal to the number of the step that
    // shows them.
    Buttons,
    ButtonsOff,
    Tap,
    Board,
    // Has to be the last entry of a sequence: it starts the next step on the spot, so whatever
    // followed it would run after that step had already begun.
    Advance,
    HideMsg,
    ShowMsg,
    Deal,
    Highlight,
    Gray,
    Showdown,
    Strength,
    RankRow,
    Panel,
    // Takes a chair number (1, 5 or 6), unlike Timer, Blind and Act, which take a seat index.
    Seat,
    OwnBorders,
    Reset,
    PlayButton
};

// The strings are not owned, and an Op is copied into callbacks that run later, so they must be
// literals or live as long as the lesson does.
struct Op {
    Do what;
    // A float, so that one field holds both seconds such as 0.2 and whole numbers; perform casts
    // it back to int, which is exact for the small values used here.
    float arg = 0;
    const char* cards = "";
    const char* pos = "";
};

// atOnce is finished before showAction returns, while sequence plays out over time on the scene.
// Both are empty where only the text changes, as in step 18.
struct Step {
    std::vector<Op> atOnce;
    std::vector<Op> sequence;
};

Op wait(float seconds) {
    return {Do::Wait, seconds};
}
Op timer(int seat) {
    return {Do::Timer, static_cast<float>(seat)};
}
Op stop(int seat) {
    return {Do::Stop, static_cast<float>(seat)};
}
Op blind(int seat) {
    return {Do::Blind, static_cast<float>(seat)};
}
Op act(int seat) {
    return {Do::Act, static_cast<float>(seat)};
}
Op buttons(int k) {
    return {Do::Buttons, static_cast<float>(k)};
}
// The codes are separated by commas and dealt from left to right. The pos "1" starts at the first
// flop slot, "2" is the turn and "3" the river.
Op board(const char* cards, const char* pos) {
    return {Do::Board, 0, cards, pos};
}
// Ranks run from 1 for the high card to 9 for the straight flush. 0 stands for no row, as in step
// 13.
Op rankRow(int rank) {
    return {Do::RankRow, static_cast<float>(rank)};
}
// Same numbering as rankRow: 2 names the pair in step 22 and 6 the flush in step 30.
Op strength(int rank) {
    return {Do::Strength, static_cast<float>(rank)};
}
Op seatAt(int chair) {
    return {Do::Seat, static_cast<float>(chair)};
}
Op highlight(const char* cards) {
    return {Do::Highlight, 0, cards};
}
Op gray(const char* cards) {
    return {Do::Gray, 0, cards};
}
const Op kNextOff{Do::NextOff}, kNextOn{Do::NextOn}, kTap{Do::Tap}, kOff{Do::ButtonsOff}, kAdvance{Do::Advance};

/// Step n's row is kSteps[n - 1].
const std::vector<Step>& steps() {
    // The table needs kLastStep rows, because showAction checks the step against kLastStep and
    // then indexes without looking at the size. Waits add up to the time Next is disabled: 2 + 1 +
    // 1 + 2 = 6 seconds in step 17. Steps 40, 41 and 42 end in kAdvance, so one press of Next at
    // 39 plays all three and comes to rest at 43, whose sequence enables Next again.
    static const std::vector<Step> table{
        {{{Do::BackOff}}, {}},
        {{{Do::BackOn}}, {}},
        {{{Do::Panel}}, {}},
        {{rankRow(1)}, {}},
        {{rankRow(2)}, {}},
        {{rankRow(3)}, {}},
        {{rankRow(4)}, {}},
        {{rankRow(5)}, {}},
        {{rankRow(6)}, {}},
        {{rankRow(7)}, {}},
        {{rankRow(8)}, {}},
        {{rankRow(9)}, {}},
        {{rankRow(0)}, {}},
        {{seatAt(1)}, {}},
        {{seatAt(5), seatAt(6)}, {}},
        {{{Do::Deal}}, {}},
        {{},
         {kNextOff, wait(2), timer(1), wait(1), blind(1), stop(1), timer(2), wait(1), blind(2), stop(2), buttons(17),
          wait(2), timer(0), kNextOn}},
        {},
        {{}, {kNextOff, kTap, wait(4), act(0), kOff, timer(1), kNextOn}},
        {{}, {kNextOff, act(1), timer(2), wait(1), act(2), kNextOn}},
        {{board("d_11,c_9,c_2", "1")}, {kNextOff, wait(1), buttons(21), timer(0), kNextOn}},
        {{rankRow(2), {Do::OwnBorders, 1}, highlight("d_11"), strength(2)}, {}},
        {{}, {kNextOff, kTap, wait(4), act(0), kOff, timer(1), kNextOn}},
        {{}, {kNextOff, act(1), timer(2), wait(1), act(2), kNextOn}},
        {{board("s_12", "2")}, {kNextOff, wait(1), timer(1), kNextOn}},
        {{}, {kNextOff, act(1), timer(2), wait(1), act(2), buttons(26), timer(0), kNextOn}},
        {},
        {},
        {{}, {kNextOff, kTap, wait(4), act(0), kOff, kNextOn}},
        {{board("c_5", "3"), rankRow(6), {Do::OwnBorders, 2}, highlight("c_9,c_2,c_5"), strength(6)},
         {kNextOff, wait(0.2f), buttons(30), timer(0), kNextOn}},
        {{}, {kNextOff, {Do::HideMsg}, kTap, wait(9.5f), {Do::ShowMsg}, act(0), kOff, kNextOn}},
        {{}, {kNextOff, wait(0), timer(1), wait(1), act(1), kNextOn}},
        {{gray("d_11,s_12"), {Do::Showdown}}, {}},
        {{{Do::Reset}}, {}},
        {{},
         {kNextOff,
          {Do::Deal},
          wait(1),
          timer(2),
          wait(1),
          blind(2),
          stop(2),
          timer(0),
          wait(1),
          blind(0),
          stop(0),
          kAdvance}},
        {{}, {kNextOff, wait(0.1f), timer(2), wait(1), act(2), wait(0.1f), timer(0), buttons(36), kNextOn}},
        {},
        {{},
         {kNextOff, kTap, wait(4), act(0), kOff, wait(0.1f), timer(1), wait(1), act(1), board("s_10,h_11,c_3", "1"),
          wait(1), kAdvance}},
        {{}, {kNextOff, timer(2), wait(1), act(2), wait(0.1f), timer(0), buttons(39), kNextOn}},
        {{},
         {kNextOff, kTap, wait(4), act(0), kOff, wait(0.1f), timer(1), wait(1), act(1), board("c_14", "2"), wait(0.5f),
          kAdvance}},
        {{},
         {kNextOff, timer(2), wait(1), act(2), timer(1), wait(1), act(1), wait(0.5f), board("h_9", "3"), wait(0.5f),
          kAdvance}},
        {{}, {kNextOff, timer(2), wait(1), act(2), timer(1), wait(1), act(1), wait(1), kAdvance}},
        {{},
         {kNextOff, highlight("s_10,h_11,h_9"), gray("c_3,c_14"), {Do::Showdown}, strength(5), wait(0.5f), kNextOn}},
        {},
        {},
        {{{Do::Reset}}, {}},
        {{{Do::PlayButton}}, {}},
    };
    return table;
}

/// The turn-button cells a step offers; "flase" is read as anything but "true".
HostEventRecord turnButtonsOf(int k) {
    struct Row {
        int step;
        const char *fold, *raise, *check, *call, *allIn, *amount;
    };
    // Only steps that offer the learner a turn have a row. In 17, 26, 36 and 39 there is a bet to
    // call, so amount is what the Call cell shows; in 21 and 30 the learner may check and amount
    // is 0.
    constexpr Row kRows[] = {
        {17, "true", "true", "false", "true", "false", "20"}, {21, "true", "true", "true", "false", "false", "0"},
        {26, "true", "true", "false", "true", "false", "40"}, {30, "true", "true", "true", "false", "false", "0"},
        {36, "true", "true", "flase", "true", "false", "20"}, {39, "true", "true", "flase", "true", "false", "40"},
    };
    // Stays in use when k matches no row, as with the -1 that showBottomButtons gets to end a
    // turn. With all flags false, showTurnButtons leaves the cells dimmed and without words.
    Row row{-1, "false", "false", "false", "false", "false", "0"};
    for (const Row& r : kRows)
        if (r.step == k) row = r;
    return {{"isShowFoldBtn", row.fold},   {"isShowRaiseBtn", row.raise}, {"isShowCheckBtn", row.check},
            {"isShowCallBtn", row.call},   {"isShowAllInBtn", row.allIn}, {"callAmount", row.amount},
            {"raiseSliderMinAmount", "0"}, {"raiseSliderMaxAmount", "0"}};
}

}  // namespace

std::string TutorialScene::lessonText(int step) {
    if (step < kFirstStep || step > kLastStep) return "no step";
    return kLessonTexts[static_cast<std::size_t>(step - 1)];
}

// Reached both from the button and from Do::Advance; the sender is not used. The counter moves
// first, so that showAction performs the step being entered and not the one being left.
void TutorialScene::clickOnNextBtn(eng::Node*) {
    ++stepCounter;
    showStepText();
    showAction(stepCounter);
}

// The played rounds cannot be undone move by move, so Back returns to just before a deal. Above 35
// it clears the table and lands on 34, so that Next deals the second hand again; from 16 to 35 it
// lands on 15, before the first deal. From 40, for example, it goes to 34, and from 20 to 15.
void TutorialScene::clickOnBackBtn(eng::Node*) {
    int n = stepCounter;
    if (n > 35) {
        stepCounter = 35;
        showBackAction(35);
        --stepCounter;
    } else if (n >= 16) {
        stepCounter = 16;
        showBackAction(16);
        --stepCounter;
    } else if (n == 14 || n == 15) {
        // These two steps only add seats, so undoing them means removing those seats; repeating
        // the action of the step before would leave them at the table.
        showBackAction(n);
        --stepCounter;
    } else {
        // The introductory steps have no sequence and can simply be performed again. Going from 4
        // to 3 reaches showLeftCardLayer with the panel already there, which only resets the
        // marked row.
        --stepCounter;
        showAction(stepCounter);
    }
    showStepText();
}

void TutorialScene::showBackAction(int step) {
    // Cuts off the step's running sequence. A pending Act or Advance would otherwise still fire on
    // the cleared table or move the lesson forward again.
    stopActions();
    // The sequence may have been cut between NextOff and NextOn, so Next is enabled here.
    setNextBtnEnable(true);
    if (step == 14) removeSeat(0, 0);
    if (step == 15) {
        // Both calls use seat index 1: erasing Jack moves Daniel from 2 down to 1. Chairs are
        // never erased, so their indexes stay 1 and 2.
        removeSeat(1, 1);
        removeSeat(1, 2);
    }
    if (step == 16 || step == 35) {
        resetTutorialGamePlay(step);
        showBottomButtons(-1);
    }
}

// Reverses addPlayer: the player leaves the scene and the list, and the empty chair that addPlayer
// hid shows again. An index out of range skips its own half only.
void TutorialScene::removeSeat(std::size_t seatIndex, std::size_t chairIndex) {
    if (seatIndex < playersArray.size()) {
        if (Player* player = playersArray[seatIndex].get()) player->removeFromParent();
        playersArray.erase(playersArray.begin() + static_cast<std::ptrdiff_t>(seatIndex));
    }
    if (chairIndex < chairsArray.size()) chairsArray[chairIndex]->setVisible(true);
}

void TutorialScene::showBottomButtons(int k) {
    // The row is built on first use and then kept; showTurnButtons replaces its children. Without
    // a bottom bar there is no row, and showTurnButtons returns at once.
    if (!storedBottomButtonRow && bottomBar) {
        eng::NineSlice* bar = bottomBar.get();
        auto* row = eng::ColorLayer::create({0, 0, 0, 255}, bar->contentSize());
        row->setPosition(bar->position() - eng::Vec2{bar->contentSize().width / 2, bar->contentSize().height / 2});
        storedBackground->addChild(row, 3);
        storedBottomButtonRow = row;
    }
    showTurnButtons(turnButtonsOf(k));
}

void TutorialScene::showAction(int step) {
    // Also keeps the index below in range when the counter has moved past either end.
    if (step < kFirstStep || step > kLastStep) return;
    const Step& row = steps()[static_cast<std::size_t>(step - 1)];
    // The step is captured by value, so delayed entries still look up their own step's moves after
    // stepCounter has changed.
    auto perform = [this, step](const Op& op) {
        int n = static_cast<int>(op.arg);
        switch (op.what) {
            case Do::NextOff:
                return setNextBtnEnable(false);
            case Do::NextOn:
                return setNextBtnEnable(true);
            case Do::BackOff:
                return setPrevBtnEnable(false);
            case Do::BackOn:
                return setPrevBtnEnable(true);
            case Do::Wait:
                return;
            case Do::Timer:
                return showPlayerTimerProgress(n);
            case Do::Stop:
                return stopPlayerTimer(n);
            case Do::Blind:
                return showPlayerBlindAmount(n, step);
            case Do::Act:
                return completePlayerTurn(n, step);
            case Do::Buttons:
                return showBottomButtons(n);
            case Do::ButtonsOff:
                return showBottomButtons(-1);
            case Do::Tap:
                return showTapAnimation(step);
            case Do::Board:
                return showTableCards({{"tableCards", op.cards}, {"tableCardPos", op.pos}});
            case Do::Advance:
                return clickOnNextBtn(storedNextButton.get());
            case Do::HideMsg:
                return hideTutorialMsg();
            case Do::ShowMsg:
                return showTutorialMsg();
            case Do::Deal:
                return showPlayersCards(step);
            case Do::Highlight:
                return highlightTableCards(op.cards);
            case Do::Gray:
                return grayTableCards(op.cards);
            case Do::Showdown:
                return playerGameOverCardAnimation(step);
            case Do::Strength:
                return showStrengthText(step, n);
            case Do::RankRow:
                return showLeftCardStrength(n);
            case Do::Panel:
                return showLeftCardLayer();
            case Do::Seat:
                return addPlayer(n);
            case Do::OwnBorders:
                // In step 22 only the club jack is bordered, since it pairs with the diamond jack
                // on the board; in step 30 both hole cards belong to the flush.
                if (Player* own = seat(0)) {
                    if (own->firstCard()) own->firstCard()->setBorder(true);
                    if (n > 1 && own->secondCard()) own->secondCard()->setBorder(true);
                }
                return;
            case Do::Reset:
                return resetTutorialGamePlay(step);
            case Do::PlayButton: {
                auto* play = CustomButton::create(
                    "tutorial-play-btn.png", "tutorial-play-btn.png", "tutorial-play-btn.png", "",
                    [this](eng::Node* sender) { clickOnPlayBtn(sender); }, "", false);
                if (play && storedMessageBox) {
                    play->setPosition(0.5f * storedMessageBox->contentSize().width,
                                      0.48f * storedMessageBox->contentSize().height);
                    storedMessageBox->addChild(play, 5);
                    storedPlayButton = play;
                }
                // This is the last step, so the lesson is left through the play button and both
                // arrows are disabled.
                setNextBtnEnable(false);
                return setPrevBtnEnable(false);
            }
        }
    };
    for (const Op& op : row.atOnce) perform(op);
    if (row.sequence.empty()) return;
    std::vector<eng::Action> actions;
    // Each callback keeps its own copy of perform and of the entry, because the loop variable is
    // gone when the sequence plays.
    for (const Op& op : row.sequence)
        actions.push_back(op.what == Do::Wait ? eng::delay(op.arg) : eng::call([perform, op] { perform(op); }));
    runStepSequence(std::move(actions));
}

void TutorialScene::runStepSequence(std::vector<eng::Action> actions) {
    // Runs on the scene itself, which is what lets stopActions in showBackAction end it.
    run(eng::sequence(std::move(actions)));
}
