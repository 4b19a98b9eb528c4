// The player that --home starts as: a member with an e-mail address, a name, a gender and a birth
// date, made through the server's own web API, whose profile record and sign-in state the app then
// finds in its settings as after an earlier sign-up on this device.

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

using Form = std::map<std::string, std::string>;

std::string encoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

eng::Json call(DriverServer& server, const Form& form) {
    std::string body;
    for (const auto& [key, value] : form) body += (body.empty() ? "" : "&") + encoded(key) + "=" + encoded(value);
    auto answer = server.backend().answer("POST", "/api", body);
    auto reply = eng::Json::parse(answer.body);
    if (!reply || (*reply)["status"].integer() != 1)
        throw DriverError(fmt::format("--home: the server refused \"{}\": {}", form.at("purpose"), answer.body));
    return *reply;
}

}  // namespace

void seedHomePlayer(DriverServer& server) {
    eng::Json made = call(server, {{"purpose", "signUp"},
                                   {"class_name", "Accounts\\User"},
                                   {"device_id", "driver-device"},
                                   {"email_id", "player@tavlin.test"},
                                   {"password", "cards-and-chips"},
                                   {"user_token", ""}});
    const std::string token = made["result"]["user_token"].text();
    call(server, {{"purpose", "updateUserDetails"},
                  {"class_name", "Accounts\\User"},
                  {"request_type", "basic_info"},
                  {"user_token", token},
                  {"name", "Asha Rao"},
                  {"dob", "1994-5-12"},
                  {"hide_dob", "0"},
                  {"gender", "female"}});
    // Today's daily bonus is taken, so that the home screen opens with no popup over it.
    eng::Json bonus = call(
        server,
        {{"purpose", "getDailyBonusOptions"}, {"class_name", "DailyBonus"}, {"user_token", token}, {"version", "new"}});
    for (const eng::Json& option : bonus["result"]["daily_bonus_options"].elements()) {
        if (option["status"].text() != "CLAIM") continue;
        call(server, {{"purpose", "claimDailyBonus"},
                      {"class_name", "DailyBonus"},
                      {"user_token", token},
                      {"version", "new"},
                      {"claim_type", "claim"},
                      {"daily_bonus_day", option["day_number"].text()}});
        break;
    }
    eng::Json profile = call(server, {{"purpose", "userDetails"},
                                      {"user_token", token},
                                      {"request_user_token", token},
                                      {"device_id", "driver-device"}});
    auto& settings = eng::Settings::get();
    settings.setText("po_user_details", profile["result"].write());
    settings.setText("po_is_user_logged_in", "true");
    settings.setText("pd_is_show_signup_layer", "true");
    settings.flush();
}

}  // namespace drive
