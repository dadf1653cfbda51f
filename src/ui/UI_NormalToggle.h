#pragma once
// An on/off switch of two buttons: the button of the current state shows the on colour and cannot
// be clicked, the other shows the off colour.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "ui/UI_ToggleInterface.h"

class UI_NormalToggle : public platform::Component {
public:
  bool toggleValue = false;
  bool interactive = true;
  platform::ui::Color onColor = platform::ui::Color::white();
  platform::ui::Color offColor = platform::ui::Color::white();
  UI_ToggleInterface toggleOptionON;
  UI_ToggleInterface toggleOptionOFF;
  // Raised on every click of either button, with the value after it.
  std::function<void(bool value)> ChangedValue;

  void Start() override;
  // A value asked with sound is the player's: it is refused while the switch is not interactive.
  void ChangeValue(bool value, bool playSound);
  void SetNullAction() { ChangedValue = nullptr; }
  void SetInteractivity(bool value) { interactive = value; }
  bool GetValue() const { return toggleValue; }

private:
  void OnClicked(bool value);
  void Repaint(bool playSound);
};
