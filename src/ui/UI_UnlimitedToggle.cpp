/*
 * Clicks and code both select through ChangeValue, which paints the old option off and the new one
 * on; only clicks then raise ChangedValue, even when the change was refused. Taking an option away
 * hides its button and leaves the vector alone, so indexes stay the same.
 */
#include "ui/UI_UnlimitedToggle.h"

#include "ui/Modal.h"

void UI_UnlimitedToggle::Start() {
  for (int i = 0; i < static_cast<int>(toggleOptions.size()); ++i) {
    if (platform::ui::Button *button = toggleOptions[i].button.get()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, i] {
        ChangeValue(i, true);
        if (ChangedValue)
          ChangedValue(selectedOption);
      });
    }
  }
  ChangeValue(selectedOption == -1 ? 1 : selectedOption, false);
}

void UI_UnlimitedToggle::ChangeValue(int option, bool playSound) {
  if (!Exists(option) || option == selectedOption || (!interactive && playSound))
    return;
  if (playSound)
    Modal::PlayClick();
  // With no earlier selection (-1) there is no option to paint off.
  if (Exists(selectedOption))
    toggleOptions[selectedOption].Paint(offColor, true);
  toggleOptions[option].Paint(onColor, false);
  lastSelectedOption = selectedOption;
  selectedOption = option;
}

void UI_UnlimitedToggle::SetShown(int index, bool shown) {
  if (!Exists(index))
    return;
  if (platform::ui::Button *button = toggleOptions[index].button.get())
    button->gameObject()->SetActive(shown);
}

void UI_UnlimitedToggle::RemoveValue(int index) {
  SetShown(index, false);
  // The fallback to option 0 is silent, so it also goes through while the switch is not
  // interactive.
  if (index == selectedOption)
    ChangeValue(0, false);
}

void UI_UnlimitedToggle::AddValue(int index) { SetShown(index, true); }
