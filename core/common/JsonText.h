#pragma once
// Writing JSON text by hand, for the few records that are stored as text.

#include <string>

/// The text as a JSON string literal, quotes included, with every character that needs it escaped.
std::string jsonQuoted(const std::string& text);
