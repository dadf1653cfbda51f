/*
 * Moves an element with the pointer by keeping the distance between its origin and the point where
 * it was grabbed. A press stores that offset and opens the drag, each drag event places the
 * element at pointer plus offset, and the release closes it. Both dragging and ClampToScreen pass
 * through Clamped, which holds the limits.
 */
#include "social/UIDragableElement.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIObject.h"

using platform::ui::Vector2;

void UIDragableElement::Awake() {
  if (rectTransform == nullptr)
    rectTransform = platform::ui::RectOf(gameObject());
  if (canvasRectTransform == nullptr && rectTransform != nullptr)
    canvasRectTransform = rectTransform->parentRect();
}

void UIDragableElement::OnPointerDown(platform::ui::PointerEventData &data) {
  if (rectTransform == nullptr || canvasRectTransform == nullptr)
    return;
  const auto point = platform::ui::ScreenPointToLocalPoint(*canvasRectTransform, data.screenPosition);
  // A press that cannot be mapped into the area starts no drag, so OnDrag never works with an old
  // offset.
  if (!point)
    return;
  const platform::ui::Vector3 at = rectTransform->localPosition();
  // An element at (100, 50) pressed at (130, 70) stores (-30, -20); with the pointer at (200, 90)
  // it moves to (170, 70).
  offset = {at.x - point->x, at.y - point->y, 0};
  isDragging = true;
  gameObject()->SetAsLastSibling();
}

void UIDragableElement::OnDrag(platform::ui::PointerEventData &data) {
  if (!isDragging || rectTransform == nullptr || canvasRectTransform == nullptr)
    return;
  const auto point = platform::ui::ScreenPointToLocalPoint(*canvasRectTransform, data.screenPosition);
  if (!point)
    return;
  const Vector2 to = Clamped({point->x + offset.x, point->y + offset.y});
  rectTransform->set_localPosition({to.x, to.y, rectTransform->localPosition().z});
}

void UIDragableElement::OnPointerUp(platform::ui::PointerEventData &) { isDragging = false; }

void UIDragableElement::ClampToScreen() {
  if (rectTransform == nullptr || canvasRectTransform == nullptr)
    return;
  const platform::ui::Vector3 at = rectTransform->localPosition();
  const Vector2 to = Clamped({at.x, at.y});
  rectTransform->set_localPosition({to.x, to.y, at.z});
}

// Reads both rectangles without a null check, so callers test them first. In a 1920x1080 area a
// 320x200 element may have x from -960 to 640 and y from -540 to 340.
Vector2 UIDragableElement::Clamped(Vector2 at) const {
  const platform::ui::Rect area = canvasRectTransform->rect();
  const platform::ui::Rect own = rectTransform->rect();
  const float W = area.width, H = area.height, w = own.width, h = own.height;
  // An element wider than the area keeps its left side on the area's; one taller keeps its top (the
  // window's name bar) in view. std::clamp with the bounds crossed would be undefined.
  const float x = w > W ? -W / 2 : std::clamp(at.x, -W / 2, W / 2 - w);
  // With h 1200 in an area of height 1080, y is -660, which puts the top edge at 540, the area's
  // own top.
  const float y = h > H ? H / 2 - h : std::clamp(at.y, -H / 2, H / 2 - h);
  return {x, y};
}
