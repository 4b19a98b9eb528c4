#pragma once
// The free-chips page of the news panel: a Get Chips button that opens the free-chips popup, and the video
// ladder behind it. Node "FREE_CHIPS_PANEL".

#include <memory>

#include "core/economy/FreeChipsLadder.h"
#include "engine/render/ColorLayer.h"

class FreeChipsPanel : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "FREE_CHIPS_PANEL";
    /// The page at the given size; the news panel adds it to its content node.
    static FreeChipsPanel* create(eng::Size size);

    /// A video watched to its end, handed on by the messages screen.
    void callBackForRewardCompleted();
    void clickOnGetChips(eng::Node* sender);
    [[nodiscard]] FreeChipsLadder* ladder() const { return storedLadder.get(); }

private:
    void createComponents(eng::Size size);

    std::unique_ptr<FreeChipsLadder> storedLadder;
};
