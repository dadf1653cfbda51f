#pragma once
// Lets the player drag a floating element (a video window) about its canvas area, always kept inside:
// the element's pivot is its lower-left corner, the area's its middle.

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

class UIDragableElement : public platform::Component,
                          public platform::ui::IPointerDownHandler,
                          public platform::ui::IDragHandler,
                          public platform::ui::IPointerUpHandler {
public:
  void Awake() override;
  void OnPointerDown(platform::ui::PointerEventData &data) override;
  void OnDrag(platform::ui::PointerEventData &data) override;
  void OnPointerUp(platform::ui::PointerEventData &data) override;
  // Brings the element back inside the area, where a resize may have pushed it out.
  void ClampToScreen();

  bool isDragging = false;
  platform::ui::Vector3 offset;
  // The element's rectangle and the area's; the element's own and its parent's when not set.
  platform::ui::RectTransform *rectTransform = nullptr;
  platform::ui::RectTransform *canvasRectTransform = nullptr;

private:
  platform::ui::Vector2 Clamped(platform::ui::Vector2 at) const;
};
