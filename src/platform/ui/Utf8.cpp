/*
 * Decodes and encodes UTF-8 one character at a time. Utf8Starts walks a string with Utf8Next and
 * Utf8Length counts its offsets, so counting and decoding agree on what one character is,
 * malformed bytes included. Utf8Append goes the other way.
 */
#include "platform/ui/Utf8.h"

namespace platform::ui {

// `i` must be below s.size(). Each return moves it on by at least one byte, which is what ends the
// loop in Utf8Starts.
char32_t Utf8Next(std::string_view s, std::size_t &i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return U'\uFFFD';
  }
  // Keeps the lead byte's payload: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
  char32_t c = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is decoded on its own next.
      ++i;
      return U'\uFFFD';
    }
    c = c << 6 | (b & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not characters; passed on they
  // would make the text invalid UTF-8 for whatever reads it next (a label, the server).
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++i;
    return U'\uFFFD';
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

std::vector<std::size_t> Utf8Starts(std::string_view s) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < s.size();) {
    out.push_back(i);
    Utf8Next(s, i);
  }
  out.push_back(s.size());
  return out;
}

// The closing offset is no character, hence the -1; an empty string gives {0} and so 0.
int Utf8Length(std::string_view s) { return static_cast<int>(Utf8Starts(s).size()) - 1; }

void Utf8Append(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

} // namespace platform::ui
