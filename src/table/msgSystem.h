#pragma once
// Colours the dealer message's main text by the roll: from the round result's colour letter, or, at a
// practice table, from the dice, the puck and the point. Its operations are bound on the scene.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instance.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

class msgSystem : public platform::Component {
public:
  static inline msgSystem *ins = nullptr;
  void Awake() override { platform::ClaimInstance(ins, this, platform::InstancePolicy::FirstWins); }

  platform::GameObject *MyTimer = nullptr;
  platform::ui::Image *FillCounterImg = nullptr;
  std::string MainTextColor;
  platform::ui::Color TextColor = platform::ui::Color::white();
  platform::ui::Outline *outline = nullptr;
  platform::ui::Text *MainText = nullptr;

  // TextColor from the colour letter: "G" green, "W" white, "R" red, "B" the point colour.
  void GetMainTextColor();
  // The text takes TextColor; white text is outlined in black.
  void ChangeTextColor();
  void ResetMainTextColor();
  // TextColor from the current roll, the puck switch and the point.
  void GetMainTextColorGuestTable();
};
