/*
 * Passes commands to the hub and events back to the receiver, remembering the latest sign-in
 * command and queueing commands while the connection is down.
 */
#include "tools/drive/DriverLink.h"

namespace drive {
namespace {

bool signsIn(const srv::Record& command) {
    return desktop::valueOf(command, "funcName") == "setPref" && desktop::valueOf(command, "key") == "loginToken";
}

}  // namespace

DriverLink::DriverLink(srv::GameHub& hub) : hub_(hub) {
    connect();
}

DriverLink::~DriverLink() {
    drop();
}

void DriverLink::connect() {
    connection_ = hub_.open([this](const srv::Event& event) {
        if (!receiver_) return;
        if (!filter_) return receiver_(event);
        srv::Event changed = event;
        filter_(changed);
        receiver_(std::move(changed));
    });
}

void DriverLink::send(const srv::Record& command) {
    // Noted before the connection is checked, so a login or kickUser sent while down still decides
    // what restore() signs in with.
    if (signsIn(command)) signIn_ = command;
    if (desktop::valueOf(command, "funcName") == "kickUser") signIn_.reset();
    if (connection_) return hub_.receive(*connection_, command);
    waiting_.push_back(command);
    while (waiting_.size() > kMaxWaiting) waiting_.pop_front();
}

void DriverLink::drop() {
    if (!connection_) return;
    hub_.close(*connection_);
    connection_.reset();
}

void DriverLink::restore() {
    if (connection_) return;
    connect();
    if (signIn_) hub_.receive(*connection_, *signIn_);
    std::deque<srv::Record> held;
    // Emptied first, since send() queues here again should the connection drop during the replay.
    held.swap(waiting_);
    for (const auto& command : held) send(command);
}

}  // namespace drive
