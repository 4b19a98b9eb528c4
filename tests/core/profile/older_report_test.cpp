/*
 * Finds the two buttons of the report dialog by their pictures and taps them to check that
 * reporting sends no request and leaves the dialog open, that closing destroys it, and that it
 * keeps taps from the screen beneath.
 */
#include <gtest/gtest.h>

#include "core/profile/ReportUserLayer.h"
#include "engine/io/Http.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "tests/core/common/PictureServer.h"
#include "tests/support/Stage.h"

namespace {

// Searches the node itself and then its children, depth first, and returns the first match or
// null.
eng::Node* itemShowing(eng::Node* node, const std::string& picture) {
    if (auto* item = dynamic_cast<eng::MenuItemImage*>(node); item && item->describe().picture == picture) return item;
    for (eng::Node* child : node->children())
        if (eng::Node* found = itemShowing(child, picture)) return found;
    return nullptr;
}

TEST(OlderReport, ReportSendsNothingAndCloseRemovesTheDialog) {
    Stage stage;
    auto server = PictureServer::install();
    auto* dialog = ReportUserLayer::createScene();
    ASSERT_TRUE(dialog);
    stage.scene()->addChild(dialog);
    stage.frames();
    eng::Node* report = itemShowing(dialog, "ReportUsers/report_button.png");
    eng::Node* close = itemShowing(dialog, "ReportUsers/cross_button.png");
    ASSERT_TRUE(report && close);

    stage.tap(report);
    // A request still on its way would be missing from asked(), so the list is read only after the
    // network is idle.
    eng::Http::get().waitIdle();
    stage.frames(2);
    EXPECT_EQ(dialog->parent(), stage.scene());
    EXPECT_TRUE(server->asked().empty());

    eng::Handle<eng::Node> held(dialog);
    stage.tap(close);
    stage.frames(2);
    EXPECT_FALSE(held);
}

TEST(OlderReport, TheScreenBeneathTheDialogTakesNoTap) {
    Stage stage;
    bool tapped = false;
    auto* beneath = eng::Button::create("ReportUsers/report_button.png");
    // The button lies exactly where the tap lands, so only the dialog above can keep tapped false.
    beneath->setPosition({1200, 540});
    beneath->onTap([&tapped] { tapped = true; });
    stage.scene()->addChild(beneath);
    auto* dialog = ReportUserLayer::createScene();
    ASSERT_TRUE(dialog);
    stage.scene()->addChild(dialog);
    stage.frames();

    stage.tap(eng::Vec2{1200, 540});
    stage.frames(2);
    EXPECT_FALSE(tapped);
}

}  // namespace
