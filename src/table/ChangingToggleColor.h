/*
 * Recolours an image whenever its toggle changes, listening only while the component is enabled.
 * The colour is set by the change event alone; starting to listen paints nothing.
 */
#pragma once
// Colours an image by a toggle: the on colour while it is on, the normal colour otherwise.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

class ChangingToggleColor : public platform::Component {
public:
  platform::ui::Toggle *MainToggle = nullptr;
  platform::ui::Image *ToChange = nullptr;
  platform::ui::Color normalColor = platform::ui::Color::white();
  platform::ui::Color OnColor = platform::ui::Color::white();

  void Start() override { Listen(); }
  void OnEnable() override { Listen(); }
  void OnDisable() override {
    // The listener captures this, so it must go before the component does. MainToggle must still
    // be the toggle it was added to.
    if (MainToggle != nullptr && listener_ != 0)
      MainToggle->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
  }

private:
  void Listen() {
    // Start and OnEnable both come here; a nonzero listener_ keeps the second call from adding
    // another listener.
    if (MainToggle == nullptr || listener_ != 0)
      return;
    listener_ = MainToggle->onValueChanged.AddListener([this](bool on) {
      if (ToChange != nullptr)
        ToChange->color = on ? OnColor : normalColor;
    });
  }

  int listener_ = 0;
};
