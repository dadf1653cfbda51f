#pragma once
// Clips drawing and pointer hits of everything under this object to its rect (a scroll viewport).

#include "platform/scene/Component.h"

namespace platform::ui {

class RectMask2D : public Component {};

} // namespace platform::ui
