#pragma once
// The option the settings screens use: its value text and icon take the on or off colour and
// sprite, or it swaps between two icons when it has a second one.

#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Toggle_Changer.h"

class Toggles_Changable_Limited : public Toggle_Changer {
public:
  platform::Ref<platform::ui::Text> _txtValue;
  platform::Ref<platform::ui::Image> _imgToggle;
  platform::Ref<platform::ui::Image> _imgToggle2;
  bool ChangeTextColor = false;
  bool ChangeImageColor = false;
  platform::ui::Color colorTxtON = platform::ui::Color::white();
  platform::ui::Color colortTxtOff = platform::ui::Color::white();

  void Change_ON() override;
  void Change_OFF() override;
};
