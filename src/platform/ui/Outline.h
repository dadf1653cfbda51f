#pragma once
// Draws the object's graphic four more times behind itself, shifted by ±effectDistance, in the
// effect colour: an outline around text or a sprite.

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

class Outline : public Component {
public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
  // The outline fades with the graphic's own alpha.
  bool useGraphicAlpha = true;
};

} // namespace platform::ui
