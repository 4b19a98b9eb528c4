#pragma once
// Free chips for a rewarded video; node "FREE_CHIPS_POPUP".

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class FreeChipsPopUp : public eng::Node {
public:
    /// The watch-and-earn label ("lblWatchAndEarn"); null until the layout is built.
    [[nodiscard]] eng::Label* watchAndEarnLabel() const { return label_.get(); }
    [[nodiscard]] eng::Node* watchButton() const { return watchButton_.get(); }
    /// The reward's name from its details reply; empty until then.
    std::string rewardName;
    /// Set when the popup is made, cleared by the first offer text.
    bool isFirstOffer = true;
    void callBackRewardCompleted();

protected:
    eng::Handle<eng::Label> label_;
    eng::Handle<eng::Node> watchButton_;
};
