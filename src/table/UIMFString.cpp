#include "table/UIMFString.h"

#include <cctype>

#include "platform/core/NumberFormat.h"

std::string UIMFString::NumberFormat(float number) { return platform::FormatNumber(number, "{0:#,###0}"); }

std::string UIMFString::ToUpperFirstLetter(const std::string &text) {
  if (text.empty())
    return {};
  std::string out = text;
  // Only a letter of one byte has an upper case here; a longer UTF-8 character stays as it is.
  const auto first = static_cast<unsigned char>(out[0]);
  if (first < 0x80)
    out[0] = static_cast<char>(std::toupper(first));
  return out;
}
