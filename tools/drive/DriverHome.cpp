// The player that --home starts as: a member with an e-mail address, a name, a gender and a birth
// date, made through the server's own web API, whose profile record and sign-in state the app then
// finds in its settings as after an earlier sign-up on this device.

#include <functional>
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

using Post = std::function<std::string(const std::string&)>;

eng::Json call(const Post& post, const Form& form) {
    std::string body;
    for (const auto& [key, value] : form) body += (body.empty() ? "" : "&") + encoded(key) + "=" + encoded(value);
    const std::string answer = post(body);
    auto reply = eng::Json::parse(answer);
    if (!reply || (*reply)["status"].integer() != 1)
        throw DriverError(fmt::format("--home: the server refused \"{}\": {}", form.at("purpose"), answer));
    return *reply;
}

// The first seed is the player of every single-device run; others, on a shared server, are players of their own.
struct HomePlayer {
    std::string email, name, dob, gender;
};
HomePlayer homePlayer(std::uint64_t seed) {
    if (seed <= 1) return {"player@tavlin.test", "Asha Rao", "1994-5-12", "female"};
    static const char* const kNames[] = {"Omar Haddad", "Lena Berg", "Tomas Reyes"};
    return {fmt::format("player-{}@tavlin.test", seed), kNames[seed % 3], "1990-8-21",
            seed % 3 == 1 ? "female" : "male"};
}

}  // namespace

void seedHomePlayer(const Post& server, std::uint64_t seed) {
    const HomePlayer player = homePlayer(seed);
    const std::string device = seed <= 1 ? std::string("driver-device") : fmt::format("driver-device-{}", seed);
    eng::Json made = call(server, {{"purpose", "signUp"},
                                   {"class_name", "Accounts\\User"},
                                   {"device_id", device},
                                   {"email_id", player.email},
                                   {"password", "cards-and-chips"},
                                   {"user_token", ""}});
    const std::string token = made["result"]["user_token"].text();
    call(server, {{"purpose", "updateUserDetails"},
                  {"class_name", "Accounts\\User"},
                  {"request_type", "basic_info"},
                  {"user_token", token},
                  {"name", player.name},
                  {"dob", player.dob},
                  {"hide_dob", "0"},
                  {"gender", player.gender}});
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
    eng::Json profile =
        call(server,
             {{"purpose", "userDetails"}, {"user_token", token}, {"request_user_token", token}, {"device_id", device}});
    auto& settings = eng::Settings::get();
    settings.setText("po_user_details", profile["result"].write());
    settings.setText("po_is_user_logged_in", "true");
    settings.setText("pd_is_show_signup_layer", "true");
    settings.flush();
}

}  // namespace drive
