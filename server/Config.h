#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "wire/HostNames.h"  // kDefaultPort

namespace srv {

/// Where the server keeps and finds things, and how clients reach it.
struct ServerConfig {
    std::filesystem::path dataDir;   ///< the database and uploaded pictures; empty: an in-memory database
    std::filesystem::path assetDir;  ///< built pictures served below "up/uploads/"
    std::string publicBase = "http://127.0.0.1:47800/";  ///< the game address; ends in "/"
    std::string resourceVersion = "2";                   ///< announced by "getAppResources"; clients start at "1"
};

// What one client may send, hold or ask for. Each bound is named in docs/server.md ("What a hostile client can do"),
// with the test that keeps it.

// The HTTP transport.
/// The request line and header block together; a longer one (one line or many) gets HTTP 431, then the socket closes.
inline constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
/// The most that an API request's form may hold, its keys and values decoded; more is refused with HTTP 413.
inline constexpr std::size_t kMaxApiBody = 64 * 1024;
/// A photo upload ("addGalleryImage", or "updateProfile" with "gallery_image") may be larger: its picture travels in
/// the form as base64. No body is read beyond it; the others' limit applies to the decoded form.
inline constexpr std::size_t kMaxUploadBody = 6 * 1024 * 1024;
/// The largest picture a photo upload may hold, once decoded.
inline constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

// The real-time link.
/// One message a client sends.
inline constexpr std::size_t kMaxLinkMessage = 64 * 1024;
/// What waits to be written to one client; a client that lets more pile up, by not reading, is disconnected and
/// what waited for it is freed.
inline constexpr std::size_t kMaxLinkBacklog = 1024 * 1024;
/// A link that receives nothing for this long, not even the answer to the server's ping (sent at half of it), is
/// closed.
inline constexpr std::chrono::milliseconds kLinkIdleTimeout = std::chrono::minutes(5);

// Stored texts, refused beyond their length, never cut. Counted in characters; four bytes is the most one takes.
inline constexpr std::size_t kMaxNameCharacters = 100;          ///< a player's name (the name boxes take 100)
inline constexpr std::size_t kMaxTextCharacters = 200;          ///< a profile detail: job, city, gender, ...
inline constexpr std::size_t kMaxLongTextCharacters = 1000;     ///< "about" (its box takes 500)
inline constexpr std::size_t kMaxChatMessageCharacters = 1000;  ///< one message of a conversation
inline constexpr std::size_t kMaxDeviceId = 128;                ///< "device_id", in bytes

// Password resets.
/// Codes sent for one account within the window; the next request is refused until the oldest leaves it.
inline constexpr int kResetCodesPerAccount = 3;
/// Reset requests from one network address within the window, for any address asked about (known or not).
inline constexpr int kResetRequestsPerAddress = 10;
inline constexpr std::int64_t kResetWindowSeconds = 60 * 60;
/// Wrong codes for one account within the window, over all its codes, after which it takes no code, the right one
/// neither, for the wait from the last; as the login counts wrong passwords.
inline constexpr int kMaxWrongResetCodes = 5;
inline constexpr std::int64_t kWrongResetCodeWindowSeconds = 15 * 60;
inline constexpr std::int64_t kWrongResetCodeWaitSeconds = 15 * 60;

/// At most `most` times in any stretch of `window`.
struct Bound {
    int most;
    std::chrono::seconds window;
};

// Places.
/// Another player's place is known to others only as the cell of a fixed grid of about this many kilometres a side
/// that holds it, and the asker's own as his: every distance is measured between the two cells' centres, in whole
/// kilometres.
inline constexpr double kPlaceCellKm = 2;
/// Moves of one account's own stored place into another cell of that grid.
inline constexpr Bound kPlaceMoves{10, std::chrono::hours(1)};
/// People searches of one account that find anew (a later page of the same search reads what the first found).
inline constexpr Bound kPeopleSearches{30, std::chrono::minutes(10)};

// Accounts and rewards.
/// New accounts (guests, members and first social sign-ins) made from one network address; a caller in this
/// process names none and is not counted.
inline constexpr Bound kNewAccountsPerAddress{60, std::chrono::hours(1)};
/// Referral rewards paid to one referrer; a device is referred once, ever.
inline constexpr Bound kReferralsPerReferrer{5, std::chrono::hours(24)};

// Pushes between players: of one kind, from one player to one other.
inline constexpr Bound kFriendRequestPushes{1, std::chrono::hours(24)};
inline constexpr Bound kAcceptancePushes{1, std::chrono::hours(24)};
inline constexpr Bound kInvitationPushes{1, std::chrono::minutes(10)};

}  // namespace srv
