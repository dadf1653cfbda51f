#pragma once
// The min, preferred and flexible sizes of an object along an axis, as layouts read them: from its
// layout group or its text, overridden by its LayoutElement; preferred is never below min.

#include "platform/ui/LayoutGroup.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

LayoutSizes GetLayoutSizes(const GameObject *object, int axis);

} // namespace platform::ui
