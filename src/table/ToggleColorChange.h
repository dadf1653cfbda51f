#pragma once
// Paints a toggle's label: black with the check mark while the toggle is on, white while it is off.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class ToggleColorChange : public platform::Component {
public:
  platform::ui::Toggle *thisToggle = nullptr;
  platform::ui::Text *LableTxt = nullptr;
  platform::GameObject *checkMark = nullptr;

  // Finds its own toggle and the text of its third child as the label.
  void Awake() override {
    thisToggle = GetComponent<platform::ui::Toggle>();
    const auto &children = gameObject()->children();
    if (children.size() >= 3)
      LableTxt = children[2]->GetComponentInChildren<platform::ui::Text>();
  }

  void toggleFun() {
    const bool on = thisToggle != nullptr && thisToggle->isOn();
    if (LableTxt != nullptr)
      LableTxt->color = on ? platform::ui::Color::black() : platform::ui::Color::white();
    if (checkMark != nullptr)
      checkMark->SetActive(on);
  }
};
