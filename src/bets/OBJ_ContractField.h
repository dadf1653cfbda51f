#pragma once
// The status label over a bet spot: a background image with two texts, of which one shows at a time.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OBJ_ContractField : public platform::Component {
public:
  platform::ui::Image *Image = nullptr;
  platform::ui::Text *Text_OFF = nullptr; // the first text
  platform::ui::Text *Text_ON = nullptr;  // the second text

  void Enable_This() { gameObject()->SetActive(true); }
  void Disable_This() { gameObject()->SetActive(false); }
  // The second text shows, the first hides.
  void Set_On() { Show(Text_ON, true), Show(Text_OFF, false); }
  // The first text shows, the second hides.
  void Set_Off() { Show(Text_OFF, true), Show(Text_ON, false); }
  platform::ui::Text *Get_First_Text() const { return Text_OFF; }
  platform::ui::Text *Get_Second_Text() const { return Text_ON; }
  platform::ui::Image *Get_Image() const { return Image; }

private:
  static void Show(platform::ui::Text *text, bool on) {
    if (text != nullptr)
      text->gameObject()->SetActive(on);
  }
};
