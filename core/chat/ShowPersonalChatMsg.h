#pragma once
// An incoming one-to-one chat message: into the open conversation with its sender, onto the sender's row, or
// onto the sliding reply banner.

#include <memory>
#include <string>

#include "core/host/HostRecords.h"
#include "core/net/ApiFunctions.h"

class ShowPersonalChatMsg : public std::enable_shared_from_this<ShowPersonalChatMsg> {
public:
    void showPersonalChatMsg(HostEventRecord record);

private:
    void showBanner(const HostEventRecord& record);

    std::string message;
    std::string image;
};
