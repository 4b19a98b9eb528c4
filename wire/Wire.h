#pragma once
// The records of the real-time link between a device's host and the game server, and their JSON framing.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace srv {

/// A host command ("funcName") or a host event ("cmd"): text keys to text values.
using Record = std::map<std::string, std::string>;

/// An event list: the hand result, the lobby list.
struct RecordList {
    std::vector<Record> records;
    bool operator==(const RecordList&) const = default;
};

/// The lobby's tables: per table, its own record first and then one record per seated player.
struct TableList {
    std::vector<std::vector<Record>> tables;
    bool operator==(const TableList&) const = default;
};

/// A table's full state: one record per seated user and the table's own records.
struct Snapshot {
    std::vector<Record> users;
    std::vector<Record> extras;
    bool operator==(const Snapshot&) const = default;
};

/// One message from the server to a host.
using Event = std::variant<Record, RecordList, TableList, Snapshot>;

/// The JSON framing of the real-time link, one WebSocket text message each:
///   host to server:  {"funcName": "...", ...}                         one command, every value a string
///   server to host:  {"event": {...}}                                  one event record
///                    {"list": [{...}, ...]}                            an event list
///                    {"tables": [[{...}, ...], ...]}                   the lobby's tables
///                    {"snapshot": {"users": [{...}], "extras": [{...}]}}
std::string encodeEvent(const Event& event);
std::optional<Event> decodeEvent(std::string_view text);
std::string encodeCommand(const Record& command);
/// Nothing unless the text is one flat object of strings.
std::optional<Record> decodeCommand(std::string_view text);

}  // namespace srv
