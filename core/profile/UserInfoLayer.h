#pragma once
// The information page of another user's profile; node "USER_INFO_LAYER". Its gift button opens the gift
// store on the category of the gift it shows.

#include "engine/scene/Node.h"

class UserInfoLayer : public eng::Node {
public:
    /// The gift button's tap: the store over everything, not for a seat, on the category that the button's
    /// name holds ("0" while it shows no gift).
    void openGiftLayer(eng::Node* button);
    // TODO: the page's own rows and its gift button ("0", hidden and disabled until updateGiftIcon names it)
};
