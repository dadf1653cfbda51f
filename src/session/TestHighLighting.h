#pragma once
// A hover highlight for a text: it takes `ChangeColor` while the pointer is over it and `SavedColor`
// when the pointer leaves.

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

class TestHighLighting : public platform::Component,
                         public platform::ui::IPointerEnterHandler,
                         public platform::ui::IPointerExitHandler {
public:
  platform::ui::Text *text = nullptr;
  platform::ui::Color ChangeColor = platform::ui::Color::white();
  platform::ui::Color SavedColor = platform::ui::Color::white();

  void OnPointerEnter(platform::ui::PointerEventData &) override {
    if (text != nullptr)
      text->color = ChangeColor;
  }
  void OnPointerExit(platform::ui::PointerEventData &) override {
    if (text != nullptr)
      text->color = SavedColor;
  }
};
