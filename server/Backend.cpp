/*
 * Assembles the server's parts into one object and routes each request to the web API or to the
 * picture files. Construction takes the folder lock, opens the database, builds the stores and
 * services on it, then settles leftover chips before any table opens. The hub and the card room
 * need each other, so the hub gets its pointers last.
 */
#include "server/Backend.h"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>

#include "server/StartError.h"
#include "server/poker/HoldemTable.h"
#include "server/store/HousePlayers.h"
#include "server/teenpatti/TeenPattiTable.h"

namespace srv {

namespace {

std::unique_ptr<DataFolderLock> lockFolder(const ServerConfig& config) {
    // An in-memory database has no folder to hold, so the lock stays null.
    if (config.dataDir.empty()) return nullptr;
    return std::make_unique<DataFolderLock>(config.dataDir);
}

std::unique_ptr<Database> openDatabase(const ServerConfig& config) {
    const auto file = config.dataDir.empty() ? std::filesystem::path(":memory:") : config.dataDir / "server.sqlite";
    try {
        // Only SQLite's own exceptions become a StartError here; others pass through unchanged.
        return std::make_unique<Database>(file);
    } catch (const SQLite::Exception& error) {
        throw StartError(
            fmt::format("Cannot open the database {} ({}); move it away, or pass --data-dir with "
                        "another folder.",
                        file.string(), error.what()));
    }
}

}  // namespace

HttpAnswer Backend::answer(std::string_view method, std::string_view target, std::string_view body,
                           std::string_view client) {
    if (const auto scheme = target.find("://"); scheme != std::string_view::npos) {
        const auto path = target.find('/', scheme + 3);
        target = path == std::string_view::npos ? std::string_view("/") : target.substr(path);
    }
    const bool post = method == "POST";
    if (post && (target == "/api" || target == "/api/")) {
        auto reply = apiServer.answerBody(body, client);
        return {reply.status, std::move(reply.body), "application/json"};
    }
    // A POST to another path is looked up as a picture too.
    if (post || method == "GET") {
        if (auto file = pictureFiles.fetch(target)) return {200, std::move(file->body), std::move(file->contentType)};
    }
    return {404, "Not found\n", "text/plain"};
}

// Members are built in the header's order: the initializers read `settings`, since `config` is
// moved from, and the lock precedes the database and outlives it.
Backend::Backend(ServerConfig config, const Clock& clock, Random& random)
    : settings(std::move(config)),
      lock(lockFolder(settings)),
      db(openDatabase(settings)),
      userStore(*db, clock, random),
      chipLedger(*db, clock),
      chipsDesk(*db, chipLedger, clock, random),
      gameHub(userStore, chipLedger, clock),
      pictureFiles(settings),
      messages(settings.dataDir),
      allowances(clock),
      apiServer(ApiContext{*db, userStore, chipLedger, gameHub, clock, random, settings, pictureFiles, messages,
                           chipsDesk, allowances}),
      cardRoom(TableServices{gameHub, chipLedger, *db, random, settings.publicBase}),
      pushBook(*db, userStore, settings) {
    returnedStacks = chipLedger.returnAllTableChips();
    seedHousePlayers(*db, userStore, chipLedger, random);
    poker::openHoldemTables(cardRoom);
    teenpatti::openTeenPattiTables(cardRoom);
    cardRoom.setPresence(&gameHub);
    gameHub.setTables(&cardRoom);
    gameHub.setChipsDesk(&chipsDesk);
    gameHub.setPushBook(&pushBook);
}

}  // namespace srv
