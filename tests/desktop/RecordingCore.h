/*
 * Turns each call from the host into one line of text, so that a test can compare plain strings
 * instead of setting up a real core. Every override builds its line and hands it to note(), which
 * also stores the name of the scene running at that moment. The two lists therefore grow together,
 * and the entry at one index in calls belongs to the entry at the same index in scenes.
 */
#pragma once
// A core that only writes down what the host handed it, one line per call, and when.

#include <string>
#include <vector>

#include "desktop/CoreEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class RecordingCore final : public desktop::CoreEntry {
public:
    void event(const HostCommand& record) override { note("event " + text(record)); }
    // Only the command and the number of records are kept; what the records hold cannot be checked
    // from this line.
    void eventList(const desktop::HostRecords& records, const std::string& command) override {
        note("list " + command + " " + std::to_string(records.size()));
    }
    void lobbyTables(const std::vector<desktop::HostRecords>& tables) override {
        note("tables " + std::to_string(tables.size()));
    }
    // Two counts, users first: three users and no extras give "snapshot 3 0".
    void snapshot(const desktop::HostRecords& users, const desktop::HostRecords& extras) override {
        note("snapshot " + std::to_string(users.size()) + " " + std::to_string(extras.size()));
    }
    void apiBase(const std::string& address) override { note("apiBase " + address); }
    void replaceKeptAddresses(const std::string& api, const std::string& game) override {
        note("replaceKept " + api + " " + game);
    }
    void appUpdate(const HostCommand& url, const HostCommand& alert, const HostCommand& version) override {
        note("appUpdate " + text(url) + " " + text(alert) + " " + text(version));
    }
    void notificationType(const std::string& action, const std::string& userId) override {
        // The brackets make an empty argument visible: with both empty the line is "notification
        // [] []".
        note("notification [" + action + "] [" + userId + "]");
    }
    void currentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude) override {
        // The bars keep empty fields in their places, so a country alone, say India, gives
        // "location India|||".
        note("location " + country + "|" + city + "|" + longitude + "|" + latitude);
    }
    void videoLoading(const std::string& loaded) override { note("video loading " + loaded); }
    void videoReady() override { note("video ready"); }
    void videoCompleted() override { note("video completed"); }
    void tableVoiceText(const std::string& text) override { note("voice " + text); }
    void userAccount() override { note("user account"); }
    void conversationVoiceText(const std::string& text) override { note("dictated " + text); }
    void screenShot(const std::string& action, const std::string& filePath) override {
        note("screenshot " + action + " " + filePath);
    }
    void birthDate(const std::string& year, const std::string& monthName, const std::string& day,
                   const std::string& monthIndex) override {
        note("birth date " + year + "|" + monthName + "|" + day + "|" + monthIndex);
    }
    void searchLocation(const std::string& country, const std::string& city, const std::string& longitude,
                        const std::string& latitude) override {
        note("picked place " + country + "|" + city + "|" + longitude + "|" + latitude);
    }
    void denyLocation() override { note("location refused"); }
    // The third and fifth arguments are left unnamed and do not reach the line, so a test cannot
    // see their values here.
    void imageUpload(const std::string& kind, const std::string& status, const std::string&, const std::string& images,
                     const std::string&) override {
        note("upload " + kind + "|" + status + "|" + images);
    }

    /// {a=1, b=2}
    static std::string text(const HostCommand& record) {
        std::string out = "{";
        for (const auto& [key, value] : record) {
            // The opening brace alone has length 1, so the first pair gets no comma before it and
            // each later one does. An empty record gives "{}".
            if (out.size() > 1) out += ", ";
            out += key;
            out += "=";
            out += value;
        }
        return out + "}";
    }

    /// One line per call, and the scene that ran when it came.
    std::vector<std::string> calls, scenes;

private:
    // Both lists must get exactly one entry per call, or their indexes drift apart. With no scene
    // running an empty name is stored, which keeps them level.
    void note(std::string line) {
        calls.push_back(std::move(line));
        eng::Scene* running = eng::Director::get().runningScene();
        scenes.push_back(running ? running->name() : "");
    }
};
