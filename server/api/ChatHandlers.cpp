#include <array>
#include <string_view>

#include "server/api/Handlers.h"

namespace srv::api {

namespace {
constexpr std::array<std::string_view, 10> kTableMessages = {
    "Good luck!", "Nice hand!", "Well played!", "Hurry up, please!",    "Thank you!",
    "Unlucky!",   "All in?",    "Let's go!",    "Good game, everyone!", "See you at the next table!",
};
}  // namespace

boost::json::value chatPredefinedMessages(ApiContext&, const ApiRequest&) {
    boost::json::array messages;
    for (const auto text : kTableMessages) messages.emplace_back(text);
    return boost::json::object{{"chat_messages", std::move(messages)}};
}

}  // namespace srv::api

namespace srv::api {

// TODO: personal conversations are stored once one-to-one chat exists; until then nobody has one.
boost::json::value chatConversations(ApiContext&, const ApiRequest&) {
    return boost::json::object{{"users", boost::json::array()}};
}

}  // namespace srv::api
