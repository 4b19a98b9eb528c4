#include "desktop/CoreEntry.h"

#include "core/common/Common.h"

namespace desktop {
namespace {

// TODO: hand each of these to AndroidToCpp (callFromAndroid, callFromAndroidArrayMapDetails,
// callFromAndroidArrayMap, callFromAndroidMapsArray, callBackAppUpdateInfo, callBackGetNotificationType,
// callBackCurrentLocation) once the core's dispatcher is in.
class AppCore final : public CoreEntry {
public:
    void event(const HostCommand&) override {}
    void eventList(const HostRecords&, const std::string&) override {}
    void lobbyTables(const std::vector<HostRecords>&) override {}
    void snapshot(const HostRecords&, const HostRecords&) override {}
    void apiBase(const std::string& address) override { Common::setPHPApiBaseURL(address.c_str()); }
    void appUpdate(const HostCommand&, const HostCommand&, const HostCommand&) override {}
    void notificationType(const std::string&, const std::string&) override {}
    void currentLocation(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace

CoreEntry& appCore() {
    static AppCore core;
    return core;
}

}  // namespace desktop
