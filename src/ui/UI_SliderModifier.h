#pragma once
// A slider that steps through a list of allowed whole numbers: the slider's position is an index
// into `Values`, and its text shows the value at that index.

#include <optional>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "ui/UI_Slider.h"

class UI_SliderModifier : public UI_Slider {
public:
  platform::Ref<platform::GameObject> mainPanel;
  platform::Ref<platform::ui::Text> _value;
  std::vector<int> Values;
  // The selected index, not the value.
  int CurrentValue = 0;

  void Start() override;
  // A given list replaces `Values`. An index outside the list moves nothing and shows nothing new.
  void Set_It(int index, std::optional<std::vector<int>> values = std::nullopt);
  // The index of the first entry equal to `value`; 0 when it is not in the list.
  int Get_ValueID(int value) const;
  // The value at the selected index; 0 when the index is outside the list.
  int Get_Value() const;
  void SetInter(bool interactable);
  void Hide();
  void Show();

private:
  void FitSliderToValues();
};
