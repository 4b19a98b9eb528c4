#pragma once
// The confirmation before a block: who is about to be blocked and what a block does, with Block and
// Cancel. It lives in the profile's More menu, whose user it blocks.

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

struct ApiEnvelope;

class BlockUser : public eng::ColorLayer {
public:
    static BlockUser* createScene(const eng::Json& record);

    void removeLayer(eng::Node* sender);

private:
    void createComponent();
    /// The block button's tap: sends the block.
    void btnBlockClicked();
    void callToUnblockUser();
    void onUnblockRequestCompleted(const ApiEnvelope& reply);

    eng::Json record;
    eng::Handle<eng::Node> blocker;
};
