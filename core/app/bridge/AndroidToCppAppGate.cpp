// The app gate: the host's url, alert and version maps decide the addresses, a forced update or close,
// the dated alert of the home screen and the maintenance day. A gate shows the update scene.

#include <optional>

#include "core/app/AppUpdateScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/host/HostValues.h"

namespace {

constexpr const char* kOwnVersion = "20";
// The default for an address that was never stored, which lets applyAddresses tell a first start
// from a changed server.
constexpr const char* kUnsetAddress = "NOT_SET";

void openGate(const std::string& title, const std::string& message, const std::string& button,
              const std::optional<std::string>& kind) {
    // The texts are in place before createScene runs. An empty kind leaves appInfoType at its
    // earlier value.
    Common::appInfoTitle = title;
    Common::appInfoMessage = message;
    Common::appInfoBtnName = button;
    if (kind) Common::appInfoType = *kind;
    replaceRunningScene(AppUpdateScene::createScene());
}

void applyAddresses(const HostEventRecord& urlMap) {
    auto url = urlMap.find("url");
    if (url == urlMap.end()) return;
    // Read before setPHPApiBaseURL is called, so the comparison is with the address from before
    // this answer.
    std::string stored = Common::getUserDefaultStringValue("po_php_api_base_url", kUnsetAddress);
    bool unchanged = Common::checkStringMatch(stored, url->second) || Common::checkStringMatch(stored, kUnsetAddress);
    Common::setPHPApiBaseURL(url->second.c_str());
    // A first start or an equal address only takes over the game address. A different address
    // opens the "app_url" gate instead and leaves the game address as it was.
    if (unchanged) {
        if (auto game = urlMap.find("base_url"); game != urlMap.end()) Common::setGameURL(game->second.c_str());
        return;
    }
    openGate(hostValue::textOr(urlMap, "title", ""), hostValue::textOr(urlMap, "message", ""),
             hostValue::textOr(urlMap, "btn_title", ""), "app_url");
}

// Versions compare with their dots removed ("2.1" is 21, above "20"); the server's numbers rely on it.
void checkVersion(const HostEventRecord& versionMap) {
    Common::global_app_version = kOwnVersion;
    long long own = Common::convertStringValueInt(kOwnVersion);
    // Without "app_version" the own version stands in, the two are equal and no gate opens. With
    // "2.1" the test is 20 >= 21, which fails, so the gate opens.
    long long newest = Common::convertStringValueInt(hostValue::textOr(versionMap, "app_version", kOwnVersion));
    if (own >= newest) return;
    // An absent "isUpdate" counts as "true" and forces the update; "false" closes the app instead.
    std::string isUpdate = hostValue::textOr(versionMap, "isUpdate", "true");
    std::optional<std::string> kind;
    if (Common::checkStringMatch(isUpdate, "true"))
        kind = "force_update";
    else if (Common::checkStringMatch(isUpdate, "false"))
        kind = "force_close_app";
    openGate(hostValue::textOr(versionMap, "title", ""), hostValue::textOr(versionMap, "message", ""),
             hostValue::textOr(versionMap, "btn_message", ""), kind);
}

/// A server date-time text, "Y-M-D h:m:s"; none when it has no blank or its date lacks a part.
struct ServerMoment {
    // The instant serves to order moments, the broken-down time to compare calendar days.
    std::time_t instant;
    std::tm local;
};

std::optional<ServerMoment> readMoment(const std::string& text) {
    auto parts = Common::splitString(text, ' ');
    // "2030-05-03 14:00:00" gives two parts and a date of three, so it is read; "2030-05 14:00:00"
    // is refused.
    if (parts.size() < 2 || Common::splitString(parts[0], '-').size() < 3) return std::nullopt;
    return ServerMoment{Common::convertTimeIntoSecond(parts[0], parts[1]), Common::getChatTime(parts[0], parts[1])};
}

// A key that is not in the map keeps the text already held.
void copyIfPresent(const HostEventRecord& map, const char* key, std::string& into) {
    if (auto found = map.find(key); found != map.end()) into = found->second;
}

void checkAlert(const HostEventRecord& alertMap, std::time_t now) {
    if (!alertMap.contains("alert_date") || !alertMap.contains("start_date")) return;
    auto start = readMoment(alertMap.at("start_date"));
    auto alert = readMoment(alertMap.at("alert_date"));
    if (!start || !alert) return;
    Common::printCall("current year %ld and alret year %ld current month %ld ", long(now), long(start->instant),
                      long(alert->instant));
    // The alert must lie before the start and must have been reached. With the alert on 1 May and
    // the start on 3 May, 2 May sets the flag and 30 April does not.
    if (start->instant <= alert->instant || now < alert->instant) return;
    Common::isShowMaintanancePopup = true;
    copyIfPresent(alertMap, "alert_btn_message", Common::alertBtnName);
    copyIfPresent(alertMap, "alert_message", Common::aletrtMessage);
    copyIfPresent(alertMap, "alert_title", Common::alertTitle);
}

void checkMaintenance(const HostEventRecord& alertMap, std::time_t now) {
    if (!alertMap.contains("start_date")) return;
    auto start = readMoment(alertMap.at("start_date"));
    if (!start) return;
    std::tm today{};
    localtime_r(&now, &today);
    // Only the day counts, not the hour: a start at 14:00 on 3 May already closes the app at 00:10
    // that day, by the device's calendar.
    if (start->local.tm_year != today.tm_year || start->local.tm_mon != today.tm_mon ||
        start->local.tm_mday != today.tm_mday)
        return;
    // The alert only announces this day, so the flag that checkAlert may just have set is taken
    // back. This needs checkMaintenance to run after checkAlert.
    Common::isShowMaintanancePopup = false;
    openGate(hostValue::textOr(alertMap, "maintenance_title", ""),
             hostValue::textOr(alertMap, "maintenance_message", ""),
             hostValue::textOr(alertMap, "maintenance_btn_message", ""), "maintenance");
}

}  // namespace

void AndroidToCpp::callBackAppUpdateInfo(const HostEventRecord& urlMap, const HostEventRecord& alertMap,
                                         const HostEventRecord& versionMap) {
    eng::Scene* scene = eng::Director::get().runningScene();
    // While a gate is showing, a further answer is dropped whole, so it cannot change the texts of
    // that gate.
    if (!scene || AppUpdateScene::running()) return;
    // No check stops the next one, and each openGate overwrites the texts of the one before. The
    // order is therefore a ranking: maintenance beats the version gate, which beats the address
    // gate.
    applyAddresses(urlMap);
    checkVersion(versionMap);
    std::time_t now = Common::now();
    checkAlert(alertMap, now);
    checkMaintenance(alertMap, now);
}
