#pragma once
// The money text of the roll-detail history's top bar and private net: "+" before a gain, "NIL" for
// exactly nothing, in whole units ("N0") or with cents ("N2").

#include <string>

#include "platform/core/NumberFormat.h"

namespace history_money {

enum class Sign { Negative, Zero, Positive };

struct MoneyText {
  std::string text;
  Sign sign = Sign::Zero; // picks the zero, positive or negative colour
};

inline MoneyText Format(double value, bool payoutWhole) {
  if (value == 0)
    return {"NIL", Sign::Zero};
  const std::string number = platform::FormatNumber(value, payoutWhole ? "N0" : "N2");
  if (value > 0)
    return {"+" + number, Sign::Positive};
  return {number, Sign::Negative};
}

} // namespace history_money
