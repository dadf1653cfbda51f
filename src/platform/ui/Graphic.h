#pragma once
// Something a canvas draws: a colour, and whether pointers can hit it. Hits are tested against
// the rect, inside every clipping viewport above it.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

class RectTransform;

class Graphic : public Component {
public:
  Color color = Color::white();
  bool raycastTarget = true;
  // Multiplies `color` when drawn; a selectable's colour tint sets it on its target graphic.
  Color tintColor = Color::white();

  RectTransform *rectTransform() const;
  // Whether a pointer at this canvas point hits this graphic (its rect and clipping; not groups).
  virtual bool Raycast(Vector2 canvas_point) const;
  // Drawn and hit only while active and enabled.
  bool IsDrawn() const { return isActiveAndEnabled(); }
};

} // namespace platform::ui
