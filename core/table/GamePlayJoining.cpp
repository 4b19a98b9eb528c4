// Joining the room, asking for the whole table again, standing up and leaving.
#include <string>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"

namespace {

// Sends the host the messages for joining a table, restoring its state and leaving it, with the
// user's details read from the profile through profileText. callJoinRoom sends the join request
// before it opens the chat layer. callGetGameCurrentState hands over the login token before it
// asks for the connection status. openHomeScene is the way out, used by the cross button too.
std::string profileText(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

}  // namespace

void GamePlay::callJoinRoom(float) {
    callJoinRoomAndroidMethod();
    chat().openChatLayer();
}

void GamePlay::callJoinRoomAndroidMethod() {
    // The automatic re-buy choice belongs to one table visit.
    Common::setUserDefaultStringValue("po_take_into_game_check_box", "false");
    Common::setUserDefaultStringValue("po_take_into_game_check", "false");
    std::string name = Common::descaped(profileText("name"));
    std::string picture = profileText("profile_image");
    std::string chips = profileText("chips_amount");
    std::string chairs = std::to_string(Common::roomChairCount);
    Common::printCall("DEBUGG::CALL JOIN ROOM ::%s,%s,%s,%s,%s", name.c_str(), picture.c_str(), chips.c_str(),
                      Common::roomName.c_str(), chairs.c_str());
    CppToAndroid::callAndroidMethod("joinRoom", {{"funcName", "joinRoom"},
                                                 {"zoneName", Common::zoneName},
                                                 {"roomName", Common::roomName},
                                                 {"userDisplayName", name},
                                                 {"userPic", picture},
                                                 {"userMoney", chips},
                                                 {"chairCount", chairs}});
}

void GamePlay::callGetGameCurrentState(float) {
    showGameConnectionLoader();
    std::string token = profileText("user_token");
    // Stored ahead of the status request, so the host already has the current token when it
    // handles that request.
    CppToAndroid::callAndroidMethod("setPref", {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    CppToAndroid::callAndroidMethod("getConnectionStatus", {{"funcName", "getConnectionStatus"}});
}

void GamePlay::openHomeScene() {
    // A seated player leaves through the seat, with the same leaveRoom command; a watcher has no
    // seat, so the message is sent directly. Both happen before the scene is replaced.
    if (Player* own = seats().ownPlayer())
        own->removePlayer("leaveRoom");
    else
        CppToAndroid::callAndroidMethod("leaveRoom", {{"funcName", "leaveRoom"}});
    replaceRunningScene(HomeScene::createScene());
}

void GamePlay::clickOnCrossButton(eng::Node*) {
    openHomeScene();
}
