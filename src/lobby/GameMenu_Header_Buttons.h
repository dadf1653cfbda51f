#pragma once
// One tab of a tab bar: its button, the content it shows while chosen and its label. Switching a tab
// on shows its content and locks its button, so a chosen tab cannot be pressed again.

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

class GameMenu_Header_Buttons {
public:
  virtual ~GameMenu_Header_Buttons() = default;

  platform::ui::Button *btn = nullptr;
  platform::GameObject *menu = nullptr;
  platform::ui::Text *text = nullptr;
  platform::ui::Color txtOnColor{161.0f / 255.0f, 0, 0, 1};

  // The main tabs colour their button; the colour argument is for the sub-tabs.
  virtual void SetON(platform::ui::Color txtColor, bool changeTextColor, bool changeImageColorInstead);
  virtual void SetOFF(platform::ui::Color txtColor, bool changeTextColor, bool changeImageColorInstead);

protected:
  void ShowContent(bool shown);
};
