#pragma once
// The header's money texts: a gain in the board's green with a leading "+", a loss in red with its own
// minus, nothing (an amount that shows as zero in the table's format) as "0" in white.

#include <string>

#include "platform/ui/Text.h"

namespace MoneyText {

struct Look {
  std::string text;
  platform::ui::Color color;
};

Look Of(float amount, const std::string &payoutN);
// Writes the amount into the text with its colour; nothing without a text.
void Write(platform::ui::Text *text, float amount, const std::string &payoutN);

} // namespace MoneyText
