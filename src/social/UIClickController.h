#pragma once
// A click handler that tells left and right clicks apart; other buttons do nothing.

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

class UIClickController : public platform::Component, public platform::ui::IPointerClickHandler {
public:
  platform::ui::UIEvent<> onLeft;
  platform::ui::UIEvent<> onRight;

  void OnPointerClick(platform::ui::PointerEventData &data) override {
    if (data.button == platform::ui::PointerButton::Left)
      onLeft.Invoke();
    else if (data.button == platform::ui::PointerButton::Right)
      onRight.Invoke();
  }
};
