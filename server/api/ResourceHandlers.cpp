/*
 * Builds the JSON answers that tell a client which emoji and table art there are, which app
 * version to expect and which offers run. One scan of the stored pictures per emoji set yields
 * catalogue places, and those places feed both the comma-joined name lists and the detailed
 * entries, so the two cannot disagree. The offers work from a single clock reading, from which
 * both the countdown and the day stamp follow.
 */
#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "catalogue/Emoji.h"
#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/economy/Chips.h"

namespace srv::api {

namespace {

// Table art as the table reads it: the empty chair, nine seat chairs, the backdrop and the table.
constexpr std::array<std::string_view, 12> kTableArt = {
    "chair.png",   "chair-1.png", "chair-2.png", "chair-3.png", "chair-4.png", "chair-5.png",
    "chair-6.png", "chair-7.png", "chair-8.png", "chair-9.png", "mainBg.jpg",  "table.png",
};

/// The emoji of a set whose icon the server can hand out, by their place in the catalogue (icon "icon-N" is place
/// N - 1); an emoji without its icon is not offered at all.
std::vector<std::size_t> availableEmoji(const ApiContext& context, std::string_view set) {
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < catalogue::kEmoji.size(); ++i) {
        // A missing picture leaves a gap and does not renumber the rest: without icon-2.png the
        // places run 0, 2, 3 and so on, and each later emoji keeps its own icon.
        if (context.pictures.has(fmt::format("resources/Emoji/{}/icon-{}.png", set, i + 1))) numbers.push_back(i);
    }
    return numbers;
}

std::string emojiList(const std::vector<std::size_t>& numbers) {
    std::string list;
    // The separator depends on whether anything has been written yet, so two names give "A,B", one
    // gives "A" and no places give an empty text.
    for (const std::size_t i : numbers) list += (list.empty() ? "" : ",") + std::string(catalogue::kEmoji[i].name);
    return list;
}

boost::json::array emojiSet(const std::vector<std::size_t>& numbers) {
    boost::json::array set;
    for (const std::size_t i : numbers) {
        // The shift by one must match the file name tested in availableEmoji: place 4 was found as
        // icon-5.png and is announced as "icon-5".
        set.push_back(boost::json::object{{"icon_name", fmt::format("icon-{}", i + 1)},
                                          {"spine_name", catalogue::kEmoji[i].name}});
    }
    return set;
}

boost::json::array tableArt() {
    boost::json::array art;
    for (const auto name : kTableArt) art.push_back(boost::json::object{{"icon_name", name}});
    return art;
}

// Splits the moment into whole days, which give the date, and the rest, which gives the time of
// day. No time zone is applied: 90061 is one day plus 3661 seconds and becomes "1970-01-02
// 01:01:01".
std::string utcStamp(std::int64_t seconds) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{moment - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace

boost::json::value appResources(ApiContext& context, const ApiRequest& request) {
    const std::string& current = context.config.resourceVersion;
    // The pictures are looked up whatever version the client holds, because the two name lists are
    // sent in either case.
    const auto boys = availableEmoji(context, "boy");
    const auto girls = availableEmoji(context, "girl");
    // Each key starts with an empty array, so an up-to-date client gets the same shape of answer,
    // only with nothing in it.
    boost::json::object emoji{{"boy", boost::json::array()}, {"girl", boost::json::array()}};
    boost::json::object theme{{"theme-1", boost::json::array()}, {"pro-table", boost::json::array()}};
    // A client that holds the current version is told of nothing new to fetch.
    if (request.text("version_id") != current) {
        emoji["boy"] = emojiSet(boys);
        emoji["girl"] = emojiSet(girls);
        theme["theme-1"] = tableArt();
        theme["pro-table"] = tableArt();
    }
    return boost::json::object{{"version_id", current},
                               {"emo_girls_str", emojiList(girls)},
                               {"emo_boys_str", emojiList(boys)},
                               {"emoji", std::move(emoji)},
                               {"theme", std::move(theme)}};
}

boost::json::value appVersion(ApiContext&, const ApiRequest&) {
    return boost::json::object{{"app_version", "20"}, {"message", ""}};
}

boost::json::value offers(ApiContext& context, const ApiRequest&) {
    const std::int64_t now = context.clock.seconds();
    // Exactly at midnight the remainder is 0 and a full 86400 seconds are left, so the countdown
    // starts at 24:00:00 and reaches 1 in the day's last second.
    const std::int64_t left = chips::kSecondsPerDay - now % chips::kSecondsPerDay;
    // Rounded down to the last UTC midnight, so the stamp stays the same all day and changes
    // together with the countdown's restart.
    const std::string created = utcStamp(now - now % chips::kSecondsPerDay);
    boost::json::array list;
    for (const auto& offer : chips::kOffers) {
        // An offer without an end at midnight sends an empty clock and "0" seconds. For a timed
        // one, 3725 seconds left read "01:02:05" and "3725".
        const bool timed = offer.endsAtMidnight;
        list.push_back(boost::json::object{
            {"status", "1"},
            {"banner_type", offer.type},
            {"ID", offer.id},
            {"title", offer.title},
            {"offer_benefit", offer.benefit},
            {"banner_image", offer.banner},
            {"shop_image", offer.banner},
            {"time_diff", timed ? fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60) : ""},
            {"time_diff_sec", timed ? std::to_string(left) : "0"},
            {"description", offer.description},
            {"created_at", created},
            {"updated_at", created}});
    }
    return list;
}

}  // namespace srv::api
