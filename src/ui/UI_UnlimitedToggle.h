#pragma once
// A switch of any number of buttons, one of them selected: the selected one shows the on colour and
// cannot be clicked; options can be taken away and given back.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "ui/UI_ToggleInterface.h"

class UI_UnlimitedToggle : public platform::Component {
public:
  std::vector<UI_ToggleInterface> toggleOptions;
  platform::ui::Color onColor = platform::ui::Color::white();
  platform::ui::Color offColor = platform::ui::Color::white();
  bool interactive = true;
  int selectedOption = -1;
  int lastSelectedOption = -1;
  // Raised after every click of an option, with the selected option.
  std::function<void(int option)> ChangedValue;

  void Start() override;
  // A change asked with sound is the player's: it is refused while the switch is not interactive.
  void ChangeValue(int option, bool playSound);
  void RemoveValue(int index);
  void AddValue(int index);
  int GetValue() const { return selectedOption; }

private:
  bool Exists(int option) const { return option >= 0 && option < static_cast<int>(toggleOptions.size()); }
  void SetShown(int index, bool shown);
};
