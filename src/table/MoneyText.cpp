#include "table/MoneyText.h"

#include <cmath>

#include "platform/core/NumberFormat.h"
#include "table/spriteEdit.h"

namespace MoneyText {

Look Of(float amount, const std::string &payoutN) {
  const spriteEdit fallback;
  const spriteEdit &palette = spriteEdit::ins != nullptr ? *spriteEdit::ins : fallback;
  if (!std::isfinite(amount) || platform::FormatNumber(amount, payoutN) == platform::FormatNumber(0.0f, payoutN))
    return {"0", palette.whiteColor};
  if (amount > 0)
    return {"+" + platform::FormatNumber(amount, payoutN), palette.greenColor};
  return {platform::FormatNumber(amount, payoutN), palette.redColor};
}

void Write(platform::ui::Text *text, float amount, const std::string &payoutN) {
  if (text == nullptr)
    return;
  Look look = Of(amount, payoutN);
  text->text = std::move(look.text);
  text->color = look.color;
}

} // namespace MoneyText
