#pragma once
// What a pointer handler is told: which button, where (canvas units of the topmost canvas, y-up,
// and screen pixels, y-down), how far it moved, and which objects it pressed, drags and hovers.

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  PointerButton button = PointerButton::Left;
  Vector2 position;       // canvas units
  Vector2 screenPosition; // screen pixels
  Vector2 delta;          // canvas units since the previous event of this pointer
  Vector2 pressPosition;  // canvas units where the button went down
  Vector2 pressScreenPosition;
  // Scroll wheel notches: positive y away from the user, positive x to the right.
  Vector2 scrollDelta;
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;          // the object under the pointer
  Ref<GameObject> pointerCurrentRaycast; // the graphic's object hit now
  Ref<GameObject> pointerPress;          // the object the press went to
  Ref<GameObject> pointerDrag;           // the object being dragged
};

} // namespace platform::ui
