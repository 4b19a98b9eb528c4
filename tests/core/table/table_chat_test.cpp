// The table's chat as a part of its own: the one panel whose log outlives a snapshot, and how a seated user opens
// it.
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct ChatTable : LaidTable {
    [[nodiscard]] TableChat& chat() const { return table->chat(); }
};

// Panels are recognised by type, not by name, so one added under another name is counted too.
int panelsOn(const GamePlay* table) {
    int n = 0;
    for (const auto& child : table->children()) n += dynamic_cast<const GamePlayChatLayer*>(child.get()) != nullptr;
    return n;
}

}  // namespace

TEST(TableChat, OnePanelIsMadeHiddenAfterTheLayoutAndItsLogOutlivesASnapshot) {
    ChatTable t;
    // The panel is made only after the layout, so a frame has to pass before panel() is asked for.
    t.stage.frames(1);
    GamePlayChatLayer* panel = t.chat().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(t.table->seats().seatPlayer(4, {{"userDisplayName", "Ravi"}, {"userMoney", "900"}}, false), nullptr);
    t.chat().callBackShowChatMessage({{"chatUserChairId", "4"}, {"chatMsg", "hi"}});
    const std::size_t lines = panel->lines().size();
    ASSERT_GT(lines, 0U);

    // These two calls take away the seats and reset the table's state as a snapshot does. Opening
    // the chat afterwards must find the same panel; a new one would change the pointer, the panel
    // count or the number of lines.
    t.table->clearSeatsChairsAndCards();
    t.table->initializeVariables();
    t.chat().openChatLayer();
    EXPECT_EQ(t.chat().panel(), panel);
    EXPECT_EQ(panelsOn(t.table), 1);
    EXPECT_EQ(panel->lines().size(), lines);
}

TEST(TableChat, ASeatedUserOpensThePanelInViewAndTakingTouches) {
    ChatTable t;
    t.stage.frames(1);
    // The last argument makes this the user's own seat. Without one, showChatLayer refuses and the
    // panel stays hidden.
    ASSERT_NE(t.table->seats().seatPlayer(2, {{"userMoney", "900"}}, true), nullptr);
    GamePlayChatLayer* panel = t.chat().panel();
    ASSERT_NE(panel, nullptr);
    t.chat().showChatLayer();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->listenersPaused());
    auto& director = eng::Director::get();
    const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
    // Being visible is not enough, as a panel can be visible and still stand outside the screen,
    // so its centre is checked against the visible area.
    EXPECT_TRUE(view.contains(panel->worldBox().center()));
    EXPECT_EQ(panelsOn(t.table), 1);
}
