// The news panel's free-chips page hands over to the video popup and closes the messages screen.

#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/economy/FreeChipsPanel.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Tests the node itself before its children and goes depth first, so an outer panel is returned
// before one nested in it; null when the subtree holds none.
FreeChipsPanel* findPage(eng::Node* node) {
    if (auto* page = dynamic_cast<FreeChipsPanel*>(node)) return page;
    for (const auto& child : node->children()) {
        if (FreeChipsPanel* page = findPage(child.get())) return page;
    }
    return nullptr;
}

class FreeChipsPage : public AppTest {
protected:
    FreeChipsPage() {
        setAddresses();
        ApiFunctions::saveUserDetails(R"({"user_token":"own-token","name":"Asha","chips_amount":"900",)"
                                      R"("online":[],"bookmarks":[],"friends":[]})");
        Common::isUpdateProfileInfo = true;
    }
};

TEST_F(FreeChipsPage, GetChipsOpensTheVideoPopupAndGivesTheHomeScreenBack) {
    HomeScene* home = HomeScene::createScene();
    ASSERT_TRUE(home);
    eng::Director::get().replaceScene(home);
    run(0.5f);
    // The handler goes by the tag of the node it is given, so a bare node with the messages tag
    // takes it down the messages path without looking for the real button.
    eng::Ref<eng::Node> messages(eng::Node::create());
    messages->setTag(HomeScene::kTagMessages);
    home->clickOnHomeLeftButtons(messages.get());
    run(0.2f);
    auto* chat = dynamic_cast<ChatLayer*>(home->childByName(ChatLayer::kNodeName));
    ASSERT_NE(chat, nullptr);
    chat->showTab(ChatLayer::kNewsTab);
    run(0.2f);
    const auto hidden = home->contentToHide();
    // An empty list would let the visibility loop pass without checking anything.
    ASSERT_FALSE(hidden.empty());
    for (eng::Node* node : hidden) EXPECT_FALSE(node->isVisible());

    FreeChipsPanel* page = findPage(home);
    ASSERT_NE(page, nullptr);
    page->clickOnGetChips(nullptr);
    run(0.2f);
    EXPECT_EQ(home->childByName(ChatLayer::kNodeName), nullptr);
    EXPECT_NE(home->childByName(FreeChipsPopUp::kLayerName), nullptr);
    // The list is asked for again instead of reusing the raw pointers gathered before the switch,
    // so the check covers the nodes the home screen has now.
    for (eng::Node* node : home->contentToHide()) EXPECT_TRUE(node->isVisible()) << node->name();
}

}  // namespace
}  // namespace apptest
