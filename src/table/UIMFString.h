#pragma once
// Text helpers of the table screen and the menu.

#include <string>

class UIMFString {
public:
  UIMFString() = delete;

  // Whole number with thousands separators ("{0:#,###0}"); a fraction rounds.
  static std::string NumberFormat(float number);
  // The text with its first character upper-cased; empty for an empty text.
  static std::string ToUpperFirstLetter(const std::string &text);
};
