#pragma once
// Overrides the sizes a layout group reads from an object: each value at or above 0 replaces the
// object's own; `ignoreLayout` takes the object out of its parent's layout.

#include "platform/scene/Component.h"

namespace platform::ui {

class LayoutElement : public Component {
public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
};

} // namespace platform::ui
