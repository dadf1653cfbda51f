#pragma once
// The nesting bound of JSON that comes from outside (socket packets, REST bodies, settings, preferences,
// caches). nlohmann parses any depth without trouble, but copying, comparing or dumping a value recurses
// once per level, so a document of some 200,000 brackets overflows the stack long after it was parsed.
// Text nested deeper than the bound is refused as malformed JSON is.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Far above any document of the game (its deepest records nest some six levels).
inline constexpr int kMaxJsonDepth = 128;

// True when arrays and objects in `text` nest deeper than `limit` levels (a top-level array is one
// level). Brackets inside strings do not count. Reads `text` once, and stops at the first level past
// the bound; text that is not JSON may pass, and is then refused by the parser.
bool JsonNestsTooDeep(std::string_view text, int limit = kMaxJsonDepth);

// The reason a refused text gives in reports: "nested deeper than 128 levels".
std::string JsonTooDeepReason(int limit = kMaxJsonDepth);

// Parses outside JSON without exceptions: a discarded value when `text` is not JSON or nests deeper
// than kMaxJsonDepth.
nlohmann::json ParseJsonBounded(std::string_view text);

} // namespace platform
