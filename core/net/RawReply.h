#pragma once
// A completion that takes the reply as it came, status and body unread. Only the web client's own code and its
// tests take one: a screen reads a reply through onResult or onLoginResult, which read the envelope once for it.

#include "core/net/ApiFunctions.h"

/// Runs fn with each reply that the web client hands on, its status and envelope unread.
ApiCallback rawReply(ApiCallback::Fn fn);
