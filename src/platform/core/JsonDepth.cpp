/*
 * Measures nesting on the raw text before parsing, so text that is too deep is refused without
 * building a value.
 */
#include "platform/core/JsonDepth.h"

namespace platform {

bool JsonNestsTooDeep(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // A backslash shields the next character, so an escaped quote does not end the string.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
    case '"':
      inString = true;
      break;
    case '[':
    case '{':
      if (++depth > limit)
        return true;
      break;
    case ']':
    case '}':
      // Stray closers stop at zero; a negative depth would hide later openers from the limit.
      if (depth > 0)
        --depth;
      break;
    default:
      break;
    }
  }
  return false;
}

nlohmann::json ParseJsonBounded(std::string_view text) {
  if (JsonNestsTooDeep(text))
    return nlohmann::json(nlohmann::json::value_t::discarded);
  // With exceptions off, a syntax error also yields a discarded value, so callers need one test.
  return nlohmann::json::parse(text, nullptr, false);
}

std::string JsonTooDeepReason(int limit) { return "nested deeper than " + std::to_string(limit) + " levels"; }

} // namespace platform
