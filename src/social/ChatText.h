#pragma once
// The texts of the chat bubbles: other players' lines and names made safe to show (bounded, one
// line, never markup), the word wrap that keeps a bubble narrow and colours web links, and the tip
// bubble's label. Lengths count characters a reader sees, never bytes or markup.

#include <string>
#include <string_view>

namespace chat_text {

inline constexpr int kMaxLine = 256;
inline constexpr int kMaxName = 32;
inline constexpr int kMaxTipper = 12;
inline constexpr const char *kLinkColor = "#FFABFF";

// Characters of UTF-8 text (a malformed byte counts as one).
int Length(std::string_view text);
// The first `count` characters, never splitting one.
std::string Cut(std::string_view text, int count);
// At most `count` characters, line breaks and other control characters turned into blanks.
std::string Clean(std::string_view text, int count);
// A word holding a web or ftp address anywhere in it.
bool IsLink(std::string_view word);
// Rows of at most `maxRow` characters broken at blanks (a longer word cut into rows of its own),
// player text escaped, links coloured; blanks and line breaks trimmed at both ends.
std::string SpamProof(std::string_view text, int maxRow);
// "<b>150cc from ann                 </b>": the tipper cut to 12 characters and padded so that the
// amount and the name fill the row.
std::string TipLabel(std::string_view tipper, int coins, int maxRow);

} // namespace chat_text
