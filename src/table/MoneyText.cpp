/*
 * Picks sign, number and colour for an amount and puts them on a label, with fixed colours when no
 * palette exists.
 */
#include "table/MoneyText.h"

#include <cmath>

#include "platform/core/NumberFormat.h"
#include "table/spriteEdit.h"

namespace MoneyText {

Look Of(float amount, const std::string &payoutN) {
  const spriteEdit *palette = spriteEdit::ins;
  // Comparing the formatted texts rather than the floats lets an amount too small for the format
  // count as zero; NaN and infinities end here too.
  if (!std::isfinite(amount) || platform::FormatNumber(amount, payoutN) == platform::FormatNumber(0.0f, payoutN))
    return {"0", palette != nullptr ? palette->whiteColor : platform::ui::Color::white()};
  if (amount > 0)
    return {"+" + platform::FormatNumber(amount, payoutN),
            palette != nullptr ? palette->greenColor : platform::ui::Color(0.18f, 0.75f, 0.3f, 1)};
  return {platform::FormatNumber(amount, payoutN), palette != nullptr ? palette->redColor : spriteEdit::kRed};
}

void Write(platform::ui::Text *text, float amount, const std::string &payoutN) {
  if (text == nullptr)
    return;
  Look look = Of(amount, payoutN);
  text->text = std::move(look.text);
  text->color = look.color;
}

} // namespace MoneyText
