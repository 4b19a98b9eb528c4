#pragma once
// The poker lobby: stake zones, table lists and filters.

#include "core/app/bridge/HostRecords.h"
#include "engine/scene/Scene.h"

class GameTableSelectionScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "LOBBY_SCENE";

    /// A new lobby scene (node name "LOBBY_SCENE").
    static eng::Scene* createScene();

    /// The zone list of "getLobbies".
    void callBackLobbyDetailsData(HostEventRecords zones);
    /// The lobby table list: record 0 of each table is the table, the others its seated players.
    void callBackLobbyTablesData(LobbyTableList tables);
};
