/*
 * Builds lobby scenes and feeds them fixed zone and table records through the lobby's own
 * callbacks. filledLobby does the shared work: it writes the game type, zone and player into
 * shared state, creates the scene, then runs a timed sequence that delivers the zones first and
 * the tables after them. lobbyWith adds a second timed action that opens a popup on the filled
 * lobby. The static flags and stored values have to be set before the scene is created, and they
 * outlive the sample that set them.
 */
#include "tools/drive/samples/LobbySamples.h"

#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "server/Config.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

// After the preselecting scroll of the slider has come to rest.
constexpr float kZonesAt = 0.2f;
// Both times count from the start of the scene, so the sequence in filledLobby waits only the
// difference after the zones: 0.9 - 0.2 = 0.7 seconds.
constexpr float kTablesAt = 0.9f;
// Runs in an action of its own, so it must stay later than kTablesAt for the popup to open over a
// lobby that has its tables.
constexpr float kPopupAt = 1.0f;

const char* const kZones[] = {"250",  "500",  "1000", "5000", "10000", "50K", "100K",
                              "250K", "500K", "1M",   "5M",   "10M",   "Pro"};

std::string avatar(const char* file) {
    return fmt::format("http://127.0.0.1:{}/up/uploads/avatars/{}", srv::kDefaultPort, file);
}

const char* const kTeenPattiZones[] = {"250", "500", "1000", "5000", "10000", "50K", "100K", "1M", "10M", "Pro"};

HostEventRecords sampleZones(bool teenPatti) {
    HostEventRecords zones;
    // The two arrays differ in length (13 and 10 entries), so both arms are turned into vectors to
    // give the conditional one type.
    for (const char* zone : teenPatti ? std::vector<const char*>(std::begin(kTeenPattiZones), std::end(kTeenPattiZones))
                                      : std::vector<const char*>(std::begin(kZones), std::end(kZones))) {
        // The suffix goes into the zone's name only: "1000" is sent as "1000_teenpatti" but shown
        // as "1000". The last zone passed to filledLobby must use the suffixed form.
        const std::string name = teenPatti ? std::string(zone) + "_teenpatti" : zone;
        zones.push_back({{"cmd", "getLobbies"}, {"zoneName", name}, {"zoneDisplayName", zone}});
    }
    return zones;
}

// A null picture gives an empty userPic and is tested here, because avatar formats its argument as
// a string.
HostEventRecord seat(int chair, const char* name, const char* chips, const char* picture) {
    return {{"chairId", std::to_string(chair)},
            {"userDisplayName", name},
            {"userMoney", chips},
            {"userPic", picture ? avatar(picture) : ""},
            {"userPublicToken", fmt::format("sample-{}", chair)}};
}

HostEventRecord tableRecord(const char* room, const char* chairs, const char* least, const char* most, const char* move,
                            const char* friends = "0") {
    return {{"roomName", room},
            {"chairCount", chairs},
            {"roomMinAmount", least},
            {"roomMaxAmount", most},
            {"roomMinMoveAmount", move},
            {"totalOnlineBookmark", "3"},
            {"totalOnlineFriend", friends}};
}

// In an inner list the first record describes the table and the rest are its seated players. The
// last table has no seats, which gives the carousel an empty one.
LobbyTableList sampleTables(bool pro) {
    const char* least = pro ? "500000" : "20000";
    const char* most = pro ? "10000000" : "500000";
    const char* move = pro ? "10000" : "1000";
    return {
        {tableRecord("POKER_1000_1", "9", least, most, move, "12"),
         seat(1, "Meera Kapoor", "48200", "emoji-1f469-1f3fd.png"), seat(3, "Arjun", "21000", "emoji-1f468-1f3fd.png"),
         seat(5, "Rohan Malhotra", "9500", "emoji-1f9d4-1f3fe.png"), seat(6, "Asha", "76000", "emoji-1f469-1f3fe.png"),
         seat(8, "Vikram", "15000", nullptr)},
        {tableRecord("POKER_1000_2", "5", least, most, move), seat(1, "Kabir", "33000", "emoji-1f473-1f3fd.png"),
         seat(6, "Nisha", "52000", "emoji-1f9d5-1f3fd.png")},
        {tableRecord("POKER_1000_3", "9", least, most, move), seat(2, "Dev", "120000", "emoji-1f468-1f3fc.png"),
         seat(4, "Priya", "64000", nullptr), seat(7, "Sam", "8800", nullptr), seat(9, "Ira", "41000", nullptr)},
        {tableRecord("POKER_1000_4", "9", least, most, move)},
    };
}

/// A lobby as the server would fill it: the zones, then the tables of the settled zone.
GameTableSelectionScene* filledLobby(const char* lastZone, bool pro, bool teenPatti = false) {
    // The game type is static state, so it is written for Hold'em too; otherwise a Teen Patti
    // sample run earlier would leave its 2 behind.
    Common::gameType = teenPatti ? 2 : 1;
    if (teenPatti) Common::setUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
    // Must match a zoneName that sampleZones sends for the same game, such as "1000" or
    // "1000_teenpatti".
    Common::setUserDefaultStringValue("currentZoneName", lastZone);
    // The signed-in player's token stays, so that the driver's server answers the lobby's badge counts.
    std::string token = signedInToken();
    ApiFunctions::saveUserDetails(R"({"user_token":")" + token + R"(","first_name":"Asha","chips_amount":"150000"})");
    auto* lobby = dynamic_cast<GameTableSelectionScene*>(GameTableSelectionScene::createScene());
    if (!lobby) return nullptr;
    eng::Handle<GameTableSelectionScene> scene(lobby);
    // The calls run after this function has returned, so they hold a handle and test it before
    // touching the lobby.
    lobby->run(eng::sequence(eng::delay(kZonesAt), eng::call([scene, teenPatti] {
                                 if (scene) scene->callBackLobbyDetailsData(sampleZones(teenPatti));
                             }),
                             eng::delay(kTablesAt - kZonesAt), eng::call([scene, pro] {
                                 if (scene) scene->callBackLobbyTablesData(sampleTables(pro));
                             })));
    return lobby;
}

// Takes the popup's opener as a member pointer, so one timed action serves the filter and
// private-table samples.
eng::Scene* lobbyWith(void (GameTableSelectionScene::*open)()) {
    GameTableSelectionScene* lobby = filledLobby("1000", false);
    if (!lobby) return nullptr;
    eng::Handle<GameTableSelectionScene> scene(lobby);
    lobby->run(eng::sequence(eng::delay(kPopupAt), eng::call([scene, open] {
                                 if (scene) (scene.get()->*open)();
                             })));
    return lobby;
}

}  // namespace

eng::Scene* lobbySample() {
    return filledLobby("1000", false);
}

eng::Scene* lobbyTeenPattiSample() {
    return filledLobby("1000_teenpatti", false, true);
}

eng::Scene* lobbyProSample() {
    return filledLobby("Pro", true);
}

eng::Scene* lobbyFiltersSample() {
    return lobbyWith(&GameTableSelectionScene::showFilterCall);
}

eng::Scene* lobbyPrivateTableSample() {
    // Written in both private-table samples, since the flag is static and the other sample sets it
    // the opposite way.
    Common::isShowtableDemo = false;
    return lobbyWith(&GameTableSelectionScene::showPrivateTable);
}

eng::Scene* lobbyPrivateInfoSample() {
    Common::isShowtableDemo = true;
    return lobbyWith(&GameTableSelectionScene::showPrivateTable);
}

eng::Scene* lobbyOccupiedSample() {
    Common::isChairFound = "false";
    return filledLobby("1000", false);
}

}  // namespace drive
