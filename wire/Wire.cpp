/*
 * Turns events and commands into JSON text and back. An event is an object with exactly one
 * member, whose key (event, list, tables or snapshot) tells which kind it holds; a command is a
 * bare record with no such wrapper. EventWriter and decodeEvent must agree on these keys. Decoding
 * is all or nothing: one malformed record makes the whole message come back empty instead of
 * partly filled.
 */
#include "wire/Wire.h"

#include <boost/json.hpp>

namespace srv {

namespace {

boost::json::object recordToJson(const Record& record) {
    boost::json::object object;
    for (const auto& [key, value] : record) object[key] = value;
    return object;
}

boost::json::array recordsToJson(const std::vector<Record>& records) {
    boost::json::array array;
    for (const auto& record : records) array.push_back(recordToJson(record));
    return array;
}

// Values must be JSON strings: {"amount":"5"} is accepted, {"amount":5} rejects the whole record.
// An empty object is a valid, empty record.
std::optional<Record> recordFromJson(const boost::json::value& value) {
    if (!value.is_object()) return std::nullopt;
    Record record;
    for (const auto& member : value.get_object()) {
        if (!member.value().is_string()) return std::nullopt;
        record.emplace(std::string(member.key()), std::string(member.value().get_string()));
    }
    return record;
}

// Takes a pointer so that the result of if_contains can be passed straight in, null for a missing
// key. An empty array is a success with no records, distinct from nullopt.
std::optional<std::vector<Record>> recordsFromJson(const boost::json::value* value) {
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<Record> records;
    for (const auto& element : value->get_array()) {
        auto record = recordFromJson(element);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

std::optional<boost::json::value> parse(std::string_view text) {
    boost::system::error_code error;
    // The overload with an error code reports malformed text, including extra text after the
    // value, through error instead of throwing.
    auto value = boost::json::parse(text, error);
    if (error) return std::nullopt;
    return value;
}

// One overload for each kind of event; std::visit does not compile if a kind is added to Event
// without one here.
struct EventWriter {
    boost::json::object operator()(const Record& record) const { return {{"event", recordToJson(record)}}; }
    boost::json::object operator()(const RecordList& list) const { return {{"list", recordsToJson(list.records)}}; }
    boost::json::object operator()(const TableList& list) const {
        boost::json::array tables;
        for (const auto& table : list.tables) tables.push_back(recordsToJson(table));
        return {{"tables", std::move(tables)}};
    }
    boost::json::object operator()(const Snapshot& snapshot) const {
        return {{"snapshot", {{"users", recordsToJson(snapshot.users)}, {"extras", recordsToJson(snapshot.extras)}}}};
    }
};

}  // namespace

std::string encodeEvent(const Event& event) {
    return boost::json::serialize(std::visit(EventWriter{}, event));
}

std::optional<Event> decodeEvent(std::string_view text) {
    const auto value = parse(text);
    // The size check refuses mixed messages: an object with both "event" and "list" is not decoded
    // as either.
    if (!value || !value->is_object() || value->get_object().size() != 1) return std::nullopt;
    const auto& object = value->get_object();
    // Once the key is "event" no other branch is tried, and a bad record falls through to the
    // nullopt at the end.
    if (const auto* record = object.if_contains("event")) {
        if (auto decoded = recordFromJson(*record)) return Event(std::move(*decoded));
    } else if (auto list = recordsFromJson(object.if_contains("list"))) {
        return Event(RecordList{std::move(*list)});
    } else if (const auto* tables = object.if_contains("tables"); tables && tables->is_array()) {
        // Tables are arrays within an array: [[{"a":"1"}],[]] gives two tables, the second empty.
        // One bad table drops them all.
        TableList decoded;
        for (const auto& table : tables->get_array()) {
            auto records = recordsFromJson(&table);
            if (!records) return std::nullopt;
            decoded.tables.push_back(std::move(*records));
        }
        return Event(std::move(decoded));
    } else if (const auto* snapshot = object.if_contains("snapshot"); snapshot && snapshot->is_object()) {
        // Both lists must be present and well formed, though either may be empty. Other members
        // inside the snapshot are ignored.
        auto users = recordsFromJson(snapshot->get_object().if_contains("users"));
        auto extras = recordsFromJson(snapshot->get_object().if_contains("extras"));
        if (users && extras) return Event(Snapshot{std::move(*users), std::move(*extras)});
    }
    return std::nullopt;
}

std::string encodeCommand(const Record& command) {
    return boost::json::serialize(recordToJson(command));
}

// Malformed JSON and JSON that is not a record of strings both give nullopt, so the caller cannot
// tell them apart.
std::optional<Record> decodeCommand(std::string_view text) {
    const auto value = parse(text);
    if (!value) return std::nullopt;
    return recordFromJson(*value);
}

}  // namespace srv
