// Inviting from the table by taps: an empty seat's invite button, the online friends, Invite. A house player
// follows the invitation to the table.
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/scene/Node.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

const srv::CardTable* tableOf(srv::Backend& server, srv::UserId user) {
    for (const auto& open : server.tables().tables()) {
        if (open->isMember(user)) return open.get();
    }
    return nullptr;
}

// Takes a seat by Play Now, buys in, and opens the invitation list from an empty seat.
void openInvitationsAtATable(Driver& app) {
    app.tap(Target::picture("poker_playNow.png"));
    app.expect(Target::text("btnPlay"), 20);
    app.tap(Target::text("btnPlay"));
    app.wait(4);
    app.expect(Target::picture("Add_Icon.png"), 20);
    app.tap(Target::picture("Add_Icon.png"));
    app.expect(Target::text("INVITE FRIENDS"), 10);
    app.wait(3);
}

TEST(InviteJourney, AnInvitedHousePlayerComesToTheTable) {
    Driver app({.home = true});
    openInvitationsAtATable(app);
    app.tap(Target::at(1030, 692));  // the Invite button of the online list's first row
    app.expect(Target::text("Invited"), 5);

    // The row is named by the friend's public id.
    const eng::Node* invited = app.find(Target::text("Invited"));
    ASSERT_NE(invited, nullptr);
    ASSERT_NE(invited->parent(), nullptr);
    srv::Backend& server = app.server();
    const auto house = server.users().userForPublicId(invited->parent()->name());
    const auto own = server.users().userForEmail("player@tavlin.test");
    ASSERT_TRUE(house && own);
    const srv::CardTable* table = tableOf(server, *own);
    ASSERT_NE(table, nullptr);
    // One in a hand elsewhere comes when it is over.
    for (int waited = 0; waited < 120 && !table->isMember(*house); ++waited) app.wait(1);
    EXPECT_TRUE(table->isMember(*house));
}

}  // namespace

namespace {

/// Every "name" in value, however deep, becomes name.
void renameAll(boost::json::value& value, const std::string& name) {
    if (auto* object = value.if_object()) {
        for (auto& [key, member] : *object) {
            if (key == "name" && member.is_string())
                member = name;
            else
                renameAll(member, name);
        }
    } else if (auto* array = value.if_array()) {
        for (auto& member : *array) renameAll(member, name);
    }
}

// A friend's name broken over lines or full of control characters is one line on the table's invitation row.
TEST(InviteJourney, AFriendsBrokenNameIsOneLineOnItsInvitationRow) {
    Driver app({.home = true});
    app.setReplyFilter([](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("filter_type=") == std::string::npos) return;
        auto reply = boost::json::parse(response.body);
        renameAll(reply, "L\ne\r\n\tn\x07a\x1b\x7f\xc2\x85WWWWWWWWW");
        response.body = boost::json::serialize(reply);
    });
    openInvitationsAtATable(app);
    ASSERT_TRUE(app.find(Target::text("Invite")));
    std::vector<std::string> faults;
    for (const std::string& finding : app.check())
        if (!drive::intendedInScene(GamePlay::kSceneName, finding)) faults.push_back(finding);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(app.findings(), std::vector<std::string>{});
}

}  // namespace
