#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace srv {

/// An API request form: text keys to text values.
using Form = std::map<std::string, std::string>;

/// Decodes an application/x-www-form-urlencoded body. Both "+" and "%20" read as a blank; when a key occurs
/// twice the first value stays. Nothing when the body is malformed (a broken percent escape). `decodedBytes`, when
/// given, receives the size of every key and value decoded, the repeated ones included.
std::optional<Form> decodeForm(std::string_view body, std::size_t* decodedBytes = nullptr);

/// Decodes one percent-encoded component; nothing for a broken escape.
std::optional<std::string> decodeComponent(std::string_view text);

/// Encodes a form the way clients do, keys in ascending order; for tests and tools.
std::string encodeForm(const Form& form);

}  // namespace srv
