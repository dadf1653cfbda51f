/*
 * Keeps an index into Values and mirrors it to the slider and the text. A slider change calls
 * Set_It with the position cut to a whole number, and Set_It writes that index back to the slider.
 * Start and a replaced list both refit the slider's maximum.
 */
#include "ui/UI_SliderModifier.h"

#include <algorithm>
#include <utility>

#include "platform/core/NumberFormat.h"

void UI_SliderModifier::Start() {
  if (platform::ui::Slider *s = slider.get()) {
    s->onValueChanged.RemoveAllListeners();
    // Done before the handler is added, so a change event the new maximum might raise cannot reach
    // Set_It.
    FitSliderToValues();
    s->onValueChanged.AddListener([this](float position) { Set_It(static_cast<int>(position)); });
  }
  Set_It(CurrentValue);
}

void UI_SliderModifier::FitSliderToValues() {
  // Three values give a maximum of 2; an empty list gives 0 instead of -1.
  if (platform::ui::Slider *s = slider.get())
    s->set_maxValue(static_cast<float>(std::max<int>(0, static_cast<int>(Values.size()) - 1)));
}

void UI_SliderModifier::Set_It(int index, std::optional<std::vector<int>> values) {
  if (values) {
    Values = std::move(*values);
    FitSliderToValues();
  }
  // Stored before the range check, so an index outside the list still becomes the current one and
  // Get_Value then gives 0.
  CurrentValue = index;
  if (index < 0 || index >= static_cast<int>(Values.size()))
    return;
  if (platform::ui::Slider *s = slider.get())
    s->set_value(static_cast<float>(index));
  if (platform::ui::Text *text = _value.get())
    text->text = platform::FormatN0(Values[index]);
}

int UI_SliderModifier::Get_ValueID(int value) const {
  // A result of 0 can also mean that the first entry matched, so it does not prove the value is
  // missing.
  const auto it = std::find(Values.begin(), Values.end(), value);
  return it == Values.end() ? 0 : static_cast<int>(it - Values.begin());
}

int UI_SliderModifier::Get_Value() const {
  return CurrentValue >= 0 && CurrentValue < static_cast<int>(Values.size()) ? Values[CurrentValue] : 0;
}

void UI_SliderModifier::SetInter(bool interactable) {
  if (platform::ui::Slider *s = slider.get())
    s->interactable = interactable;
}

void UI_SliderModifier::Hide() {
  if (platform::GameObject *panel = mainPanel.get())
    panel->SetActive(false);
}

void UI_SliderModifier::Show() {
  if (platform::GameObject *panel = mainPanel.get())
    panel->SetActive(true);
}
