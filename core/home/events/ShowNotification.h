#pragma once
// A pushed notification shown as a sliding banner.

#include "core/host/HostRecords.h"

namespace eng {
class Scene;
}
class NotificationLayer;

class ShowNotification {
public:
    /// On the running scene; with none nothing is shown or stored.
    void showNotification(HostEventRecord record);
    /// Replaces a banner that scene shows, keeps a table invitation in the invite log, and slides the
    /// new banner in; the banner, or null.
    static NotificationLayer* showOn(eng::Scene* scene, HostEventRecord record);
};
