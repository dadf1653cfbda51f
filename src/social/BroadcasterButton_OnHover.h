#pragma once
// The pop-up of a volume button (its slider): shown while the pointer is over the button, hidden when
// it starts. While disabled (the volume is 0) hovering no longer opens it, but a click on the icon
// still does, so a volume at 0 can be raised again.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventHandlers.h"

class BroadcasterButton_OnHover : public platform::Component,
                                  public platform::ui::IPointerEnterHandler,
                                  public platform::ui::IPointerExitHandler {
public:
  platform::GameObject *UI_ToShow = nullptr;
  bool IsEnabled = true;

  void Start() override { Show(false); }
  void OnPointerEnter(platform::ui::PointerEventData &) override { Show(true); }
  void OnPointerExit(platform::ui::PointerEventData &) override { Show(false); }
  void Toggle() {
    if (UI_ToShow != nullptr)
      UI_ToShow->SetActive(!UI_ToShow->activeSelf());
  }
  // Shows only while enabled; hiding always works.
  void Show(bool shown) {
    if (UI_ToShow != nullptr)
      UI_ToShow->SetActive(shown && IsEnabled);
  }
  void SetEnabled(bool enabled) {
    IsEnabled = enabled;
    if (!enabled)
      Show(false);
  }
};
