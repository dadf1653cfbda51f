/*
 * Writes combo counts and signed differences into text fields, formatting the digits through
 * UIMFString.
 */
#include "table/ComboBetsNumbers.h"

#include <string>

#include "platform/ui/Text.h"
#include "table/UIMFString.h"
#include "table/spriteEdit.h"

namespace combo_bets {

void ShowNumber(platform::ui::Text *text, int value) {
  if (text != nullptr)
    text->text = UIMFString::NumberFormat(static_cast<float>(value));
}

void changeValueUI(platform::ui::Text *text, int value) {
  if (text == nullptr)
    return;
  // A default palette supplies the colours while no spriteEdit instance exists.
  const spriteEdit palette;
  const spriteEdit &colours = spriteEdit::ins != nullptr ? *spriteEdit::ins : palette;
  if (value == 0) {
    text->text = "0";
    text->color = colours.whiteColor;
  } else if (value > 0) {
    text->text = "+" + UIMFString::NumberFormat(static_cast<float>(value));
    text->color = colours.greenColor;
  } else {
    // The sign is written by hand and the formatter gets the positive amount. Converting to float
    // before negating keeps the lowest int from overflowing.
    text->text = "-" + UIMFString::NumberFormat(-static_cast<float>(value));
    text->color = colours.redColor;
  }
}

} // namespace combo_bets
