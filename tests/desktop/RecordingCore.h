#pragma once
// A core that only writes down what the host handed it, one line per call.

#include <string>
#include <vector>

#include "desktop/CoreEntry.h"

class RecordingCore final : public desktop::CoreEntry {
public:
    void event(const HostCommand& record) override { calls.push_back("event " + text(record)); }
    void eventList(const desktop::HostRecords& records, const std::string& command) override {
        calls.push_back("list " + command + " " + std::to_string(records.size()));
    }
    void lobbyTables(const std::vector<desktop::HostRecords>& tables) override {
        calls.push_back("tables " + std::to_string(tables.size()));
    }
    void snapshot(const desktop::HostRecords& users, const desktop::HostRecords& extras) override {
        calls.push_back("snapshot " + std::to_string(users.size()) + " " + std::to_string(extras.size()));
    }
    void apiBase(const std::string& address) override { calls.push_back("apiBase " + address); }
    void appUpdate(const HostCommand& url, const HostCommand& alert, const HostCommand& version) override {
        calls.push_back("appUpdate " + text(url) + " " + text(alert) + " " + text(version));
    }
    void notificationType(const std::string& action, const std::string& userId) override {
        calls.push_back("notification [" + action + "] [" + userId + "]");
    }
    void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude) override {
        calls.push_back("location " + country + "|" + city + "|" + longitude + "|" + latitude);
    }

    /// {a=1, b=2}
    static std::string text(const HostCommand& record) {
        std::string out = "{";
        for (const auto& [key, value] : record) out += (out.size() > 1 ? ", " : "") + key + "=" + value;
        return out + "}";
    }

    std::vector<std::string> calls;
};
