#pragma once
// A named procedural sprite (or a plain rectangle without one) tinted by its colour; a filled
// image shows only `fillAmount` of itself along its fill method.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

class Image : public Graphic {
public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  // Empty draws a plain rectangle of the colour.
  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top; radial: 0 starts
  // at the top going clockwise.
  int fillOrigin = 0;
  float fillAmount = 1.0f; // clamped to 0..1 when used (NaN as 0)
  bool preserveAspect = false;

  // NaN counts as empty.
  float ClampedFill() const { return !(fillAmount > 0) ? 0.0f : fillAmount > 1 ? 1.0f : fillAmount; }
};

} // namespace platform::ui
