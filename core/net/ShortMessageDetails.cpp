#include "core/net/ShortMessageDetails.h"

#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"

void ShortMessageDetails::getShortMessages() {
    // Unbound: the list serves the whole process, so a reply after its screen has closed still fills it.
    if (!shortMessageDetails)
        ApiFunctions().getShortMessageList(
            onResult(nullptr, [](const eng::Json& result) { onShortMessagesFetched(result); }));
}

void ShortMessageDetails::onShortMessagesFetched(const eng::Json& result) {
    std::vector<std::string> texts;
    for (const eng::Json& message : result["chat_messages"].elements())
        if (message.isString()) texts.push_back(message.text());
    if (!texts.empty()) shortMessageDetails = std::move(texts);
}
