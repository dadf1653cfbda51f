#pragma once
// Keeps at most one of its toggles on; without `allowSwitchOff` one stays on once any was.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public Component {
public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle *toggle);
  void UnregisterToggle(Toggle *toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle *toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle *> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

private:
  std::vector<Ref<Toggle>> toggles_;
};

} // namespace platform::ui
