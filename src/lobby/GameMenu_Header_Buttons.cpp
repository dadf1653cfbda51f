/*
 * Switches one tab between its chosen and unchosen look by setting the button colour, the label
 * colour and the content together. Both directions end in ShowContent, so the visible panel and
 * the locked button stay in step.
 */
#include "lobby/GameMenu_Header_Buttons.h"

#include "platform/ui/Image.h"

namespace {

void ColourButton(platform::ui::Button *btn, platform::ui::Color color) {
  if (btn == nullptr)
    return;
  if (auto *image = btn->gameObject()->GetComponent<platform::ui::Image>())
    image->color = color;
}

} // namespace

void GameMenu_Header_Buttons::ShowContent(bool shown) {
  if (menu != nullptr)
    menu->SetActive(shown);
  if (btn != nullptr)
    btn->interactable = !shown;
}

void GameMenu_Header_Buttons::SetON(platform::ui::Color /*txtColor*/, bool changeTextColor,
                                    bool /*changeImageColorInstead*/) {
  ColourButton(btn, platform::ui::Color(0, 0, 0, 1));
  if (changeTextColor && text != nullptr)
    text->color = txtOnColor;
  ShowContent(true);
}

void GameMenu_Header_Buttons::SetOFF(platform::ui::Color /*txtColor*/, bool changeTextColor,
                                     bool /*changeImageColorInstead*/) {
  // Alpha 0 only makes the image transparent; the button object stays active, so the tab can still
  // be pressed.
  ColourButton(btn, platform::ui::Color(0, 0, 0, 0));
  if (changeTextColor && text != nullptr)
    text->color = platform::ui::Color::white();
  ShowContent(false);
}
