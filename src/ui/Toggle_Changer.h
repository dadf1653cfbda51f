#pragma once
// One option of an option group: a button that reports its clicks to the group, and the painting of
// its on and off states, which each kind of option supplies.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class Toggle_Changer : public platform::Component {
public:
  // Option, its id, play the click sound, select even while the group is not interactable.
  using ChangeAction = std::function<void(Toggle_Changer *option, int id, bool playSound, bool overwrite)>;

  std::string spriteIcon_On;
  std::string spriteIcon_Off;
  platform::Ref<platform::ui::Text> Label;
  platform::Ref<platform::ui::Button> btn;
  bool currentValue = false;
  int ID = 0;
  ChangeAction OnChange;
  std::function<void(int)> _Reset;

  bool GetValue() const { return currentValue; }

  void Start() override;
  virtual void ValueChanged();
  virtual void Change_Value(bool on, int id, bool userInteracted);
  // Paints this option on when `id` is its own and off otherwise; its value stays.
  virtual void OnReset(int id);
  virtual void ChangeLabel(const std::string &label);
  virtual void Change_ON() = 0;
  virtual void Change_OFF() = 0;
};
