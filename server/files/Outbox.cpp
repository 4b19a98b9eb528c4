/*
 * Stores each message as its own text file, or appends it to a list when there is no folder.
 */
#include "server/files/Outbox.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace srv {

// An empty path must stay empty, because send takes that as the sign to keep messages in memory.
Outbox::Outbox(const std::filesystem::path& dataDir) : directory(dataDir.empty() ? dataDir : dataDir / "outbox") {}

void Outbox::send(const OutboxMessage& message, std::int64_t atSeconds) {
    ++sequence;
    if (directory.empty()) {
        inMemory.push_back(message);
        return;
    }
    std::filesystem::create_directories(directory);
    // The name holds no part of the address, so that outside text never becomes a path.
    std::filesystem::path file;
    // The empty name forces a first pass. sequence restarts with each Outbox, so attempt steps
    // past files that are already there.
    for (int attempt = 0; file.empty() || std::filesystem::exists(file); ++attempt) {
        file = directory / fmt::format("{}-{}-{}.txt", atSeconds, sequence, attempt);
    }
    std::ofstream out(file, std::ios::binary);
    out << "To: " << message.to << "\nSubject: " << message.subject << "\n\n" << message.body;
    // Closing flushes the buffer, so a late write error shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("the outbox message could not be written");
}

}  // namespace srv
