#include "ui/UI_NormalToggle.h"

#include <utility>

#include "ui/OptionClickSound.h"

namespace {

void Paint(const UI_ToggleInterface &option, const platform::ui::Color &color, bool clickable) {
  if (platform::ui::Image *image = option.image.get())
    image->color = color;
  if (platform::ui::Button *button = option.button.get())
    button->interactable = clickable;
}

} // namespace

void UI_NormalToggle::Start() {
  for (auto [option, value] : {std::pair{&toggleOptionON, true}, std::pair{&toggleOptionOFF, false}}) {
    if (platform::ui::Button *button = option->button.get()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, value] { OnClicked(value); });
      button->gameObject()->SetActive(true);
    }
  }
}

void UI_NormalToggle::OnClicked(bool value) {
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
    PlayOptionClickSound();
  Paint(toggleValue ? toggleOptionON : toggleOptionOFF, onColor, false);
  Paint(toggleValue ? toggleOptionOFF : toggleOptionON, offColor, true);
}
