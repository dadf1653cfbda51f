/*
 * Start wires each button to OnClicked with its own fixed value; OnClicked and ChangeValue store a
 * differing value and repaint, but only a click raises ChangedValue.
 */
#include "ui/UI_NormalToggle.h"

#include <utility>

#include "ui/Modal.h"

void UI_NormalToggle::Start() {
  for (auto [option, value] : {std::pair{&toggleOptionON, true}, std::pair{&toggleOptionOFF, false}}) {
    if (platform::ui::Button *button = option->button.get()) {
      button->onClick.RemoveAllListeners();
      // The value is copied into the handler, since the loop variable is gone by the time of a
      // click.
      button->onClick.AddListener([this, on = value] { OnClicked(on); });
      button->gameObject()->SetActive(true);
    }
  }
}

void UI_NormalToggle::OnClicked(bool value) {
  // A refused or repeated click changes nothing, so ChangedValue then carries the old value.
  if (interactive && toggleValue != value) {
    toggleValue = value;
    Repaint(true);
  }
  if (ChangedValue)
    ChangedValue(toggleValue);
}

void UI_NormalToggle::ChangeValue(bool value, bool playSound) {
  if (value == toggleValue || (!interactive && playSound))
    return;
  toggleValue = value;
  Repaint(playSound);
}

void UI_NormalToggle::Repaint(bool playSound) {
  if (playSound)
    Modal::PlayClick();
  (toggleValue ? toggleOptionON : toggleOptionOFF).Paint(onColor, false);
  (toggleValue ? toggleOptionOFF : toggleOptionON).Paint(offColor, true);
}
