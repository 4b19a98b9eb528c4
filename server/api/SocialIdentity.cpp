// The local social network that the desktop host stands in for: it hands out identities whose ids are
// long random texts, so that a social sign-in names only an identity that this server itself issued.
#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::string_view kFolder = "social/";
constexpr std::array<const char*, 8> kNames{"Maya Lind",  "Tomas Reyes", "Aiko Sato",  "Omar Haddad",
                                            "Lena Vogel", "Kofi Mensah", "Priya Nair", "Jonas Berg"};

/// A portrait of the built house players' pictures, copied as the identity's own; empty when none is built.
std::string keepPortrait(ApiContext& context, const std::string& id) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path avatars = context.config.assetDir / "avatars";
    std::vector<fs::path> portraits;
    for (fs::directory_iterator it(avatars, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".png") portraits.push_back(it->path());
    if (portraits.empty() || context.config.dataDir.empty()) return {};
    std::sort(portraits.begin(), portraits.end());
    const fs::path& portrait = portraits[context.random.below(static_cast<std::uint32_t>(portraits.size()))];
    const std::string name = fmt::format("{}{}.png", kFolder, id);
    const fs::path target = context.config.dataDir / "uploads" / name;
    fs::create_directories(target.parent_path(), error);
    fs::copy_file(portrait, target, fs::copy_options::overwrite_existing, error);
    return error ? std::string() : name;
}

}  // namespace

boost::json::value socialIdentity(ApiContext& context, const ApiRequest&) {
    const std::string id = context.random.hex(kIdBytes);
    const std::string name = kNames[context.random.below(static_cast<std::uint32_t>(kNames.size()))];
    const std::string picture = keepPortrait(context, id);
    SQLite::Statement insert(context.db.sql(), "INSERT INTO social_identities (id, name, picture) VALUES (?, ?, ?)");
    insert.bind(1, id);
    insert.bind(2, name);
    insert.bind(3, picture);
    insert.exec();
    return boost::json::object{{"id", id},
                               {"name", name},
                               {"email", ""},
                               {"picture", picture.empty() ? "" : pictureAddress(context.config, picture)}};
}

bool isIssuedSocialId(ApiContext& context, const std::string& id) {
    SQLite::Statement query(context.db.sql(), "SELECT 1 FROM social_identities WHERE id = ?");
    query.bind(1, id);
    return query.executeStep();
}

}  // namespace srv::api
