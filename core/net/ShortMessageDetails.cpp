#include "core/net/ShortMessageDetails.h"

#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

void ShortMessageDetails::getShortMessages() {
    // Unbound: the list serves the whole process, so a reply after its screen has closed still fills it.
    if (!shortMessageDetails) ApiFunctions().getShortMessageList(onShortMessagesFetched);
}

void ShortMessageDetails::onShortMessagesFetched(const eng::HttpResponse& reply) {
    const auto envelope = ApiFunctions::checkResponseDataValid(ApiFunctions::getResponseDataIntoChar(reply));
    if (!envelope) return;
    std::vector<std::string> texts;
    for (const eng::Json& message : (*envelope)["result"]["chat_messages"].elements())
        if (message.isString()) texts.push_back(message.text());
    if (!texts.empty()) shortMessageDetails = std::move(texts);
}
