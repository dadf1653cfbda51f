#pragma once
// One bar of the roll distribution: the number it stands for, its height as a share of the largest
// count, the number's text and, on an expected bar, a marker at its top.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

class InGame_RollDistribution_UISlider : public platform::Component {
public:
  // The bar: a filled image whose fill is the value (0 to 1).
  platform::Ref<platform::ui::Image> _slider;
  platform::Ref<platform::ui::Text> _index;
  platform::Ref<platform::ui::Text> _amount;
  platform::Ref<platform::GameObject> _marker;
  float amt = 0;
  float value = 0;

  virtual void Reset() {
    ChangeValue(0);
    amt = 0;
    ShowAmount();
    ShowMarker(false);
  }
  virtual void Set(float amount) {
    amt = amount;
    ShowAmount();
  }
  virtual void Add(float amount) { Set(amt + amount); }
  virtual void Add() { Add(1); }
  float Get() const { return amt; }
  // The bar's height; NaN and values outside 0 to 1 are held to that range.
  void ChangeValue(float sliderValue) {
    value = !(sliderValue > 0) ? 0.0f : sliderValue > 1 ? 1.0f : sliderValue;
    if (platform::ui::Image *bar = _slider.get())
      bar->fillAmount = value;
    // The marker rides on the bar's top.
    if (platform::ui::RectTransform *marker = platform::ui::RectOf(_marker.get())) {
      marker->set_anchorMin({marker->anchorMin().x, value});
      marker->set_anchorMax({marker->anchorMax().x, value});
    }
  }
  void ShowMarker(bool shown) {
    if (platform::GameObject *marker = _marker.get())
      marker->SetActive(shown);
  }
  bool MarkerShown() const {
    const platform::GameObject *marker = _marker.get();
    return marker != nullptr && marker->activeSelf();
  }
  // Nothing for no rolls; otherwise the whole number.
  static std::string AmountText(float amount) {
    return amount > 0 ? std::to_string(static_cast<long long>(amount)) : std::string();
  }

private:
  void ShowAmount() {
    if (platform::ui::Text *text = _amount.get())
      text->text = AmountText(amt);
  }
};
