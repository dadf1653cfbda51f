#pragma once
// Puts its rectangle back at the anchored position (0, 0) every second from 2 s after it starts.

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

class SetAnchorPos : public platform::Component {
public:
  platform::ui::RectTransform *rect = nullptr;

  void Start() override {
    rect = GetComponent<platform::ui::RectTransform>();
    InvokeRepeating("Reset", 2, 1, [this] {
      if (rect != nullptr)
        rect->set_anchoredPosition({0, 0});
    });
  }
};
