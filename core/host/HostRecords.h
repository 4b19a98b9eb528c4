#pragma once
// The shapes in which the host's data lives inside the core. Keys and values are texts exactly as the
// host sent them; numbers, truth values and comma lists stay text until their reader converts them.

#include <map>
#include <string>
#include <vector>

/// One host event: unique keys in ascending byte order; two keys that differ in case are two keys.
using HostEventRecord = std::map<std::string, std::string>;

/// Records in the order the host listed them.
using HostEventRecords = std::vector<HostEventRecord>;

/// One record list per lobby table: record 0 is the table, each further record one seated player.
using LobbyTableList = std::vector<HostEventRecords>;

/// What a reader gets for a key that the record lacks.
inline constexpr const char* kNotFound = "NOT_FOUND";
