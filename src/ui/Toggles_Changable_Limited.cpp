/*
 * Paints the on or off state: each method first recolours the text if asked, then either swaps two
 * icons and returns, or styles the single one.
 */
#include "ui/Toggles_Changable_Limited.h"

using platform::ui::Color;
using platform::ui::Image;
using platform::ui::Text;

namespace {

void Show(Image *image, bool shown) {
  if (image)
    image->gameObject()->SetActive(shown);
}

} // namespace

void Toggles_Changable_Limited::Change_ON() {
  Text *text = _txtValue.get();
  if (ChangeTextColor && text)
    text->color = colorTxtON;
  if (_imgToggle2) {
    Show(_imgToggle.get(), true);
    Show(_imgToggle2.get(), false);
    return;
  }
  if (Image *image = _imgToggle.get()) {
    // The tint is written in both cases, so without ChangeImageColor it goes back to white.
    image->color = ChangeImageColor ? colorTxtON : Color::white();
    image->sprite = spriteIcon_On;
  }
}

void Toggles_Changable_Limited::Change_OFF() {
  Text *text = _txtValue.get();
  if (ChangeTextColor && text)
    text->color = colortTxtOff;
  if (_imgToggle2) {
    Show(_imgToggle2.get(), true);
    Show(_imgToggle.get(), false);
    return;
  }
  if (Image *image = _imgToggle.get()) {
    image->color = ChangeImageColor ? colortTxtOff : Color::white();
    // An option without an off sprite uses the on sprite for both states, which then differ at
    // most by colour.
    image->sprite = spriteIcon_Off.empty() ? spriteIcon_On : spriteIcon_Off;
  }
}
