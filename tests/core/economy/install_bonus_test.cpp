// The welcome popup says what it holds before the claim, and lets the coin and the count take over after it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/economy/InstallBonusLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

/// The texts a player can read on the popup's canvas now.
std::vector<std::string> shownTexts(eng::Node* node) {
    std::vector<std::string> texts;
    if (!node->isVisible() || node->displayedOpacity() == 0) return texts;
    if (auto* label = dynamic_cast<eng::Label*>(node); label && !label->text().empty()) texts.push_back(label->text());
    for (const auto& child : node->children())
        for (std::string& text : shownTexts(child.get())) texts.push_back(std::move(text));
    return texts;
}

TEST(InstallBonus, BeforeTheClaimThePanelReadsOnlyItsTitleAndItsButton) {
    Stage stage;
    auto* popup = InstallBonusLayer::create();
    ASSERT_TRUE(popup);
    stage.scene()->addChild(popup);
    stage.wait(2.5f);
    auto* claim = dynamic_cast<eng::Button*>(findNamed(popup, "claimButton"));
    ASSERT_TRUE(claim && claim->isVisible());
    std::vector<std::string> texts = shownTexts(popup);
    std::vector<std::string> ownButton = shownTexts(claim);
    std::erase_if(texts, [&](const std::string& t) { return std::ranges::count(ownButton, t) > 0; });
    EXPECT_EQ(texts, std::vector<std::string>{"WELCOME BONUS"});
}

}  // namespace
