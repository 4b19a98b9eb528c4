#pragma once
// Replies as a web server would give them, for tests that stand in for one.

#include <string>

#include "engine/io/Http.h"

/// A reply with this status and body; kNoStatus makes a failed transfer.
inline eng::HttpResponse reply(long code, std::string body) {
    eng::HttpResponse response;
    response.code = code;
    response.success = code != eng::HttpResponse::kNoStatus;
    response.body = std::move(body);
    return response;
}
