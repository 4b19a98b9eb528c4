#include "server/Backend.h"

#include "server/store/HousePlayers.h"

namespace srv {

namespace {

std::unique_ptr<DataFolderLock> lockFolder(const ServerConfig& config) {
    if (config.dataDir.empty()) return nullptr;
    return std::make_unique<DataFolderLock>(config.dataDir);
}

std::unique_ptr<Database> openDatabase(const ServerConfig& config) {
    return std::make_unique<Database>(config.dataDir.empty() ? std::filesystem::path(":memory:")
                                                             : config.dataDir / "server.sqlite");
}

}  // namespace

Backend::Backend(ServerConfig config, const Clock& clock, Random& random)
    : settings(std::move(config)),
      lock(lockFolder(settings)),
      db(openDatabase(settings)),
      userStore(*db, clock, random),
      chipLedger(*db, clock),
      gameHub(userStore, chipLedger, clock),
      apiServer(ApiContext{*db, userStore, chipLedger, gameHub, clock, random, settings}),
      pictureFiles(settings) {
    returnedStacks = chipLedger.returnAllTableChips();
    seedHousePlayers(*db, userStore, chipLedger, random);
}

}  // namespace srv
