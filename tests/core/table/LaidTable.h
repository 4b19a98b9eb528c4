#pragma once
// A nine-chair table scene on the stage, with its theme art in place and the host's calls recorded: what the tests
// of the table's parts start from.

#include <string>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/TableTheme.h"
#include "tests/support/Stage.h"

struct LaidTable {
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;

    /// With profile given, it is stored as the own record before the scene is made.
    explicit LaidTable(const char* profile = nullptr) {
        copyTableThemeArt();
        if (profile) ApiFunctions::saveUserDetails(profile);
        Common::roomChairCount = 9;
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(1);
    }
};
