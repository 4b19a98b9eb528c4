#pragma once
// How the builders of ApiFunctions start their forms. Inside core/net only.

#include <string>

#include "core/net/ApiFunctions.h"

// The loader and sending choices handed to CustomHttpRequest.
inline constexpr bool kLoader = true, kNoLoader = false;   // the busy loader over everything, or none
inline constexpr bool kImmediate = true, kQueued = false;  // ahead of the client's queue, or in it

namespace apiform {

/// The text of a request number: signed decimal.
std::string number(int value);

/// "purpose" and, when not empty, "class_name".
ApiForm operation(const char* purpose, const char* className);
/// The same with "user_token", the own user token as the record holds it now.
ApiForm ownOperation(const char* purpose, const char* className);

enum class RequestFrom { Sent, Left };
/// The device block of the account operations; "request_from" is "home_screen" unless left out.
void addDevice(ApiForm& form, RequestFrom requestFrom = RequestFrom::Sent);

}  // namespace apiform
