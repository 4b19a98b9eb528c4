#pragma once
// An incoming one-to-one chat message; lives until its replies are handled.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class ShowPersonalChatMsg : public std::enable_shared_from_this<ShowPersonalChatMsg> {
public:
    void showPersonalChatMsg(HostEventRecord record);
};
