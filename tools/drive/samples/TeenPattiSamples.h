#pragma once
// Sample scenes of the Teen Patti table, its action bar and hand panel, and the variant chooser, for the screen
// catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// Classic or Hukum, before the lobby.
eng::Scene* teenPattiChooserSample();
/// A hand under way: the own seen cards and hand name, SEEN and blind stacks, a packed seat, the side-show
/// banner with its spark and countdown, the pot.
eng::Scene* teenPattiTableSample();
/// The own turn while blind: Pack, See Cards, the red Blind stake with minus and plus.
eng::Scene* teenPattiBlindBarSample();
/// The own turn once seen with two players left: Pack, Show, the green Chaal stake doubled.
eng::Scene* teenPattiSeenBarSample();
/// A side show asked of the own seat: Accept and Decline.
eng::Scene* teenPattiSideShowBarSample();
/// The hand-rankings panel with the own Pair picked out.
eng::Scene* teenPattiHandPanelSample();
/// The showdown: both hands face up, the winner's glow, coins and won amount.
eng::Scene* teenPattiShowdownSample();

}  // namespace drive
