#pragma once
// A Teen Patti table scene running on a stage: the felt, the pot, the hand badge and banner, the action bar,
// and seats placed by chair, with a host that records what the table sends.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

class TeenPattiTable : public ::testing::Test {
protected:
    TeenPattiTable() {
        Common::gameType = 2;
        Common::TURN_TIME = 30;
        Common::turnAmount = 0;
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames();
    }
    ~TeenPattiTable() override { Common::gameType = 1; }

    /// A seat on a chair with a table balance; the own seat makes the own user seated.
    Player* seat(int chair, std::int64_t balance, bool own = false, const std::string& name = "Player") {
        return table->seats().seatPlayer(chair,
                                         {{"userMoney", std::to_string(balance)},
                                          {"userDisplayName", name},
                                          {"userPublicToken", "token-" + std::to_string(chair)}},
                                         own);
    }
    [[nodiscard]] std::vector<HostCommand> sentNamed(const std::string& name) const {
        std::vector<HostCommand> found;
        for (const auto& command : host.sent)
            if (command.contains("funcName") && command.at("funcName") == name) found.push_back(command);
        return found;
    }
    [[nodiscard]] eng::Sprite* barButton(int tag) const {
        return dynamic_cast<eng::Sprite*>(table->felt().actionBar()->childByTag(tag));
    }

    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;
};
