#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace srv {

/// One message for a player, such as a password-reset code.
struct OutboxMessage {
    std::string to;
    std::string subject;
    std::string body;
};

/// Where the server's messages to players go instead of a mail server: one text file per message in the
/// folder's "outbox", or, for a server without a data folder, a list in memory.
class Outbox {
public:
    /// `dataDir` empty: the messages stay in memory.
    explicit Outbox(const std::filesystem::path& dataDir);

    /// Throws std::runtime_error when the file cannot be written, so that the caller's change is undone.
    void send(const OutboxMessage& message, std::int64_t atSeconds);

    /// The messages sent by a server without a data folder, oldest first.
    const std::vector<OutboxMessage>& kept() const { return inMemory; }
    /// The folder of the message files; empty for a server without a data folder.
    const std::filesystem::path& folder() const { return directory; }

private:
    std::filesystem::path directory;
    std::vector<OutboxMessage> inMemory;
    int sequence = 0;
};

}  // namespace srv
