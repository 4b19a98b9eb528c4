// The welcome popup says what it holds before the claim, and lets the coin and the count take over after it.

#include <gtest/gtest.h>

#include "core/economy/InstallBonusLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

TEST(InstallBonus, ThePanelNamesTheWelcomeChipsUntilTheClaim) {
    Stage stage;
    auto* popup = InstallBonusLayer::create();
    ASSERT_TRUE(popup);
    stage.scene()->addChild(popup);
    eng::Node* hint = findNamed(popup, "txtClaimHint");
    ASSERT_TRUE(hint);
    stage.wait(1.0f);
    EXPECT_EQ(hint->displayedOpacity(), 0) << "hidden under the title picture";
    stage.wait(1.5f);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->displayedOpacity(), 255) << "shown with the claim button";

    auto* claim = dynamic_cast<eng::Button*>(findNamed(popup, "claimButton"));
    ASSERT_TRUE(claim);
    stage.tap(claim);
    stage.frames(2);
    EXPECT_FALSE(hint->isVisible()) << "the growing coin and the count take its place";
}

}  // namespace
