#pragma once
// Sample scenes of the Hold'em lesson and the game help popups, for the screen catalogue.

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace drive {

/// The lesson as it opens: step 1, the empty chairs, Kim's first words.
eng::Scene* tutorialSample();
/// The lesson at the river of the first hand: seats, cards, bets, the named flush, the rankings panel and
/// the turn buttons.
eng::Scene* tutorialRiverSample();
/// That river at the raise demonstration: the table's raise panel slid in at the right, between the bottom bar and
/// the Exit button.
eng::Scene* tutorialRaiseSample();
/// The lesson's end: step 47 with the Play button.
eng::Scene* tutorialEndSample();
/// The Teen Patti how-to-play pictures.
eng::Node* teenPattiHelpSample();
/// The poker rules, on a given tab (0 to 4).
eng::Node* pokerRulesSample(int tab);
/// The tutorial box with its long text.
eng::Node* tutorialBoxSample();

}  // namespace drive
