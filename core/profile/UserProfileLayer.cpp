/*
 * Runs the profile screen from opening to closing. init covers the scene and, after a short delay,
 * asks for the options; their reply leads to the request for the player's record, and that reply
 * goes to showUserDetails, which draws the panel from both. A refused or lost reply closes the
 * screen through giveUp and removeLayer. The update methods near the end let other code change the
 * open screen, and they skip widgets that have not been built. pendingDownloads is shared by both
 * phases and has to be cancelled before it is cleared.
 */
#include "core/profile/UserProfileLayer.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/GameStats.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kOptionFetchDelay = 0.05f;

}  // namespace

// Gives "Ana, 27F", or "Ana, F" when the age is hidden or unknown.
std::string profileNameLine(const eng::Json& record, std::string name) {
    const std::string first = Common::getUserFirstName(name);
    const std::string gender = hostValue::recordText(record, "gender");
    const char* letter = gender == "Male" ? "M" : gender == "Female" ? "F" : "/O";
    const std::string dob = hostValue::recordText(record, "dob");
    // An all-zero date stands for no date and is not passed on to the age calculation.
    const int age = dob.empty() || dob == "0000-00-00" ? 0 : Common::getUserAge(dob);
    // No birth date reads like a hidden one rather than "0".
    if (hostValue::recordText(record, "hide_dob", "0") == "1" || age <= 0) return fmt::format("{}, {}", first, letter);
    return fmt::format("{}, {}{}", first, age, letter);
}

// Expects a date and a clock time with a space between them, each of three numbers, split by
// dashes and colons. Anything else gives an empty text, so the label stays blank rather than
// showing a wrong time.
std::string lastActiveText(const std::string& lastActive, std::time_t now) {
    const auto blank = lastActive.find(' ');
    if (blank == std::string::npos) return {};
    const std::string date = lastActive.substr(0, blank), clock = lastActive.substr(blank + 1);
    const auto dateParts = Common::splitString(date, '-');
    const auto clockParts = Common::splitString(clock, ':');
    const auto digits = [](const std::vector<std::string>& parts) {
        return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [](const std::string& p) {
                   // The character is taken as unsigned because isdigit is undefined for negative
                   // values, which bytes outside ASCII can be.
                   return !p.empty() &&
                          std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isdigit(c); });
               });
    };
    if (!digits(dateParts) || !digits(clockParts)) return {};
    const std::time_t instant = Common::convertTimeIntoSecond(date, clock);
    // A time ahead of this device's clock counts as just now: 30 seconds in the future gives -30,
    // raised to 0.
    const long ago = std::max(0L, long(now - instant));
    return fmt::format("Last active {}", Common::getUserLastChat(ago, date));
}

// "us" and "USA" pass; an empty code, "u1" or "../" does not.
bool isFlagCode(const std::string& code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

// Keeps the server's order, which becomes the order of the rows. The choice stays an id here;
// showAboutAndOptions looks up its text in the options map when it draws.
std::vector<UserOption> readProfileOptions(const eng::Json& result) {
    std::vector<UserOption> options;
    for (const eng::Json& element : result.elements()) {
        const eng::Json feature = element["feature"];
        UserOption option;
        option.id = hostValue::recordText(feature, "id");
        option.icon = hostValue::recordText(feature, "icon");
        option.title = hostValue::recordText(feature, "meta_state");
        option.choice = hostValue::recordText(feature, "choice");
        for (const eng::Json& entry : element["options"].elements()) {
            option.options.emplace(hostValue::recordText(entry, "id"), hostValue::recordText(entry, "meta_state"));
        }
        options.push_back(std::move(option));
    }
    return options;
}

// ---- creation and loading ----

UserProfileLayer* UserProfileLayer::create(int opener, int tableSource, const std::string& userToken) {
    auto* layer = make<UserProfileLayer>();
    layer->init(opener, tableSource, userToken);
    return layer;
}

UserProfileLayer::~UserProfileLayer() {
    // Removed directly by an opener, bypassing removeLayer: queued photos must not be sent for nobody.
    cancelDownloads();
}

void UserProfileLayer::init(int openerArg, int tableSourceArg, const std::string& token) {
    // Over the visible part of the opener's scene, whatever the window's shape and whatever scale the screen
    // that opened it was fitted with.
    coverVisibleAreaAtSceneScale(this);
    dimAsModal(this);
    // A second run rebuilds the same screen: what the first one started must not answer into it.
    stopActions();
    cancelDownloads();
    pendingDownloads.clear();
    // A repeated init must not register the touch and back key handlers a second time.
    if (!listening) {
        listening = true;
        claimAllTouches(this);
        consumeBackKey(this, [this] {
            GameStats::isLayerOpen = false;
            removeLayer(nullptr);
        });
    }
    opener = openerArg;
    tableSource = tableSourceArg;
    viewedToken = token;
    setName(kNodeName);
    loader = nullptr;
    balanceLabel = nullptr;
    blockPopup = nullptr;
    blockedBy.clear();
    auto* shield = DisableLayer::create(contentSize(), false, nullptr);
    shield->setOpacity(0);
    shield->setPosition({0, 0});
    addChild(shield);
    blocker = shield;
    // Needs viewedToken, set above. It later decides which kind of reply the record request
    // expects and whether the record is saved as the player's own.
    isSelf = ApiFunctions::getIsSelfUser(viewedToken);
    CppToAndroid::setFireBaseScreen("UserProfile", isSelf ? "Self" : "Other");
    // The wait is an action of this layer, so stopActions within it, as in showRecords or
    // removeLayer, means the request is not sent.
    run(eng::sequence(eng::delay(kOptionFetchDelay), eng::call([this] {
                          ApiFunctions().sendGetOptionDataCall(
                              onResult(this, [this](const eng::Json& result) { onUserOptionRequestCompleted(result); })
                                  .whenRefused([this] {
                                      forgetOptions();
                                      giveUp();
                                  })
                                  .whenLost([this] { giveUp(); }),
                              viewedToken);
                      })));
}

// create runs init before the opener can add the layer to a scene, so the area is worked out again
// once it has entered one.
void UserProfileLayer::onEnter() {
    coverVisibleAreaAtSceneScale(this);
    ColorLayer::onEnter();
}

// cancelDownloads reads the ids but leaves them in the list, so the clearing has to come after it.
void UserProfileLayer::forgetOptions() {
    profileOptions.clear();
    galleryUrls.clear();
    faceAreas.clear();
    cancelDownloads();
    pendingDownloads.clear();
}

void UserProfileLayer::onUserOptionRequestCompleted(const eng::Json& result) {
    forgetOptions();
    profileOptions = readProfileOptions(result);
    createComponents();
}

void UserProfileLayer::removeLoader() {
    if (loader) loader->removeFromParent();
    loader = nullptr;
}

// Asks for the player's record behind a loader; a loader that is already up is kept rather than
// doubled.
void UserProfileLayer::createComponents() {
    if (!loader) {
        auto* wait = LoaderLayer::create(contentSize(), true, "");
        addChild(wait);
        loader = wait;
    }
    // The own record is a login-type reply, decided by its popup record whatever its HTTP code; another user's is a
    // plain envelope.
    const auto details = [this](const eng::Json& result) {
        removeLoader();
        if (!result.isObject()) return giveUp();
        // Saved before the panel is drawn, because drawing reads the player's own gender and token
        // back through getUserDetails.
        if (isSelf) ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
        showUserDetails(result);
    };
    // The two kinds of reply have different types, so a generic lambda gives both the same ending
    // on failure.
    const auto closingOnFailure = [this](auto reply) -> ApiCallback {
        return std::move(reply).whenRefused([this] { giveUp(); }).whenLost([this] { giveUp(); });
    };
    ApiFunctions().sendGetUserDetailsCall(isSelf ? closingOnFailure(onLoginResult(this, details).whateverTheCode())
                                                 : closingOnFailure(onResult(this, details)),
                                          viewedToken, true, false, false);
}

// Until the player's details come, the profile is a dim layer that takes every touch; without them it would
// stay so. It closes instead, under any popup of the server's.
void UserProfileLayer::giveUp() {
    removeLayer(nullptr);
}

// Fills the screen from records the caller already has. Stopping the actions drops an option
// request that is still waiting for its delay. If the record is not an object, only the options
// are replaced.
void UserProfileLayer::showRecords(const eng::Json& options, const eng::Json& record) {
    stopActions();
    profileOptions = readProfileOptions(options);
    if (record.isObject()) showUserDetails(record);
}

void UserProfileLayer::cancelDownloads() {
    for (const auto id : pendingDownloads) eng::Http::get().cancel(id);
}

// ---- closing and the entry points of other screens ----

void UserProfileLayer::removeLayer(eng::Node*) {
    // Once the layer is no longer shown, a further close does nothing, so the home screen is not
    // refreshed again.
    if (!shown()) return;
    if (blocker) blocker->removeFromParent();
    if (loader) loader->removeFromParent();
    loader = nullptr;
    cancelDownloads();
    stopActions();
    if (auto* home = HomeScene::running()) {
        if (opener == 1 || opener == 2) home->showContentForPopup(this);
        home->updateUserInformations();
    }
    // Comes last: leaving the parent may destroy this layer, and the home screen is still handed a
    // pointer to it above.
    removeFromParent();
}

// An amount that cannot be read as chips shows as 0.
void UserProfileLayer::updateUserBalance(const std::string& amount) {
    if (!balanceLabel) return;
    balanceLabel->setText(Common::convertNumberIntoNumberString(hostValue::chips(amount).value_or(0), true, 0));
}

// 1 means that a request is now out and can be cancelled, 2 that there is neither friendship nor
// request. Other results change nothing.
void UserProfileLayer::updateFriendStatus(int result) {
    if (result == 1) {
        showFriendAction("Cancel Request", false);
        friendRequestState = 1;
    } else if (result == 2) {
        showFriendAction("Add Friend", false);
        isFriend = 0;
        friendRequestState = 0;
    }
}

void UserProfileLayer::showAsFriend() {
    isFriend = 1;
    friendRequestState = 0;
    showFriendAction("Delete Friend", true);
    if (!friendLabel) return;
    // The message button and its label are reached through the friend label's parent, so without
    // that label they stay as they are.
    eng::Node* buttons = friendLabel->parent();
    if (auto* message = buttons ? buttons->child<eng::Button>("btnMessage") : nullptr) {
        message->setEnabled(true);
        message->setOpacity(255);
    }
    if (auto* label = buttons ? buttons->child<eng::Node>("lblMessage") : nullptr) label->setOpacity(255);
}

void UserProfileLayer::removePopupCall() {
    if (blockPopup) blockPopup->removeFromParent();
    blockPopup = nullptr;
}

// Kind 1 lifts the block and shows the last active line again. Any other kind records the player's
// own token as the blocker, which is what showLastActive tests for when it hides the line.
void UserProfileLayer::unblockDataCall(int kind) {
    if (kind == 1) {
        if (lastActiveLabel) lastActiveLabel->setVisible(true);
        blockedBy.clear();
    } else {
        if (lastActiveLabel) lastActiveLabel->setVisible(false);
        blockedBy = ApiFunctions::getUserDetails("user_token", 4);
    }
}
