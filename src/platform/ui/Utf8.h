#pragma once
// Character-wise access to UTF-8 strings for editing: a malformed byte counts as one character.

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// Byte offsets where each character starts, plus the string's length at the end.
std::vector<std::size_t> Utf8Starts(std::string_view s);
int Utf8Length(std::string_view s);
// Decodes one character at `i` and advances past it; a malformed byte gives U+FFFD.
char32_t Utf8Next(std::string_view s, std::size_t &i);
void Utf8Append(std::string &out, char32_t c);

} // namespace platform::ui
