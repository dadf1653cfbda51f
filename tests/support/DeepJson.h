#pragma once
// JSON text nested far past the parsers' bound, as a hostile peer or a damaged file may hold it: copying
// or dumping the parsed value would overflow the stack.

#include <string>

// `levels` arrays one inside the other, around `inner`.
inline std::string DeepJson(int levels = 200'000, const std::string &inner = "") {
  return std::string(static_cast<std::size_t>(levels), '[') + inner +
         std::string(static_cast<std::size_t>(levels), ']');
}
