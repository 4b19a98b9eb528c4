#pragma once

#include <memory>

#include "server/Allowance.h"
#include "server/Clock.h"
#include "server/Config.h"
#include "server/Random.h"
#include "server/api/ApiServer.h"
#include "server/api/PlayerPushBook.h"
#include "server/economy/ChipsDesk.h"
#include "server/files/Outbox.h"
#include "server/files/Pictures.h"
#include "server/hub/GameHub.h"
#include "server/store/DataFolderLock.h"
#include "server/store/Database.h"
#include "server/store/Ledger.h"
#include "server/store/Users.h"
#include "server/tables/CardRoom.h"

namespace srv {

/// An HTTP answer, before any socket sees it.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType;
};

/// The whole local server without its sockets. The transport serves it over loopback; the driver and the
/// tests call it directly:
///   answer("POST", "/api", body)                   -> what the transport would send back, for any request
///   api().handle(form) or api().handleBody(body)   -> the JSON reply text of a web-API request
///   pictures().fetch("/up/uploads/...")            -> a picture or resource file, or nothing (HTTP 404)
///   hub().open(sink), receive(id, command), close(id), tick()   -> the real-time link
/// Everything runs on the caller's one thread.
class Backend {
public:
    /// Opens (or creates) the database in config.dataDir, an in-memory one when that is empty; returns the
    /// chips left on tables by a crash to their wallets and adds the house players at the first start.
    Backend(ServerConfig config, const Clock& clock, Random& random);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// `target` is the path of the address, or the whole address ("http://127.0.0.1:47800/api"); `client` the
    /// network address the request came from, empty for a caller in this process.
    HttpAnswer answer(std::string_view method, std::string_view target, std::string_view body,
                      std::string_view client = {});

    ApiServer& api() { return apiServer; }
    GameHub& hub() { return gameHub; }
    const Pictures& pictures() const { return pictureFiles; }
    const Outbox& outbox() const { return messages; }
    Users& users() { return userStore; }
    Ledger& ledger() { return chipLedger; }
    ChipsDesk& chips() { return chipsDesk; }
    Database& database() { return *db; }
    CardRoom& tables() { return cardRoom; }
    const ServerConfig& config() const { return settings; }
    /// Picture addresses name the port that the transport got, known only once it listens.
    void setPublicBase(std::string base) { settings.publicBase = std::move(base); }

    /// Table stacks that start-up found and returned to their wallets.
    int stacksReturnedAtStart() const { return returnedStacks; }

private:
    ServerConfig settings;
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<Database> db;
    Users userStore;
    Ledger chipLedger;
    ChipsDesk chipsDesk;
    GameHub gameHub;
    Pictures pictureFiles;
    Outbox messages;
    ApiAllowances allowances;
    ApiServer apiServer;
    CardRoom cardRoom;
    api::PlayerPushBook pushBook;
    int returnedStacks = 0;
};

}  // namespace srv
