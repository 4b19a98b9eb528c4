#include "core/social/FriendsRequestLayer.h"

void FriendsRequestLayer::showPlayerNotAvailPopUp() {
    // TODO: redraw and say the friend is not playing
}
