#pragma once
// An incoming one-to-one chat message: into the open conversation with its sender, onto the sender's row, or
// onto the sliding reply banner; lives until its read mark is answered.

#include <memory>
#include <string>

#include "core/host/HostRecords.h"
#include "core/net/ApiFunctions.h"

/// Marks the conversation with that user read, queued behind earlier requests and without the loader.
void sendChatReadMark(const std::string& friendToken, ApiCallback done = {});

class ShowPersonalChatMsg : public std::enable_shared_from_this<ShowPersonalChatMsg> {
public:
    void showPersonalChatMsg(HostEventRecord record);
    void onUpdateReadStatusCallBack(const eng::HttpResponse& reply);

private:
    void postReadMark(const std::string& sender);
    void showBanner(const HostEventRecord& record);

    std::string message;
    std::string image;
};
