/*
 * Turns a button click into a call of OnChange and paints the option once it is told its new
 * state; the click itself changes neither the paint nor currentValue.
 */
#include "ui/Toggle_Changer.h"

void Toggle_Changer::Start() {
  _Reset = [this](int id) { OnReset(id); };
  if (platform::ui::Button *button = btn.get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { ValueChanged(); });
  }
}

void Toggle_Changer::ValueChanged() {
  if (OnChange)
    OnChange(this, ID, true, false);
}

// A call carrying another option's id is ignored, so currentValue follows only calls meant for
// this ID.
void Toggle_Changer::Change_Value(bool on, int id, bool /*userInteracted*/) {
  if (id != ID)
    return;
  if (on)
    Change_ON();
  else
    Change_OFF();
  currentValue = on;
}

void Toggle_Changer::OnReset(int id) {
  if (id == ID)
    Change_ON();
  else
    Change_OFF();
}

void Toggle_Changer::ChangeLabel(const std::string &label) {
  if (platform::ui::Text *text = Label.get())
    text->text = label;
}
