#pragma once
// One sub-tab: a tab whose chosen look is its own image (tinted, or simply shown) rather than the
// button's colour.

#include "lobby/GameMenu_Header_Buttons.h"
#include "platform/ui/Image.h"

class GameMenu_SubHeader_Buttons : public GameMenu_Header_Buttons {
public:
  platform::ui::Image *buttonImage = nullptr;

  void SetON(platform::ui::Color txtColor, bool changeTextColor, bool changeImageColorInstead) override {
    Mark(txtColor, changeTextColor, changeImageColorInstead, true);
  }
  void SetOFF(platform::ui::Color txtColor, bool changeTextColor, bool changeImageColorInstead) override {
    Mark(txtColor, changeTextColor, changeImageColorInstead, false);
  }

private:
  void Mark(platform::ui::Color color, bool changeTextColor, bool changeImageColorInstead, bool on) {
    if (changeImageColorInstead) {
      if (buttonImage != nullptr)
        buttonImage->color = color;
    } else {
      if (changeTextColor && text != nullptr)
        text->color = color;
      if (buttonImage != nullptr)
        buttonImage->gameObject()->SetActive(on);
    }
    ShowContent(on);
  }
};
